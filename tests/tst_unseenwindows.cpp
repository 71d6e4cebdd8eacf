// SPDX-FileCopyrightText: 2026 The draw team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The timers that only change what a window shows, while the window cannot be seen: they stand
// still, and a window seen again shows what it would have shown had they never stopped.

#include "tests/windowtesting.h"
#include "ui/colourfigure.h"
#include "ui/form1.h"
#include "ui/form2.h"
#include "ui/form3.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace Qt::StringLiterals;

using ui::ColourCycle;
using ui::Form1;
using ui::Form2;

namespace {

QTimer *timer(QWidget *window, const QString &name)
{
    return window->findChild<QTimer *>(name);
}

// Takes a window out of sight, and lets the platform answer: minimized or hidden by the program,
// or minimized by the window manager, through the platform's window as the user's click on its
// title bar does.
void putAway(QWidget *window, const QString &how)
{
    if (how == u"minimized")
        window->showMinimized();
    else if (how == u"hidden")
        window->hide();
    else
        window->windowHandle()->setWindowState(Qt::WindowMinimized);
    QCoreApplication::processEvents();
}

// Brings a window back into sight, until the platform has exposed it. The window manager's
// restore exposes the window while it is still minimized, and only then says it is not, as mutter
// does with every new window.
bool bringBack(QWidget *window, const QString &how)
{
    if (how == u"minimized")
        window->showNormal();
    else if (how == u"hidden")
        window->show();
    else
        window->windowHandle()->setWindowState(Qt::WindowNoState);
    return QTest::qWaitFor(
        [window] { return window->windowHandle()->isExposed() && !window->isMinimized(); });
}

// The colour cycle a window's figure has after the given ticks from its first activation.
ColourCycle cycleAfter(qint64 ticks)
{
    ColourCycle cycle;
    cycle.activate();
    for (qint64 tick = 0; tick < ticks; ++tick)
        cycle.nextFigureColour();
    return cycle;
}

} // namespace

// Found by Qt Test's comparisons through the cycle's namespace.
namespace ui {

bool operator==(const ColourCycle &a, const ColourCycle &b)
{
    return a.colourPhase == b.colourPhase && a.fadeLevel == b.fadeLevel && a.rampStep == b.rampStep
        && a.figureColour == b.figureColour;
}

char *toString(const ColourCycle &cycle)
{
    const QString colour = u"%1"_s.arg(cycle.figureColour, 6, 16, QChar(u'0'));
    return QTest::toString(u"%1 ramp, step %2, fade %3, colour %4"_s.arg(cycle.colourPhase,
        QString::number(cycle.rampStep), QString::number(cycle.fadeLevel), colour));
}

} // namespace ui

class TestUnseenWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void unseenWindowStopsWhatOnlyShows_data();
    void unseenWindowStopsWhatOnlyShows();
    void revealGoesOnUnseenAndEndsTheBlink();
    void seenAgainShowsWhatTheMissedTicksGive_data();
    void seenAgainShowsWhatTheMissedTicksGive();
    void activationOnReturnActsOnTheStateBroughtForward_data();
    void activationOnReturnActsOnTheStateBroughtForward();

private:
    QWidget *open(const QStringList &clicks, const QString &window);

    QPointer<Form1> m_main;
};

void TestUnseenWindows::initTestCase()
{
    hideRaiseWarnings();
}

void TestUnseenWindows::init()
{
    startProgram(m_main);
}

void TestUnseenWindows::cleanup()
{
    endProgram(m_main);
}

// Clicks the main window's buttons that open the window, and returns it once it can be seen.
QWidget *TestUnseenWindows::open(const QStringList &clicks, const QString &window)
{
    for (const QString &name : clicks)
        m_main->findChild<QPushButton *>(name)->click();
    QWidget *opened = openWindow(window);
    return opened && QTest::qWaitForWindowExposed(opened) ? opened : nullptr;
}

void TestUnseenWindows::unseenWindowStopsWhatOnlyShows_data()
{
    QTest::addColumn<QStringList>("clicks"); // the main window's buttons that open the window
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QStringList>("stopped"); // while the window cannot be seen
    QTest::addColumn<QStringList>("running");
    const QStringList drawn { u"Generate"_s };
    for (const QString &how :
        { u"minimized"_s, u"hidden"_s, u"minimized by the window manager"_s }) {
        QTest::addRow("main window %s", qPrintable(how))
            << QStringList() << u"Form1"_s << how << QStringList { u"Timer1"_s } << QStringList();
        QTest::addRow("Sweden's group %s: colour and blink stop, the reveal runs", qPrintable(how))
            << drawn << u"Form2"_s << how << QStringList { u"Timer2"_s, u"Timer3"_s }
            << QStringList { u"Timer1"_s };
        QTest::addRow("knockout pairings %s", qPrintable(how))
            << drawn + QStringList { u"KnockOut"_s } << u"Form3"_s << how
            << QStringList { u"Timer3"_s } << QStringList();
    }
}

void TestUnseenWindows::unseenWindowStopsWhatOnlyShows()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, window);
    QFETCH(QString, how);
    QFETCH(QStringList, stopped);
    QFETCH(QStringList, running);
    QWidget *shown = open(clicks, window);
    QVERIFY(shown);

    putAway(shown, how);
    for (const QString &name : stopped)
        QVERIFY2(!timer(shown, name)->isActive(), qPrintable(name));
    for (const QString &name : running)
        QVERIFY2(timer(shown, name)->isActive(), qPrintable(name));

    QVERIFY(bringBack(shown, how));
    for (const QString &name : stopped + running)
        QVERIFY2(timer(shown, name)->isActive(), qPrintable(name));
}

void TestUnseenWindows::revealGoesOnUnseenAndEndsTheBlink()
{
    QWidget *form2 = open({ u"Generate"_s }, u"Form2"_s);
    QVERIFY(form2);
    auto *revealed = form2->findChild<QListWidget *>(u"sverigeList"_s);
    auto *groupNumber = form2->findChild<QLabel *>(u"Label2"_s);
    putAway(form2, u"minimized"_s);
    const int members = m_main->List1->count();
    for (int shown = 1; shown <= members; ++shown) {
        tick(form2, u"Timer1"_s);
        QCOMPARE(revealed->count(), shown);
    }
    tick(form2, u"Timer1"_s); // the tick after the last member ends the show
    testClock().advance(Form2::revealMs);

    QVERIFY(bringBack(form2, u"minimized"_s));
    QVERIFY(!timer(form2, u"Timer1"_s)->isActive());
    QVERIFY(!timer(form2, u"Timer2"_s)->isActive());
    QVERIFY(groupNumber->isHidden());
    QVERIFY(timer(form2, u"Timer3"_s)->isActive());
}

void TestUnseenWindows::seenAgainShowsWhatTheMissedTicksGive_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("ticksBefore"); // of the colour, before the window goes out of sight
    QTest::addColumn<qint64>("awayMs");
    const qint64 colourMs = Form2::colourTickMs;
    // The blue ramp that starts at the window's first activation ends at its 255th tick.
    QTest::newRow("back within an interval: nothing missed") << u"minimized"_s << 0 << colourMs - 1;
    QTest::newRow("one interval away") << u"minimized"_s << 0 << colourMs;
    QTest::newRow("4 missed, the blue ramp's last step still to come")
        << u"minimized"_s << 250 << 4 * colourMs + 30;
    QTest::newRow("5 missed, the last of them switching to green")
        << u"minimized"_s << 250 << 5 * colourMs + 30;
    QTest::newRow("6 missed, the first green one among them")
        << u"minimized"_s << 250 << 6 * colourMs + 59;
    QTest::newRow("hidden across the switch") << u"hidden"_s << 250 << 6 * colourMs + 10;
    QTest::newRow("restored by the window manager")
        << u"minimized by the window manager"_s << 250 << 6 * colourMs + 10;
    QTest::newRow("a whole cycle and a ramp and more")
        << u"minimized"_s << 3 << 1025 * colourMs + 7;
    QTest::newRow("three hours away") << u"minimized"_s << 100 << qint64(3) * 3600 * 1000 + 45;
}

void TestUnseenWindows::seenAgainShowsWhatTheMissedTicksGive()
{
    QFETCH(QString, how);
    QFETCH(int, ticksBefore);
    QFETCH(qint64, awayMs);
    QWidget *form2 = open({ u"Generate"_s }, u"Form2"_s);
    QVERIFY(form2);
    const auto *figure = form2->findChild<ui::ColourFigure *>();
    const auto *groupNumber = form2->findChild<QLabel *>(u"Label2"_s);
    tick(form2, u"Timer3"_s, ticksBefore);

    putAway(form2, how);
    testClock().advance(awayMs);
    QVERIFY(bringBack(form2, how));

    const qint64 colourTicks = ticksBefore + awayMs / Form2::colourTickMs;
    const qint64 blinks = awayMs / Form2::blinkMs;
    QCOMPARE(figure->cycle(), cycleAfter(colourTicks));
    QCOMPARE(groupNumber->isVisible(), blinks % 2 == 0);
    // The next ticks come when they would have come had nothing stopped, and the ones after at
    // the usual intervals.
    QCOMPARE(
        timer(form2, u"Timer3"_s)->interval(), Form2::colourTickMs - awayMs % Form2::colourTickMs);
    QCOMPARE(timer(form2, u"Timer2"_s)->interval(), Form2::blinkMs - awayMs % Form2::blinkMs);
    tick(form2, u"Timer3"_s);
    tick(form2, u"Timer2"_s);
    QCOMPARE(figure->cycle(), cycleAfter(colourTicks + 1));
    QCOMPARE(groupNumber->isVisible(), blinks % 2 == 1);
    QCOMPARE(timer(form2, u"Timer3"_s)->interval(), Form2::colourTickMs);
    QCOMPARE(timer(form2, u"Timer2"_s)->interval(), Form2::blinkMs);
}

void TestUnseenWindows::activationOnReturnActsOnTheStateBroughtForward_data()
{
    QTest::addColumn<bool>("activatedFirst");
    QTest::newRow("activated, then shown") << true;
    QTest::newRow("shown, then activated") << false;
}

void TestUnseenWindows::activationOnReturnActsOnTheStateBroughtForward()
{
    QFETCH(bool, activatedFirst);
    const auto *figure = m_main->findChild<ui::ColourFigure *>();
    tick(m_main, u"Timer1"_s, 10);
    generateGroups(m_main); // Sweden's group window becomes the active one
    putAway(m_main, u"minimized"_s);
    const int missed = 300; // on into the green ramp
    testClock().advance(missed * Form1::colourTickMs);

    if (activatedFirst) {
        m_main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_main));
        QVERIFY(m_main->isMinimized());
    }
    QVERIFY(bringBack(m_main, u"minimized"_s));
    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main));

    ColourCycle expected = cycleAfter(10 + missed);
    expected.activate();
    QCOMPARE(figure->cycle(), expected);
}

QTEST_MAIN(TestUnseenWindows)
#include "tst_unseenwindows.moc"
