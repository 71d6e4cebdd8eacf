#pragma once

#include "toolkit.h"

#include <QObject>
#include <QRect>
#include <QString>

class QPainter;

namespace ui {

class Clock;

// The colour ramp red -> blue -> green -> red that a decorated window's figure runs through.
struct ColourCycle
{
    QString colourPhase; // "blue", "green" or "red"; empty until the first activation
    qint16 fadeLevel = 0; // counts down through a ramp
    qint16 rampStep = 0; // counts up to 255, and is never reset by an activation
    quint32 figureColour = 0; // red in the lowest byte, then green, then blue

    // Restarts the "blue" ramp at full red, going on from the current step.
    void activate();
    // One tick: the next colour of the ramp in progress, and the next ramp after step 255.
    void nextFigureColour();
    // As many ticks as given, at the cost of one.
    void advance(qint64 ticks);

    static quint32 pack(int red, int green, int blue) { return red | green << 8 | blue << 16; }
};

// A window's decoration: a thick rectangle just inside its edges, beneath its controls, whose
// colour the window's own timer moves along the ramp.
class ColourFigure : public QObject
{
    Q_OBJECT

public:
    ColourFigure(QWidget *window, int intervalMs, const QString &timerName, const Clock &clock);

    void activate() { m_cycle.activate(); }
    void paint(QPainter &painter) const;
    const ColourCycle &cycle() const { return m_cycle; }
    // The part of the window the figure covers, and so all that a tick repaints.
    QRegion region() const;
    // The part of the window within the figure's band: controls there are not repainted by a tick.
    QRect interior() const;

private:
    // Moves the colour on by the given ticks and repaints the figure.
    void moveOn(qint64 ticks);
    QRectF outline() const;

    QWidget *m_window;
    ColourCycle m_cycle;
};

// A window that carries a colour figure of its own, restarting its ramp on every activation.
class DecoratedWindow : public ProgramWindow
{
    Q_OBJECT

public:
    DecoratedWindow(
        QWidget *parent, int figureIntervalMs, const QString &timerName, const Clock &clock);

protected:
    void onActivation() override;
    void paintEvent(QPaintEvent *event) override;
    const ColourFigure &figure() const { return *m_figure; }

private:
    ColourFigure *m_figure;
};

} // namespace ui
