// SPDX-FileCopyrightText: 2026 The draw team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/programwindow.h"

#include "ui/screenfit.h"
#include "ui/toolkit.h"

#include <QEvent>

using namespace Qt::StringLiterals;

namespace ui {

QPointer<QWidget> ProgramWindow::s_lastActive;

ProgramWindow::ProgramWindow(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_fit(new ScreenFit(this))
{
    useDesignLook();
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(designFont(u"MS Sans Serif"_s, 8.25));
}

qreal ProgramWindow::scale() const
{
    return m_fit->scale();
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
    if (!m_shown) {
        m_shown = true;
        m_fit->fit();
    }
    QWidget::showEvent(event);
}

qreal windowScale(const QWidget *window)
{
    const auto *programWindow = qobject_cast<const ProgramWindow *>(window);
    return programWindow ? programWindow->scale() : designScale();
}

} // namespace ui
