// SPDX-FileCopyrightText: 2026 The draw team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/colourfigure.h"

#include "ui/programwindow.h"
#include "ui/sighttimer.h"

#include <QBitmap>
#include <QPainter>
#include <QWidget>

namespace ui {
namespace {

// 14 pixels wide at the design's own scale.
int penWidth(const QWidget *window)
{
    return qRound(14 * windowScale(window));
}

// How far the pen reaches either side of the outline, with a pixel to spare for rounding.
int penReach(const QWidget *window)
{
    return penWidth(window) / 2 + 1;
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
    Q_EMIT colourChanged();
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

const ColourFigure::Pixels &ColourFigure::pixels(qreal ratio) const
{
    const QSize size = m_window->size();
    const int pen = penWidth(m_window);
    if (size == m_pixels.windowSize && ratio == m_pixels.ratio && pen == m_pixels.penWidth)
        return m_pixels;
    // The figure is the outline drawn with the wide pen. Stroking it costs many times what
    // filling its pixels does, so it is stroked once, on a bitmap of the window's size in the
    // device's pixels, and every paint fills the few rectangles it covered.
    QBitmap drawn(qCeil(size.width() * ratio), qCeil(size.height() * ratio));
    drawn.fill(Qt::color0);
    drawn.setDevicePixelRatio(ratio);
    QPainter painter(&drawn);
    painter.setPen(QPen(Qt::color1, pen));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(outline());
    painter.end();
    // Qt's region of a bitmap holds a rectangle for each row of pixels. Subtracted twice from its
    // bounds, it holds one for each run of rows alike: four where the window's edges cut off the
    // figure's corners.
    const QRegion bitmap(drawn);
    const QRegion bounds(bitmap.boundingRect());
    m_pixels = { size, ratio, pen, bounds.subtracted(bounds.subtracted(bitmap)), {}, {} };
    for (const QRect &rect : m_pixels.onDevice) {
        const QRectF inWindow(QPointF(rect.topLeft()) / ratio, QSizeF(rect.size()) / ratio);
        m_pixels.inWindow += inWindow.toAlignedRect();
        m_pixels.solidInWindow += QRect(QPoint(qCeil(inWindow.left()), qCeil(inWindow.top())),
            QPoint(qFloor(inWindow.right()) - 1, qFloor(inWindow.bottom()) - 1));
    }
    return m_pixels;
}

QRegion ColourFigure::region() const
{
    return pixels(m_window->devicePixelRatio()).inWindow;
}

QRegion ColourFigure::solidRegion() const
{
    return pixels(m_window->devicePixelRatio()).solidInWindow;
}

QRect ColourFigure::interior() const
{
    const int reach = penReach(m_window);
    return outline().toAlignedRect().adjusted(reach, reach, -reach, -reach);
}

void ColourFigure::paint(QPainter &painter) const
{
    const quint32 c = m_cycle.figureColour;
    const QColor colour(c & 0xff, c >> 8 & 0xff, c >> 16 & 0xff);
    const qreal ratio = painter.device()->devicePixelRatio();
    painter.save();
    painter.scale(1 / ratio, 1 / ratio); // to the device's pixels
    for (const QRect &rect : pixels(ratio).onDevice) {
        // Clipped to the one rectangle it fills, the fill is not clipped row by row to the
        // region being painted, which holds the band's four.
        painter.save();
        painter.setClipRect(rect, Qt::IntersectClip);
        painter.fillRect(rect, colour);
        painter.restore();
    }
    painter.restore();
}

} // namespace ui
