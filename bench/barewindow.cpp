// SPDX-FileCopyrightText: 2026 The draw team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The references the program's windows are measured against, made of Qt's own widgets; the text
// and plain windows take the program's font and twips from its toolkit layer, nothing else of it.
// Usage: barewindow [text | plain | --cycle SECONDS [minimized]]
// Without arguments: a bare QWidget with the main window's place and size, shown, that quits
// after its first frame, printing the figures of that start (bench::StartProbe).
// With text: the same window with text in the program's font, as any window with text has it:
// one label, and one button in bold, at the places of the main window's ranking line and its
// "Generate the groups".
// With plain: the text window with the rest of the main window's controls made the obvious way,
// 62 editable combo boxes among them, and none of the program's own code.
// With --cycle: three bare QWidgets of the sizes of the main window, Sweden's group and the
// knockout window, each repainting a band along its edges in a new colour at the rate of that
// window's figure. Prints "cpu_ms", the processor time used in SECONDS from half a second after
// their first frames, "switches", "ticks", "wall_ms" and "measuring_from_us" as windowbench cpu
// does; with minimized, the three windows are minimized at their first frames, and tick on.

#include "bench/probes.h"
#include "ui/toolkit.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QWidget>

#include <array>

using namespace Qt::StringLiterals;

namespace {

// The program's font, the bundled twin of the designed MS Sans Serif, registered as it registers
// it.
QFont programFont(qreal points, bool bold = false)
{
    return ui::designFont(u"MS Sans Serif"_s, points, bold);
}

// A label at a place in twips, sized to its caption, in the window's font.
QLabel *addLabel(QWidget &window, const QString &caption, int left, int top)
{
    auto *label = new QLabel(caption, &window);
    label->move(ui::twips(left), ui::twips(top));
    label->adjustSize();
    return label;
}

// A button captioned in the program's bold 12 points, at a place in twips.
QPushButton *addButton(QWidget &window, const QString &caption, QRect place)
{
    auto *button = new QPushButton(caption, &window);
    button->setFont(programFont(12, true));
    button->setGeometry(place);
    return button;
}

// What any window with text costs: the program's font, one label and one button in bold.
void addText(QWidget &window)
{
    window.setFont(programFont(8.25));
    addLabel(window, u"Based on FIFA:s ranking from April 2007"_s, 480, 8520);
    addButton(window, u"Generate the groups"_s, ui::twipsRect(6720, 8520, 2775, 495));
}

// The rest of the main window's controls, at their places, made the way Qt makes them by default.
void addPlainControls(QWidget &window)
{
    for (int i = 0; i < 62; ++i) {
        const int column = i % 4, row = i / 4;
        auto *box = new QComboBox(&window);
        box->setEditable(true);
        box->setEditText(u"Group %1"_s.arg(i + 1));
        box->setGeometry(ui::twipsRect(600 + 3000 * column, 840 + 480 * row, 2535, 315));
        addLabel(window, QString::number(i + 1), 360 + 3000 * column, 960 + 480 * row);
    }
    addButton(window, u"Exit"_s, ui::twipsRect(6720, 8520, 2775, 495))->hide();
    addButton(window, u"Knockout matches"_s, ui::twipsRect(3600, 8520, 2775, 495))
        ->setEnabled(false);
    addButton(window, u"Search for country"_s, ui::twipsRect(3960, 240, 3015, 495))->hide();
    auto *search = new QLineEdit(&window);
    search->setFont(programFont(12, true));
    search->setGeometry(ui::twipsRect(600, 315, 2895, 420));
    search->hide();
    auto *result = new QLabel(&window);
    result->setFont(programFont(12, true));
    result->setGeometry(ui::twipsRect(7320, 360, 4335, 375));
    auto *list = new QListWidget(&window);
    list->setGeometry(ui::twipsRect(8040, 240, 2295, 450));
    list->hide();
    addLabel(window, u"By the draw team"_s, 10320, 8520);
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
    bench::StartProbe start;
    QApplication app(argc, argv);
    start.applicationMade();

    if ((argc == 3 || argc == 4) && qstrcmp(argv[1], "--cycle") == 0) {
        const int seconds = atoi(argv[2]);
        const bool minimized = argc == 4 && qstrcmp(argv[3], "minimized") == 0;
        // The main window's, Sweden's group's and the knockout window's sizes in twips, and the
        // intervals of their figures' timers.
        std::array<BandWindow, 3> windows { BandWindow(
                                                QSize(ui::twips(12480), ui::twips(9210)), 80),
            BandWindow(QSize(ui::twips(9300), ui::twips(4200)), 60),
            BandWindow(QSize(ui::twips(11295), ui::twips(3885)), 60) };
        QList<QTimer *> bandTimers;
        for (BandWindow &window : windows)
            bandTimers.append(window.findChild<QTimer *>());
        bench::FirstFrame firstFrame(&windows.back(), [&app, seconds, minimized, bandTimers] {
            if (minimized)
                bench::minimizeAll();
            bench::measureProcessorTime(&app, seconds, bandTimers);
        });
        for (BandWindow &window : windows)
            window.show();
        return app.exec();
    }

    const QString kind = argc >= 2 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (argc > 2 || (argc == 2 && kind != u"text" && kind != u"plain")) {
        qWarning("usage: barewindow [text | plain | --cycle SECONDS [minimized]]");
        return 2;
    }
    QWidget window;
    // The main window's place and size: left 1755, top 900, 12480 x 9210 twips.
    window.setGeometry(ui::twipsRect(1755, 900, 12480, 9210));
    if (!kind.isEmpty())
        addText(window);
    if (kind == u"plain")
        addPlainControls(window);
    start.windowMade(&window);
    window.show();
    return app.exec();
}
