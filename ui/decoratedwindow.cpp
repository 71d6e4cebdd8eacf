// SPDX-FileCopyrightText: 2026 The draw team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/decoratedwindow.h"

#include "ui/colourfigure.h"
#include "ui/toolkit.h"

#include <QBackingStore>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

namespace ui {

DecoratedWindow::DecoratedWindow(
    QWidget *parent, int figureIntervalMs, const QString &timerName, const Clock &clock)
    : ProgramWindow(parent)
    , m_figure(new ColourFigure(this, figureIntervalMs, timerName, clock))
{
    setWindowIcon(globeIcon());
    // The window paints its background itself, where the figure does not cover it: Qt would
    // fill all that a tick repaints with it, only for the figure to cover it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(m_figure, &ColourFigure::colourChanged, this, &DecoratedWindow::paintFigure);
}

void DecoratedWindow::onActivation()
{
    m_figure->activate();
}

void DecoratedWindow::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    paintOwnPixels(painter, event->region());
}

// A tick paints the figure's band straight into the window's pixels, and hands them to the
// display in one piece. No control lies in the band; but a repaint through Qt would compare the
// band, whose bounds are the window's, with every control in the window, to paint none of them.
void DecoratedWindow::paintFigure()
{
    const QRegion band = m_figure->region() & rect();
    QBackingStore *store = backingStore();
    if (!store || !windowHandle() || !windowHandle()->isExposed()) {
        update(band); // when it can be seen again
        return;
    }
    store->beginPaint(band);
    QPainter painter(store->paintDevice());
    paintOwnPixels(painter, band);
    painter.end();
    store->endPaint();
    store->flush(band);
}

void DecoratedWindow::paintOwnPixels(QPainter &painter, const QRegion &area) const
{
    const QBrush background = palette().brush(backgroundRole());
    for (const QRect &rect : area.subtracted(m_figure->solidRegion()))
        painter.fillRect(rect, background);
    // A paint of a control's part alone, such as Sweden's blinking group number, leaves the
    // figure out.
    if (area.intersects(m_figure->region()))
        m_figure->paint(painter);
}

} // namespace ui
