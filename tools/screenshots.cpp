// Writes a picture of each window in its telling state: the splash card, the main window before
// and after the draw, Sweden's group in the middle of its reveal, and the knockout pairings. The
// draws are seeded, the windows' timers held and ticked by hand, and the text cursor kept from
// blinking, so every run writes the same pictures, however slow the machine.
//
// Usage: screenshots OUTPUT_FOLDER (run it on a real display, for instance under xvfb-run).
// Under a scale factor (QT_SCALE_FACTOR=2) each picture has as many times the pixels each way.
// It first prints the widget style the desktop asks for, which the windows draw without, so that
// a check comparing the pictures under several desktops can tell that each was in force.

#include "draw/uniformsource.h"
#include "tests/timerhold.h"
#include "ui/clock.h"
#include "ui/form1.h"
#include "ui/form2.h"
#include "ui/form3.h"
#include "ui/toolkit.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QStyle>
#include <QStyleHints>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

void save(QWidget *window, const QString &folder, const QString &name)
{
    window->grab().save(QDir(folder).filePath(name + u".png"_s));
}

// The open window of the given kind (its object name), or null.
QWidget *openWindow(const QString &name)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->objectName() == name)
            return window;
    }
    return nullptr;
}

// The open window of the given kind once it is the active one, as a user would see it.
QWidget *activeWindow(const QString &name)
{
    QWidget *window = openWindow(name);
    return window && QTest::qWaitForWindowActive(window) ? window : nullptr;
}

// Ticks a window's timer as often as it would tick by itself in the given time.
void runFor(QWidget *window, const QString &timerName, int intervalMs, int elapsedMs)
{
    auto *timer = window->findChild<QTimer *>(timerName);
    for (int tick = 0; tick < elapsedMs / intervalMs; ++tick)
        QMetaObject::invokeMethod(timer, "timeout");
}

void click(QWidget *window, const QString &button)
{
    window->findChild<QPushButton *>(button)->click();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        qWarning("usage: screenshots OUTPUT_FOLDER");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    QTextStream(stdout) << "desktop style: " << QApplication::style()->name() << Qt::endl;
    app.installEventFilter(new TimerHold(&app));
    QGuiApplication::styleHints()->setCursorFlashTime(0);

    draw::SeededSource source(2007);
    ui::SteadyClock clock;
    auto *main = new ui::Form1(source, clock);
    ui::showActive(main);
    if (!activeWindow(u"Form1"_s))
        return 1;
    save(openWindow(u"frmSplash"_s), folder, u"splash"_s);
    save(main, folder, u"main-before-draw"_s);

    // Two members revealed, the group number caught while it shows.
    click(main, u"Generate"_s);
    QWidget *swedensGroup = activeWindow(u"Form2"_s);
    if (!swedensGroup)
        return 1;
    const int revealed = 2 * ui::Form2::revealMs + ui::Form2::revealMs / 4;
    runFor(swedensGroup, u"Timer1"_s, ui::Form2::revealMs, revealed);
    runFor(swedensGroup, u"Timer3"_s, ui::Form2::colourTickMs, revealed);
    swedensGroup->findChild<QWidget *>(u"Label2"_s)->show();
    save(swedensGroup, folder, u"swedens-group"_s);
    runFor(main, u"Timer1"_s, ui::Form1::colourTickMs, revealed);
    save(main, folder, u"main"_s);

    click(main, u"KnockOut"_s);
    QWidget *knockout = activeWindow(u"Form3"_s);
    if (!knockout)
        return 1;
    runFor(knockout, u"Timer3"_s, ui::Form3::colourTickMs, 1000);
    save(knockout, folder, u"knockout"_s);
    delete main; // and every window with it
    return 0;
}
