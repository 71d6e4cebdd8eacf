// Runs at the scale factor its environment sets (QT_SCALE_FACTOR), once plain and once at 2, and
// once more with no fonts on the system (FONTCONFIG_FILE): the windows keep their designed sizes
// in device-independent pixels, draw with as many times the pixels, every text is drawn in the
// font the program carries, and every caption still fits its control.

#include "tests/windowtesting.h"
#include "ui/form1.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

using ui::Form1;

namespace {

QString where(const QWidget *widget)
{
    return widget->window()->objectName() + u'/' + widget->objectName();
}

} // namespace

class TestScaling : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void windowsKeepTheirSize_data();
    void windowsKeepTheirSize();
    void captionsFit_data();
    void captionsFit();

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
    qInfo("Scale factor %g", m_scale);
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

void TestScaling::windowsKeepTheirSize()
{
    QFETCH(QString, window);
    QFETCH(QSize, size);
    openEveryWindow();
    QWidget *shown = openWindow(window);
    QVERIFY(shown);
    QCOMPARE(shown->size(), size);
    QCOMPARE(shown->devicePixelRatioF(), m_scale);
    const QPixmap picture = shown->grab();
    QCOMPARE(picture.size(), (QSizeF(size) * m_scale).toSize());
}

void TestScaling::captionsFit_data()
{
    windowsKeepTheirSize_data();
}

void TestScaling::captionsFit()
{
    QFETCH(QString, window);
    openEveryWindow();
    QWidget *shown = openWindow(window);
    QVERIFY(shown);
    int checked = 0;
    for (QWidget *control : shown->findChildren<QWidget *>()) {
        // A button hidden now shows in another state of the window ("Generate the groups").
        if (!control->isVisible() && !qobject_cast<QPushButton *>(control))
            continue;
        const QString place = where(control);
        QVERIFY2(QFontInfo(control->font()).family() == u"Liberation Sans", qPrintable(place));
        const QRect inWindow(control->mapTo(shown, QPoint(0, 0)), control->size());
        QVERIFY2(shown->rect().contains(inWindow), qPrintable(place));
        const QFontMetrics metrics = control->fontMetrics();
        if (auto *label = qobject_cast<QLabel *>(control); label && !label->text().isEmpty()) {
            QVERIFY2(label->alignment().testFlag(Qt::AlignTop), qPrintable(place));
            const QRect room = label->contentsRect();
            if (label->wordWrap())
                QVERIFY2(label->heightForWidth(room.width()) <= room.height(), qPrintable(place));
            else
                QVERIFY2(
                    room.size().expandedTo(label->sizeHint()) == room.size(), qPrintable(place));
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

QTEST_MAIN(TestScaling)
#include "tst_scaling.moc"
