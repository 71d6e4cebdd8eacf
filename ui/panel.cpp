#include "ui/panel.h"

#include <QChildEvent>
#include <QMouseEvent>

namespace ui {

void Panel::childEvent(QChildEvent *event)
{
    // A click that a control leaves unhandled would otherwise reach the panel.
    if (event->polished())
        static_cast<QWidget *>(event->child())->setAttribute(Qt::WA_NoMousePropagation);
    QFrame::childEvent(event);
}

void Panel::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void Panel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

} // namespace ui
