#pragma once

#include "ui/colourcycle.h"

#include <QObject>
#include <QRect>

class QPainter;
class QRegion;
class QString;
class QWidget;

namespace ui {

class Clock;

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

} // namespace ui
