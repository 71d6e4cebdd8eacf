// The references the program's windows are measured against, made of bare QWidgets only.
// Usage: barewindow [--cycle SECONDS]
// Without arguments: a bare QWidget with the main window's place and size, shown, that quits
// after its first frame. Prints "frame_us", the wall clock at that frame, and as windowbench
// first-frame does, the wall clock on entering main(), with the application made and with the
// window made, the memory resident at those points, and Qt's version.
// With --cycle: three bare QWidgets of the sizes of the main window, Sweden's group and the
// knockout window, each repainting a band along its edges in a new colour at the rate of that
// window's figure. Prints "cpu_ms", the processor time used in SECONDS from half a second after
// their first frames, "wall_ms" and "measuring_from_us" as windowbench cpu does.

#include "probes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QWidget>

#include <array>

namespace {

constexpr int pixels(int twips)
{
    return qRound(twips / 15.0);
}

// A window that fills a band along its edges with a colour that changes on every tick.
class BandWindow : public QWidget
{
public:
    BandWindow(QSize size, int intervalMs)
    {
        resize(size);
        auto *timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this] {
            m_hue = (m_hue + 1) % 360;
            update(band());
        });
        timer->start(intervalMs);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        for (const QRect &rect : band())
            painter.fillRect(rect, QColor::fromHsv(m_hue, 255, 255));
    }

private:
    // As wide as the part of the figure's band that lies inside the program's windows.
    QRegion band() const
    {
        return QRegion(rect()).subtracted(QRegion(rect().adjusted(12, 12, -12, -12)));
    }

    int m_hue = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    const double mainUs = double(bench::wallClockUs());
    QApplication app(argc, argv);
    const double appUs = double(bench::wallClockUs());
    const double appKib = bench::residentKib();

    if (argc == 3 && qstrcmp(argv[1], "--cycle") == 0) {
        const int seconds = atoi(argv[2]);
        // The main window's, Sweden's group's and the knockout window's sizes in twips, and the
        // intervals of their figures' timers.
        std::array<BandWindow, 3> windows { BandWindow(QSize(pixels(12480), pixels(9210)), 80),
            BandWindow(QSize(pixels(9300), pixels(4200)), 60),
            BandWindow(QSize(pixels(11295), pixels(3885)), 60) };
        bench::FirstFrame firstFrame(
            &windows.back(), [&app, seconds] { bench::measureProcessorTime(&app, seconds); });
        for (BandWindow &window : windows)
            window.show();
        return app.exec();
    }

    QWidget window;
    // The main window's place and size: left 1755, top 900, 12480 x 9210 twips.
    window.setGeometry(pixels(1755), pixels(900), pixels(12480), pixels(9210));
    const double windowUs = double(bench::wallClockUs());
    const double windowKib = bench::residentKib();
    bench::FirstFrame firstFrame(&window, [&] {
        bench::report("frame_us", double(bench::wallClockUs()));
        bench::report("main_us", mainUs);
        bench::report("app_us", appUs);
        bench::report("window_us", windowUs);
        bench::report("app_kib", appKib);
        bench::report("window_kib", windowKib);
        bench::report("frame_kib", bench::residentKib());
        bench::report("width", window.width());
        bench::report("height", window.height());
        std::printf("qt_version %s\n", qVersion());
        QApplication::quit();
    });
    window.show();
    return app.exec();
}
