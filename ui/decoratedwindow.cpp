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

#include <algorithm>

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
// display in one piece: a repaint through Qt would compare the band, whose bounds are the
// window's, with every control in the window, to paint none of them. Where controls reach into
// the band, as in a window that scrolls, Qt repaints it, and draws them over it.
void DecoratedWindow::paintFigure()
{
    const QRegion band = m_figure->region() & rect();
    QBackingStore *store = backingStore();
    if (!store || !windowHandle() || !windowHandle()->isExposed()) {
        update(band); // when it can be seen again
        return;
    }
    if (hasControlIn(band)) {
        repaint(band);
        return;
    }
    store->beginPaint(band);
    QPainter painter(store->paintDevice());
    paintOwnPixels(painter, band);
    painter.end();
    store->endPaint();
    store->flush(band);
}

// Whether a control that paints reaches into the band: the bars of a window that scrolls, and the
// controls scrolled beneath the band. Most lie well within it, which is quicker to tell.
bool DecoratedWindow::hasControlIn(const QRegion &band) const
{
    const QRect interior = m_figure->interior();
    const QObjectList &objects = children();
    return std::any_of(objects.begin(), objects.end(), [&](const QObject *object) {
        const auto *control = qobject_cast<const QWidget *>(object);
        return control && !control->isWindow() && control->isVisible() && control->updatesEnabled()
            && !interior.contains(control->geometry()) && band.intersects(control->geometry());
    });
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
