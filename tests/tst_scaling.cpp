// SPDX-FileCopyrightText: 2026 The draw team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs at the scale factor its environment sets (QT_SCALE_FACTOR), once plain and once at 2, once
// more with no fonts on the system (FONTCONFIG_FILE), and once on a screen too small for the
// design (800 x 480) and on one too small for it even at the smallest scale that can be read
// (480 x 320): the windows keep their designed sizes in device-independent pixels, at the one
// smaller scale of the whole design where it does not fit the screen, and lie whole on the screen,
// scrolling over their design where it is still larger; they draw with as many times the pixels as
// the scale factor; every text is drawn in the font the program carries, and every caption still
// fits its control.

#include "tests/windowtesting.h"
#include "ui/form1.h"

#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

using ui::Form1;

namespace {

QString where(const QWidget *widget)
{
    return widget->window()->objectName() + u'/' + widget->objectName();
}

// Where a window's design of the given size at the design's own scale lies in the window: on it,
// or, where the window is smaller, wherever its scroll bars have moved it.
QRect designArea(const QWidget *window, QSize size)
{
    const auto value = [window](Qt::Orientation orientation) {
        const QScrollBar *bar = scrollBar(window, orientation);
        return bar ? bar->value() : 0;
    };
    return QRect(QPoint(-value(Qt::Horizontal), -value(Qt::Vertical)),
        (QSizeF(size) * ui::designScale()).toSize());
}

} // namespace

class TestScaling : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void scaleFitsTheScreen_data();
    void scaleFitsTheScreen();
    void placesMoveTheLeast_data();
    void placesMoveTheLeast();
    void windowsKeepTheirSize_data();
    void windowsKeepTheirSize();
    void windowsLieWholeOnTheScreen_data();
    void windowsLieWholeOnTheScreen();
    void captionsFit_data();
    void captionsFit();
    void focusBringsControlsIntoView_data();
    void focusBringsControlsIntoView();
    void framesAreWhole_data();
    void framesAreWhole();

private:
    void openEveryWindow();

    QPointer<Form1> m_main;
    qreal m_scale = 1;
};

void TestScaling::initTestCase()
{
    hideRaiseWarnings();
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        m_scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
    qInfo("Scale factor %g, the design drawn at %g", m_scale, ui::designScale());
}

void TestScaling::init()
{
    startProgram(m_main);
}

void TestScaling::cleanup()
{
    endProgram(m_main);
}

void TestScaling::openEveryWindow()
{
    m_main->findChild<QPushButton *>(u"Generate"_s)->click();
    QWidget *swedensGroup = openWindow(u"Form2"_s);
    QVERIFY(swedensGroup);
    auto *reveal = swedensGroup->findChild<QTimer *>(u"Timer1"_s);
    for (int member = 0; member < m_main->List1->count(); ++member)
        QVERIFY(QMetaObject::invokeMethod(reveal, "timeout"));
    m_main->textrSökt->setText(u"sweden"_s);
    m_main->findChild<QPushButton *>(u"Search3"_s)->click();
    m_main->findChild<QPushButton *>(u"KnockOut"_s)->click();
    QVERIFY(openWindow(u"Form3"_s));
}

void TestScaling::windowsKeepTheirSize_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("size");
    QTest::newRow("the main window") << u"Form1"_s << QSize(832, 614);
    QTest::newRow("the title card") << u"frmSplash"_s << QSize(492, 283);
    QTest::newRow("Sweden's group") << u"Form2"_s << QSize(620, 280);
    QTest::newRow("the knockout pairings") << u"Form3"_s << QSize(753, 259);
}

void TestScaling::scaleFitsTheScreen_data()
{
    QTest::addColumn<QSize>("available");
    QTest::addColumn<qreal>("scale");
    // Room for the main window's 832 x 614 pixels and a frame of 16 x 48.
    QTest::newRow("1280 x 1024") << QSize(1280, 1024) << 1.0;
    QTest::newRow("1366 x 768 less a panel") << QSize(1366, 728) << 1.0;
    QTest::newRow("just fits") << QSize(848, 662) << 1.0;
    QTest::newRow("a pixel too narrow") << QSize(847, 662) << 831 / 832.0;
    QTest::newRow("a pixel too low") << QSize(848, 661) << 613 / 614.0;
    QTest::newRow("1024 x 600") << QSize(1024, 600) << 552 / 614.0;
    QTest::newRow("1366 x 768 at 125 %") << QSize(1093, 614) << 566 / 614.0;
    QTest::newRow("800 x 480") << QSize(800, 480) << 432 / 614.0;
    QTest::newRow("portrait, 480 x 800") << QSize(480, 800) << ui::legibleScale;
    QTest::newRow("320 x 240") << QSize(320, 240) << ui::legibleScale;
}

void TestScaling::scaleFitsTheScreen()
{
    QFETCH(QSize, available);
    QFETCH(qreal, scale);
    QCOMPARE(ui::fitScale(available), scale);
}

void TestScaling::placesMoveTheLeast_data()
{
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QRect>("moved");
    // Into a room from (8, 40) to (891, 651), a screen of 900 x 700 less a frame.
    QTest::newRow("inside") << QRect(117, 60, 700, 500) << QRect(117, 60, 700, 500);
    QTest::newRow("filling it") << QRect(8, 40, 884, 612) << QRect(8, 40, 884, 612);
    QTest::newRow("past the right") << QRect(117, 60, 832, 500) << QRect(60, 60, 832, 500);
    QTest::newRow("past the bottom") << QRect(117, 60, 700, 600) << QRect(117, 52, 700, 600);
    QTest::newRow("past the top left") << QRect(-20, 0, 100, 100) << QRect(8, 40, 100, 100);
    QTest::newRow("larger") << QRect(117, 60, 1000, 800) << QRect(8, 40, 1000, 800);
}

void TestScaling::placesMoveTheLeast()
{
    QFETCH(QRect, place);
    QFETCH(QRect, moved);
    QCOMPARE(ui::movedInto(place, QRect(QPoint(8, 40), QPoint(891, 651))), moved);
}

void TestScaling::windowsKeepTheirSize()
{
    QFETCH(QString, window);
    QFETCH(QSize, size);
    openEveryWindow();
    QWidget *shown = openWindow(window);
    QVERIFY(shown);
    // As large as the screen has room for; the design scrolls in a window smaller than it.
    size = (QSizeF(size) * ui::designScale())
               .toSize()
               .boundedTo(ui::roomOnScreen(shown, shown->screen()).size());
    QCOMPARE(shown->size(), size);
    QCOMPARE(shown->devicePixelRatioF(), m_scale);
    const QPixmap picture = shown->grab();
    QCOMPARE(picture.size(), (QSizeF(size) * m_scale).toSize());
}

void TestScaling::windowsLieWholeOnTheScreen_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("placed");
    QTest::newRow("the main window") << u"Form1"_s << true;
    QTest::newRow("the title card") << u"frmSplash"_s << true;
    QTest::newRow("Sweden's group") << u"Form2"_s << true;
    // Placed where the window manager places new windows.
    QTest::newRow("the knockout pairings") << u"Form3"_s << false;
}

void TestScaling::windowsLieWholeOnTheScreen()
{
    QFETCH(QString, window);
    QFETCH(bool, placed);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(ui::designScale() == 1, available.width() >= 848 && available.height() >= 662);
    openEveryWindow();
    QWidget *shown = openWindow(window);
    QVERIFY(shown);
    // The title card has no frame; the others' frames are the window manager's, which the
    // program leaves room for.
    const QMargins frame
        = shown->windowFlags().testFlag(Qt::FramelessWindowHint) ? QMargins() : ui::frameAllowance;
    const QRect whole = shown->geometry().marginsAdded(frame);
    if (placed)
        QVERIFY(available.contains(whole));
    else
        QVERIFY(whole.width() <= available.width() && whole.height() <= available.height());
}

void TestScaling::captionsFit_data()
{
    windowsKeepTheirSize_data();
}

void TestScaling::captionsFit()
{
    QFETCH(QString, window);
    QFETCH(QSize, size);
    openEveryWindow();
    QWidget *shown = openWindow(window);
    QVERIFY(shown);
    // The labels that do not wrap but that the design gives a size of their own: the search's
    // result and the number of Sweden's group.
    const QStringList placedBySize { u"Form1/Label1"_s, u"Form2/Label2"_s };
    int checked = 0;
    for (QWidget *control : shown->findChildren<QWidget *>()) {
        // A button hidden now shows in another state of the window ("Generate the groups").
        if (!control->isVisible() && !qobject_cast<QPushButton *>(control))
            continue;
        const QString place = where(control);
        QVERIFY2(QFontInfo(control->font()).family() == u"Liberation Sans", qPrintable(place));
        const QRect inWindow(control->mapTo(shown, QPoint(0, 0)), control->size());
        QVERIFY2(designArea(shown, size).contains(inWindow), qPrintable(place));
        const QFontMetrics metrics = control->fontMetrics();
        if (auto *label = qobject_cast<QLabel *>(control); label && !label->text().isEmpty()) {
            QVERIFY2(label->alignment().testFlag(Qt::AlignTop), qPrintable(place));
            const QRect room = label->contentsRect();
            if (label->wordWrap())
                QVERIFY2(label->heightForWidth(room.width()) <= room.height(), qPrintable(place));
            else
                QVERIFY2(
                    room.size().expandedTo(label->sizeHint()) == room.size(), qPrintable(place));
            // Every other label is as large as its caption, at every scale.
            if (!label->wordWrap() && !placedBySize.contains(place))
                QVERIFY2(label->size() == label->sizeHint(), qPrintable(place));
            ++checked;
        } else if (auto *button = qobject_cast<QPushButton *>(control)) {
            QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(place));
            QVERIFY2(metrics.height() <= button->height(), qPrintable(place));
            ++checked;
        } else if (auto *box = qobject_cast<QComboBox *>(control)) {
            const QLineEdit *edit = box->lineEdit();
            QVERIFY2(edit->fontMetrics().horizontalAdvance(box->currentText()) < edit->width(),
                qPrintable(place));
            QVERIFY2(edit->fontMetrics().height() <= edit->height(), qPrintable(place));
            ++checked;
        } else if (auto *list = qobject_cast<QListWidget *>(control)) {
            int height = 0;
            for (int item = 0; item < list->count(); ++item) {
                const QRect line = list->visualItemRect(list->item(item));
                QVERIFY2(metrics.horizontalAdvance(list->item(item)->text()) <= line.width(),
                    qPrintable(place));
                height += line.height();
            }
            QVERIFY2(height <= list->viewport()->height(), qPrintable(place));
            ++checked;
        }
    }
    QVERIFY(checked >= 3);
}

void TestScaling::focusBringsControlsIntoView_data()
{
    windowsKeepTheirSize_data();
}

// Every control that takes the keyboard focus shows whole once it has it, and the scroll bars
// reach every part of the design.
void TestScaling::focusBringsControlsIntoView()
{
    QFETCH(QString, window);
    QFETCH(QSize, size);
    openEveryWindow();
    QWidget *shown = openWindow(window);
    QVERIFY(shown);
    shown->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(shown));
    const QSize design = designArea(shown, size).size();
    // A bar either way where the design is larger than the window, one bar taking room from the
    // other way.
    QCOMPARE(scrollBar(shown, Qt::Horizontal) != nullptr, design.width() > view(shown).width());
    QCOMPARE(scrollBar(shown, Qt::Vertical) != nullptr, design.height() > view(shown).height());
    QCOMPARE(view(shown) == shown->rect(), shown->size() == design);
    for (const Qt::Orientation orientation : { Qt::Horizontal, Qt::Vertical }) {
        if (const QScrollBar *bar = scrollBar(shown, orientation)) {
            QCOMPARE(bar->maximum(),
                orientation == Qt::Horizontal ? design.width() - view(shown).width()
                                              : design.height() - view(shown).height());
        }
    }
    for (QWidget *control : shown->findChildren<QWidget *>()) {
        if (!control->isVisible() || !control->isEnabled()
            || !(control->focusPolicy() & Qt::TabFocus) || qobject_cast<QScrollBar *>(control))
            continue;
        control->setFocus();
        QVERIFY(control->hasFocus());
        const QRect inWindow(control->mapTo(shown, QPoint(0, 0)), control->size());
        QVERIFY2(view(shown).contains(inWindow), qPrintable(where(control)));
    }
}

void TestScaling::framesAreWhole_data()
{
    windowsKeepTheirSize_data();
}

// Every framed control shows its frame's four edges, each along its whole length: at a scale
// between whole numbers, a pixel an edge falls on is shared with what lies inside it.
void TestScaling::framesAreWhole()
{
    QFETCH(QString, window);
    openEveryWindow();
    QWidget *shown = openWindow(window);
    QVERIFY(shown);
    const QImage picture = shown->grab().toImage();
    const auto ink = [&picture](QPointF at) {
        const QPoint pixel = (at * picture.devicePixelRatio()).toPoint();
        for (int y = pixel.y() - 1; y <= pixel.y() + 1; ++y) {
            for (int x = pixel.x() - 1; x <= pixel.x() + 1; ++x) {
                if (picture.valid(x, y) && qGray(picture.pixel(x, y)) < 224)
                    return true;
            }
        }
        return false;
    };
    for (const QFrame *frame : shown->findChildren<QFrame *>()) {
        if (!frame->isVisible() || frame->frameWidth() == 0)
            continue;
        const QRectF edges = QRectF(frame->mapTo(shown, QPoint(0, 0)), frame->size())
                                 .adjusted(0.5, 0.5, -0.5, -0.5);
        for (int step = 1; step < 20; ++step) {
            const qreal along = step / 20.0;
            const QPointF across(edges.left() + along * edges.width(), 0);
            const QPointF down(0, edges.top() + along * edges.height());
            QVERIFY2(ink(across + QPointF(0, edges.top())), qPrintable(where(frame) + u" top"_s));
            QVERIFY2(
                ink(across + QPointF(0, edges.bottom())), qPrintable(where(frame) + u" bottom"_s));
            QVERIFY2(ink(down + QPointF(edges.left(), 0)), qPrintable(where(frame) + u" left"_s));
            QVERIFY2(ink(down + QPointF(edges.right(), 0)), qPrintable(where(frame) + u" right"_s));
        }
    }
}

QTEST_MAIN(TestScaling)
#include "tst_scaling.moc"
