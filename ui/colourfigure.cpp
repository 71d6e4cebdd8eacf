// SPDX-FileCopyrightText: 2026 The draw team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/colourfigure.h"

#include "ui/screenfit.h"
#include "ui/sighttimer.h"

#include <QPainter>
#include <QRegion>
#include <QWidget>

namespace ui {
namespace {

// 14 pixels wide at the design's own scale.
int penWidth(const QWidget *window)
{
    return qRound(14 * windowScale(window));
}

} // namespace

ColourFigure::ColourFigure(
    QWidget *window, int intervalMs, const QString &timerName, const Clock &clock)
    : QObject(window)
    , m_window(window)
{
    connect(new SightTimer(window, timerName, intervalMs, clock), &SightTimer::elapsed, this,
        &ColourFigure::moveOn);
}

void ColourFigure::moveOn(qint64 ticks)
{
    m_cycle.advance(ticks);
    m_window->update(region());
}

QRectF ColourFigure::outline() const
{
    // The window's own scale runs from (-100, 100) at the top left to (100, -100) at the bottom
    // right; the figure's corners stand half a percent inside, at (-99, 99) and (99, -99).
    const QSizeF size = m_window->size();
    const QTransform userScale(
        size.width() / 200, 0, 0, -size.height() / 200, size.width() / 2, size.height() / 2);
    return userScale.mapRect(QRectF(QPointF(-99, 99), QPointF(99, -99)));
}

namespace {

// How far the pen reaches either side of the outline, with a pixel to spare for rounding.
int penReach(const QWidget *window)
{
    return penWidth(window) / 2 + 1;
}

} // namespace

QRegion ColourFigure::region() const
{
    const QRect line = outline().toAlignedRect();
    const int reach = penReach(m_window);
    return QRegion(line.adjusted(-reach, -reach, reach, reach)).subtracted(QRegion(interior()));
}

QRect ColourFigure::interior() const
{
    const int reach = penReach(m_window);
    return outline().toAlignedRect().adjusted(reach, reach, -reach, -reach);
}

void ColourFigure::paint(QPainter &painter) const
{
    const quint32 c = m_cycle.figureColour;
    painter.setPen(QPen(QColor(c & 0xff, c >> 8 & 0xff, c >> 16 & 0xff), penWidth(m_window)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(outline());
}

} // namespace ui
