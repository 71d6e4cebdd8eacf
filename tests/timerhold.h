// SPDX-FileCopyrightText: 2026 The draw team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QEvent>
#include <QObject>
#include <QTimer>

// Keeps every QTimer of the program from ticking by itself: the timers stay running with their
// intervals, and only a tick by hand moves a window on, however slow the run. The window tests
// and the screenshot tool install it on the application.
class TimerHold : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        return event->type() == QEvent::Timer && qobject_cast<QTimer *>(watched);
    }
};
