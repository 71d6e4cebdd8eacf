// SPDX-FileCopyrightText: 2026 The draw team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/decoratedwindow.h"

#include "ui/colourfigure.h"
#include "ui/toolkit.h"

#include <QPaintEvent>
#include <QPainter>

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
}

void DecoratedWindow::onActivation()
{
    m_figure->activate();
}

void DecoratedWindow::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QBrush background = palette().brush(backgroundRole());
    for (const QRect &rect : event->region().subtracted(m_figure->solidRegion()))
        painter.fillRect(rect, background);
    // A paint of a control's part alone, such as Sweden's blinking group number, leaves the
    // figure out.
    if (event->region().intersects(m_figure->region()))
        m_figure->paint(painter);
}

} // namespace ui
