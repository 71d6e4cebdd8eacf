// SPDX-FileCopyrightText: 2026 The draw team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/programwindow.h"

#include "ui/toolkit.h"
#include "ui/windowscroll.h"

#include <QEvent>

using namespace Qt::StringLiterals;

namespace ui {

QPointer<QWidget> ProgramWindow::s_lastActive;

ProgramWindow::ProgramWindow(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    useDesignLook();
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(designFont(u"MS Sans Serif"_s, 8.25));
}

bool ProgramWindow::event(QEvent *event)
{
    // The platform also activates a window when the user returns from another program; that
    // leaves the program's last active window unchanged and is no activation of ours.
    if (event->type() == QEvent::WindowActivate && s_lastActive != this) {
        s_lastActive = this;
        onActivation();
    }
    return QWidget::event(event);
}

void ProgramWindow::showEvent(QShowEvent *event)
{
    // Before the window first appears, when its design is complete.
    if (!m_fitted) {
        m_fitted = true;
        const QSize design = size();
        const QSize fitting = design.boundedTo(roomOnScreen(this).size());
        if (fitting != design) {
            // A window of fixed size stays fixed, at the size that fits.
            if (minimumSize() == maximumSize())
                setFixedSize(fitting);
            // A window given a place keeps it as far as it can; the others are placed by the
            // window manager.
            if (testAttribute(Qt::WA_Moved))
                placeOnScreen(this, QRect(geometry().topLeft(), fitting));
            else
                resize(fitting);
        }
        // Whatever size the screen, a tiling window manager or the user gives it from now on.
        new WindowScroll(this, design);
    }
    QWidget::showEvent(event);
}

} // namespace ui
