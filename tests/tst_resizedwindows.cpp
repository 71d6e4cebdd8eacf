// SPDX-FileCopyrightText: 2026 The draw team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows at sizes other than their design's, as a tiling window manager gives them or a user
// makes them: smaller, every control can still be reached with the scroll bars and keeps its place
// in the design, the control that takes the keyboard focus is scrolled into view, and the figure
// stays along the window's edges; at the design's size or larger, the window is the same to the
// pixel as before. The title card is a fixed dialog, which no one resizes.

#include "tests/windowtesting.h"
#include "ui/form1.h"

#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

using ui::Form1;

namespace {

// Where the design's top-left corner lies in the window, as the scroll bars have moved it.
QPoint offset(const QWidget *window)
{
    const QScrollBar *across = scrollBar(window, Qt::Horizontal);
    const QScrollBar *down = scrollBar(window, Qt::Vertical);
    return QPoint(across ? -across->value() : 0, down ? -down->value() : 0);
}

// The window's controls, its scroll bars left out, each with its place in the window.
QList<QWidget *> controls(const QWidget *window)
{
    QList<QWidget *> found;
    for (QWidget *control : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!qobject_cast<QScrollBar *>(control))
            found.append(control);
    }
    return found;
}

QString where(const QWidget *widget)
{
    return widget->window()->objectName() + u'/' + widget->objectName();
}

// The value of a scroll bar that shows a stretch of the design, as much of it as the view can
// from its start: the least from where the bar stands now.
int showing(const QScrollBar *bar, int start, int end, int view)
{
    return std::clamp(std::min(start, std::max(end - view, bar->value())), 0, bar->maximum());
}

} // namespace

class TestResizedWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void smallerWindowsReachEveryControl_data();
    void smallerWindowsReachEveryControl();
    void focusScrollsIntoView_data();
    void focusScrollsIntoView();
    void designSizeOrLargerIsUnchanged_data();
    void designSizeOrLargerIsUnchanged();
    void titleCardIsFixed();

private:
    void openEveryWindow();
    QWidget *resized(const QString &name, QSize size);

    QPointer<Form1> m_main;
};

void TestResizedWindows::initTestCase()
{
    hideRaiseWarnings();
    QCOMPARE(ui::designScale(), 1.0);
}

void TestResizedWindows::init()
{
    startProgram(m_main);
}

void TestResizedWindows::cleanup()
{
    endProgram(m_main);
}

void TestResizedWindows::openEveryWindow()
{
    generateGroups(m_main);
    tick(openWindow(u"Form2"_s), u"Timer1"_s, m_main->List1->count());
    m_main->findChild<QPushButton *>(u"KnockOut"_s)->click();
    QVERIFY(openWindow(u"Form3"_s));
}

// The window of the given kind, active, once the window manager (here the test) has given it
// the size.
QWidget *TestResizedWindows::resized(const QString &name, QSize size)
{
    QWidget *window = openWindow(name);
    if (!window)
        return nullptr;
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return nullptr;
    window->resize(size);
    return QTest::qWaitFor([&] { return window->size() == size; }) ? window : nullptr;
}

void TestResizedWindows::smallerWindowsReachEveryControl_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("size");
    // i3's and sway's tiles on 1280 x 1024, beside another window or below it.
    QTest::newRow("main window tiled beside another") << u"Form1"_s << QSize(636, 997);
    QTest::newRow("main window tiled below another") << u"Form1"_s << QSize(1276, 490);
    QTest::newRow("main window made smaller both ways") << u"Form1"_s << QSize(420, 300);
    QTest::newRow("Sweden's group tiled beside another") << u"Form2"_s << QSize(424, 997);
    QTest::newRow("Sweden's group made smaller both ways") << u"Form2"_s << QSize(300, 200);
    QTest::newRow("knockout pairs tiled beside another") << u"Form3"_s << QSize(424, 997);
    QTest::newRow("knockout pairs made smaller both ways") << u"Form3"_s << QSize(500, 200);
}

// Each control lies in the design where it lay before, and the scroll bars bring it into view,
// as much of it as the view can show; the figure still runs along the window's edges.
void TestResizedWindows::smallerWindowsReachEveryControl()
{
    QFETCH(QString, window);
    QFETCH(QSize, size);
    openEveryWindow();
    QWidget *shown = openWindow(window);
    QVERIFY(shown);
    const QSize design = shown->size();
    QHash<QWidget *, QRect> places;
    for (QWidget *control : controls(shown))
        places.insert(control, control->geometry());
    const QRgb figure = shown->grab().toImage().pixel(3, 3);

    QVERIFY(resized(window, size));
    QScrollBar *across = scrollBar(shown, Qt::Horizontal);
    QScrollBar *down = scrollBar(shown, Qt::Vertical);
    QCOMPARE(across != nullptr, design.width() > view(shown).width());
    QCOMPARE(down != nullptr, design.height() > view(shown).height());
    if (across)
        QCOMPARE(across->maximum(), design.width() - view(shown).width());
    if (down)
        QCOMPARE(down->maximum(), design.height() - view(shown).height());

    int reached = 0;
    for (auto place = places.cbegin(); place != places.cend(); ++place) {
        QWidget *control = place.key();
        const QRect designed = place.value();
        if (across)
            across->setValue(
                showing(across, designed.left(), designed.right() + 1, view(shown).width()));
        if (down)
            down->setValue(
                showing(down, designed.top(), designed.bottom() + 1, view(shown).height()));
        QCOMPARE(control->geometry(), designed.translated(offset(shown)));
        if (!control->isVisible())
            continue;
        const QRect seen = control->geometry().intersected(view(shown));
        QVERIFY2(seen.size() == designed.size().boundedTo(view(shown).size()),
            qPrintable(where(control)));
        ++reached;
        // The figure along the left and top edges, wherever no control lies over it.
        const QImage picture = shown->grab().toImage();
        for (const QPoint edge :
            { QPoint(3, shown->height() / 2), QPoint(shown->width() / 2, 3) }) {
            if (!shown->childAt(edge))
                QCOMPARE(picture.pixel(edge), figure);
        }
    }
    QVERIFY(reached >= 3);
}

void TestResizedWindows::focusScrollsIntoView_data()
{
    smallerWindowsReachEveryControl_data();
}

// The control that has the keyboard focus as the window becomes smaller, and every control that
// takes it after, shows whole, or as much of it as the view can, from its top-left corner.
void TestResizedWindows::focusScrollsIntoView()
{
    QFETCH(QString, window);
    QFETCH(QSize, size);
    openEveryWindow();
    QWidget *shown = openWindow(window);
    QVERIFY(shown);
    shown->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(shown));
    QWidget *focused = shown->focusWidget();
    QVERIFY(focused);
    const auto expectInView = [shown](const QWidget *control) {
        const QRect inWindow(control->mapTo(shown, QPoint(0, 0)), control->size());
        const QRect seen = inWindow.intersected(view(shown));
        return seen.topLeft() == inWindow.topLeft()
            && seen.size() == inWindow.size().boundedTo(view(shown).size());
    };
    QVERIFY(resized(window, size));
    QVERIFY2(expectInView(focused), qPrintable(where(focused)));
    int focusable = 0;
    for (QWidget *control : shown->findChildren<QWidget *>()) {
        if (!control->isVisible() || !control->isEnabled()
            || !(control->focusPolicy() & Qt::TabFocus) || qobject_cast<QScrollBar *>(control))
            continue;
        control->setFocus();
        QVERIFY(control->hasFocus());
        QVERIFY2(expectInView(control), qPrintable(where(control)));
        ++focusable;
    }
    QVERIFY(focusable >= 1);
}

void TestResizedWindows::designSizeOrLargerIsUnchanged_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("larger");
    QTest::newRow("main window") << u"Form1"_s << QSize(1276, 997);
    QTest::newRow("Sweden's group") << u"Form2"_s << QSize(700, 997);
    QTest::newRow("knockout pairs") << u"Form3"_s << QSize(1276, 300);
}

// Made smaller, scrolled to its far corner and given its design's size again, a window is the
// same to the pixel as before, its controls at their places, without bars; larger, its
// controls keep their places, without bars.
void TestResizedWindows::designSizeOrLargerIsUnchanged()
{
    QFETCH(QString, window);
    QFETCH(QSize, larger);
    openEveryWindow();
    QWidget *shown = openWindow(window);
    QVERIFY(shown);
    shown->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(shown));
    const QSize design = shown->size();
    const QImage before = shown->grab().toImage();
    QHash<QWidget *, QRect> places;
    for (QWidget *control : controls(shown))
        places.insert(control, control->geometry());
    const auto expectDesign = [&] {
        QVERIFY(!scrollBar(shown, Qt::Horizontal));
        QVERIFY(!scrollBar(shown, Qt::Vertical));
        for (auto place = places.cbegin(); place != places.cend(); ++place)
            QVERIFY2(place.key()->geometry() == place.value(), qPrintable(where(place.key())));
    };
    expectDesign();

    QVERIFY(resized(window, design / 2));
    for (QScrollBar *bar : { scrollBar(shown, Qt::Horizontal), scrollBar(shown, Qt::Vertical) }) {
        QVERIFY(bar);
        bar->setValue(bar->maximum());
    }
    QVERIFY(resized(window, design));
    expectDesign();
    QCOMPARE(shown->grab().toImage(), before);

    QVERIFY(resized(window, larger));
    expectDesign();
}

// Told to the window manager as a minimum size the same as its maximum.
void TestResizedWindows::titleCardIsFixed()
{
    QWidget *card = openWindow(u"frmSplash"_s);
    QVERIFY(card);
    QCOMPARE(card->size(), QSize(492, 283));
    QCOMPARE(card->minimumSize(), card->size());
    QCOMPARE(card->maximumSize(), card->size());
}

QTEST_MAIN(TestResizedWindows)
#include "tst_resizedwindows.moc"
