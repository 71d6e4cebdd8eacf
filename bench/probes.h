// SPDX-FileCopyrightText: 2026 The draw team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QList>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <valgrind/callgrind.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>

#include <sys/resource.h>
#include <unistd.h>

namespace bench {

// The wall clock in microseconds since the epoch, as bash's $EPOCHREALTIME gives it.
inline qint64 wallClockUs()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

// The processor time that all threads of this process have used so far: in the program itself,
// in the kernel on its behalf (system calls, such as its writes to the X server), or both.
enum class Spent { InProgram, InKernel, Both };
inline double processorMs(Spent spent = Spent::Both)
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval &time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
    return (spent == Spent::InKernel ? 0 : ms(usage.ru_utime))
        + (spent == Spent::InProgram ? 0 : ms(usage.ru_stime));
}

// The times the threads of this process have given up the processor so far, to wait or because
// another took it: each time one had been woken up, or would be woken up again.
inline double contextSwitches()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_nvcsw + usage.ru_nivcsw);
}

// The memory resident in this process now, in KiB.
inline double residentKib()
{
    long pages = 0, resident = 0;
    if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / 1024;
}

// The parts of the memory resident now, from /proc/self/status, in KiB: "RssAnon" (the heap and
// other private memory), "RssFile" (the pages of mapped libraries and files) and "RssShmem" (the
// memory shared with the X server, window pictures among it).
inline double residentPartKib(const char *part)
{
    double kib = 0;
    if (FILE *status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        const size_t length = std::strlen(part);
        while (std::fgets(line, sizeof line, status)) {
            if (std::strncmp(line, part, length) == 0 && line[length] == ':')
                kib = std::atof(line + length + 1);
        }
        std::fclose(status);
    }
    return kib;
}

// One "name value" line of the output that bench/run.sh reads.
inline void report(const char *name, double value)
{
    std::printf("%s %.3f\n", name, value);
    std::fflush(stdout);
}

// Calls back once a window's first frame is on the display: its first paint event posts the
// call, which runs when the repaint that delivered it has painted every control and flushed.
class FirstFrame : public QObject
{
public:
    FirstFrame(QWidget *window, std::function<void()> onFrame)
        : QObject(window)
        , m_onFrame(std::move(onFrame))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_onFrame) {
            QTimer::singleShot(0, this, std::exchange(m_onFrame, {}));
            watched->removeEventFilter(this);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_onFrame;
};

// The milestones of one start, each with the memory resident then: entering main(), where it is
// made; the application made; the window made. At the window's first frame it prints them as
// "main_us", "app_us", "window_us", "app_kib", "window_kib" and "frame_kib", with "frame_us", the
// wall clock then, the parts of the memory resident then ("frame_anon_kib", "frame_file_kib",
// "frame_shmem_kib"), the window's "width" and "height" and Qt's version, and ends the program.
class StartProbe
{
public:
    void applicationMade()
    {
        m_appUs = double(wallClockUs());
        m_appKib = residentKib();
    }

    void windowMade(QWidget *window)
    {
        m_windowUs = double(wallClockUs());
        m_windowKib = residentKib();
        new FirstFrame(window, [this, window] {
            report("frame_us", double(wallClockUs()));
            report("main_us", m_mainUs);
            report("app_us", m_appUs);
            report("window_us", m_windowUs);
            report("app_kib", m_appKib);
            report("window_kib", m_windowKib);
            report("frame_kib", residentKib());
            report("frame_anon_kib", residentPartKib("RssAnon"));
            report("frame_file_kib", residentPartKib("RssFile"));
            report("frame_shmem_kib", residentPartKib("RssShmem"));
            report("width", window->width());
            report("height", window->height());
            std::printf("qt_version %s\n", qVersion());
            // Under callgrind, the instructions up to here, in a file of their own.
            CALLGRIND_DUMP_STATS_AT("first frame");
            QCoreApplication::quit();
        });
    }

private:
    double m_mainUs = double(wallClockUs());
    double m_appUs = 0, m_appKib = 0, m_windowUs = 0, m_windowKib = 0;
};

// Half a second from now, so that start-up work is over, measures the processor time the
// process spends in the given seconds, of which in the kernel, its context switches and the
// ticks of the given timers meanwhile, reports them as "cpu_ms", "kernel_ms", "switches" and
// "ticks" with "wall_ms", and ends the program. Under callgrind, the instructions of those seconds
// alone go to a file of their own.
inline void measureProcessorTime(QObject *context, int seconds, const QList<QTimer *> &ticking)
{
    QTimer::singleShot(500, context, [seconds, ticking] {
        report("measuring_from_us", double(wallClockUs()));
        auto ticks = std::make_shared<qint64>(0);
        for (QTimer *timer : ticking)
            QObject::connect(timer, &QTimer::timeout, qApp, [ticks] { ++*ticks; });
        CALLGRIND_ZERO_STATS;
        const double cpuAtStart = processorMs();
        const double kernelAtStart = processorMs(Spent::InKernel);
        const double switchesAtStart = contextSwitches();
        QElapsedTimer wall;
        wall.start();
        QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, qApp, [=] {
            CALLGRIND_DUMP_STATS_AT("cycling");
            report("cpu_ms", processorMs() - cpuAtStart);
            report("kernel_ms", processorMs(Spent::InKernel) - kernelAtStart);
            report("switches", contextSwitches() - switchesAtStart);
            report("wall_ms", double(wall.elapsed()));
            report("ticks", double(*ticks));
            QCoreApplication::quit();
        });
    });
}

// Minimizes every shown window of the program, as the user does from its title bar.
inline void minimizeAll()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            window->showMinimized();
    }
}

} // namespace bench
