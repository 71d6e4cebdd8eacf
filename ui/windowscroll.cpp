// SPDX-FileCopyrightText: 2026 The draw team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windowscroll.h"

#include <QApplication>
#include <QEvent>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>

namespace ui {

WindowScroll::WindowScroll(QWidget *window, QSize design)
    : QObject(window)
    , m_window(window)
    , m_design(design)
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && now != m_across && now != m_down && m_window->isAncestorOf(now))
            bringIntoView(now);
    });
    window->installEventFilter(this);
    layOut();
}

bool WindowScroll::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize) {
        layOut();
        if (QWidget *focused = m_window->focusWidget())
            bringIntoView(focused);
    } else if (event->type() == QEvent::Wheel && m_down
        && !(m_down->isHidden() && m_across->isHidden())) {
        // A turn of the wheel that no control took scrolls down, or across where only that can.
        return QApplication::sendEvent(m_down->isHidden() ? m_across : m_down, event);
    }
    return QObject::eventFilter(watched, event);
}

void WindowScroll::scrollHome()
{
    if (!m_down)
        return; // never scrolled
    m_across->setValue(0);
    m_down->setValue(0);
}

void WindowScroll::setDesign(QSize design)
{
    m_design = design;
    layOut();
}

void WindowScroll::layOut()
{
    const int thickness = m_window->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QSize size = m_window->size();
    bool across = m_design.width() > size.width();
    bool down = m_design.height() > size.height();
    // Either bar takes room from the other way.
    down = down || (across && m_design.height() > size.height() - thickness);
    across = across || (down && m_design.width() > size.width() - thickness);
    if (!m_down) {
        // Until the window is first smaller than its design, it has nothing of the bars.
        if (!across && !down)
            return;
        m_across = new QScrollBar(Qt::Horizontal, m_window);
        m_down = new QScrollBar(Qt::Vertical, m_window);
        for (QScrollBar *bar : { m_across, m_down })
            connect(bar, &QScrollBar::valueChanged, this, &WindowScroll::follow);
    }
    const QSize view(
        size.width() - (down ? thickness : 0), size.height() - (across ? thickness : 0));
    m_across->setGeometry(0, size.height() - thickness, view.width(), thickness);
    m_down->setGeometry(size.width() - thickness, 0, thickness, view.height());
    m_across->setRange(0, qMax(0, m_design.width() - view.width()));
    m_down->setRange(0, qMax(0, m_design.height() - view.height()));
    m_across->setPageStep(view.width());
    m_down->setPageStep(view.height());
    m_across->setVisible(across);
    m_down->setVisible(down);
    m_across->raise();
    m_down->raise();
    follow();
}

void WindowScroll::follow()
{
    const QPoint offset(-m_across->value(), -m_down->value());
    const QPoint by = offset - m_offset;
    if (by.isNull())
        return;
    m_offset = offset;
    for (QWidget *control : m_window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (control != m_across && control != m_down)
            control->move(control->pos() + by);
    }
    m_window->update(); // the figure along the edges, which does not move
}

void WindowScroll::bringIntoView(QWidget *control)
{
    if (!m_down || control == m_across || control == m_down)
        return;
    const QRect place(control->mapTo(m_window, QPoint(0, 0)) - m_offset, control->size());
    const int width = m_window->width() - (m_down->isHidden() ? 0 : m_down->width());
    const int height = m_window->height() - (m_across->isHidden() ? 0 : m_across->height());
    // As little as shows the whole control, or its top-left corner where it is larger.
    m_across->setValue(qMin(place.left(), qMax(place.right() + 1 - width, m_across->value())));
    m_down->setValue(qMin(place.top(), qMax(place.bottom() + 1 - height, m_down->value())));
}

} // namespace ui
