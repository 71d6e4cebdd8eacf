// SPDX-FileCopyrightText: 2026 The draw team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/colourcycle.h"

#include <QObject>
#include <QRect>
#include <QRegion>

class QPainter;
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
    // Draws the figure on a painter of the window, or of a picture of it, in the current colour.
    void paint(QPainter &painter) const;
    const ColourCycle &cycle() const { return m_cycle; }
    // The window's pixels the figure covers, and so all that a tick repaints.
    QRegion region() const;
    // The window's pixels the figure covers whole, which it paints over entirely: where the
    // device's pixels are smaller than the window's, the region less the edges it shares with
    // the rest.
    QRegion solidRegion() const;
    // The part of the window within the figure's band: controls there are not repainted by a tick.
    QRect interior() const;

Q_SIGNALS:
    // A tick moved the colour on: the window paints the region again.
    void colourChanged();

private:
    // The pixels of the figure on a device of the given pixel ratio, with the pen of the scale the
    // window is drawn at, in the device's pixels and, rounded outwards and inwards, in the
    // window's.
    struct Pixels
    {
        QSize windowSize;
        qreal ratio = 0;
        int penWidth = 0;
        QRegion onDevice;
        QRegion inWindow;
        QRegion solidInWindow;
    };

    // Moves the colour on by the given ticks.
    void moveOn(qint64 ticks);
    QRectF outline() const;
    const Pixels &pixels(qreal ratio) const;

    QWidget *m_window;
    ColourCycle m_cycle;
    mutable Pixels m_pixels; // for the window's last size and scale, and the last ratio drawn at
};

} // namespace ui
