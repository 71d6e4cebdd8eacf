// SPDX-FileCopyrightText: 2026 The draw team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's side of the window measurements. It starts as main.cpp does, then by mode:
// Usage: windowbench first-frame | click | cpu SECONDS [minimized]
//   first-frame  quits after the main window's first frame, and prints the figures of that start
//                as the references of barewindow do (bench::StartProbe).
//   click        once the splash card is closed, prints "repaint_us", the median of five
//                repaint() calls of the whole main window, then "click_us", the time a click on
//                "Generate the groups" takes: the draw, the 62 boxes filled, Sweden's window shown.
//                Under callgrind, the five repaints and the click each dump their instructions.
//   cpu SECONDS  opens Sweden's group and the knockout pairings as the clicks would, and prints
//                "cpu_ms", the processor time used in SECONDS from half a second after the
//                knockout window's first frame, "switches", the context switches meanwhile,
//                "ticks", the ticks of the three figures meanwhile, and "wall_ms";
//                "measuring_from_us" as they start. With minimized, every window is minimized at
//                that first frame.

#include "bench/probes.h"
#include "draw/uniformsource.h"
#include "ui/clock.h"
#include "ui/form1.h"
#include "ui/toolkit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

QWidget *topLevel(const QString &name)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name && window->isVisible())
            return window;
    }
    return nullptr;
}

// As a click on its white panel does.
void closeSplash()
{
    if (QWidget *splash = topLevel(u"frmSplash"_s))
        splash->close();
}

void click(QWidget *mainWindow, const QString &button)
{
    mainWindow->findChild<QPushButton *>(button)->click();
}

void measureClick(QWidget *mainWindow)
{
    closeSplash();
    QTimer::singleShot(300, mainWindow, [mainWindow] {
        std::vector<double> repaints;
        CALLGRIND_ZERO_STATS;
        for (int i = 0; i < 5; ++i) {
            QElapsedTimer timer;
            timer.start();
            mainWindow->repaint();
            repaints.push_back(timer.nsecsElapsed() / 1e3);
        }
        CALLGRIND_DUMP_STATS_AT("five repaints");
        std::sort(repaints.begin(), repaints.end());
        bench::report("repaint_us", repaints[repaints.size() / 2]);

        QElapsedTimer timer;
        CALLGRIND_ZERO_STATS;
        timer.start();
        click(mainWindow, u"Generate"_s);
        const qint64 clickNs = timer.nsecsElapsed();
        CALLGRIND_DUMP_STATS_AT("click");
        bench::report("click_us", clickNs / 1e3);
        QApplication::quit();
    });
}

void openEveryWindowAndMeasure(QWidget *mainWindow, int seconds, bool minimized)
{
    closeSplash();
    click(mainWindow, u"Generate"_s);
    click(mainWindow, u"KnockOut"_s);
    QWidget *knockout = topLevel(u"Form3"_s);
    // The timers of the three figures, whose ticks the reference's bands match.
    const QList<QTimer *> figureTimers { mainWindow->findChild<QTimer *>(u"Timer1"_s),
        topLevel(u"Form2"_s)->findChild<QTimer *>(u"Timer3"_s),
        knockout->findChild<QTimer *>(u"Timer3"_s) };
    new bench::FirstFrame(knockout, [knockout, seconds, minimized, figureTimers] {
        if (minimized)
            bench::minimizeAll();
        bench::measureProcessorTime(knockout, seconds, figureTimers);
    });
}

} // namespace

int main(int argc, char *argv[])
{
    bench::StartProbe start;
    draw::ClockSource source; // as the program draws
    ui::SteadyClock clock; // and keeps time
    QApplication app(argc, argv);
    start.applicationMade();
    QApplication::setApplicationName(u"worldcup-groups"_s);
    QApplication::setDesktopFileName(u"worldcup-groups"_s);
    QApplication::setWindowIcon(ui::globeIcon());

    const QString mode = argc >= 2 ? QString::fromLocal8Bit(argv[1]) : QString();
    const int seconds = argc >= 3 ? atoi(argv[2]) : 10;
    const bool minimized = argc >= 4 && qstrcmp(argv[3], "minimized") == 0;
    if (mode != u"first-frame" && mode != u"click" && mode != u"cpu") {
        qWarning("usage: windowbench first-frame | click | cpu SECONDS [minimized]");
        return 2;
    }

    auto *mainWindow = new ui::Form1(source, clock);
    if (mode == u"first-frame") {
        start.windowMade(mainWindow);
    } else {
        new bench::FirstFrame(mainWindow, [=] {
            if (mode == u"click")
                measureClick(mainWindow);
            else
                openEveryWindowAndMeasure(mainWindow, seconds, minimized);
        });
    }
    ui::showActive(mainWindow);
    return app.exec();
}
