// SPDX-FileCopyrightText: 2026 The draw team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/sighttimer.h"

#include "ui/clock.h"
#include "ui/toolkit.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace ui {

SightTimer::SightTimer(QWidget *window, const QString &name, int intervalMs, const Clock &clock)
    : QObject(window)
    , m_window(window)
    , m_timer(addTimer(this, name, intervalMs))
    , m_clock(clock)
    , m_intervalMs(intervalMs)
    , m_lastTickMs(clock.nowMs())
{
    connect(m_timer, &QTimer::timeout, this, &SightTimer::tick);
    window->installEventFilter(this);
}

void SightTimer::stop()
{
    m_timer->stop();
    m_state = State::Stopped;
}

bool SightTimer::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
        // The platform's window exists from the first show on, and its exposure tells what the
        // window manager does with it.
        m_window->windowHandle()->installEventFilter(this);
        resumeIfSeen();
        break;
    case QEvent::Hide: // minimizing sends one too
        pause();
        break;
    case QEvent::WindowStateChange:
        // A window the window manager restores is shown before it stops being minimized, and
        // may have been exposed already: mutter, from 48 on, maps every new window as minimized
        // and says otherwise only once it is on screen. The window can be seen from then on.
        resumeIfSeen();
        break;
    case QEvent::Expose:
        if (m_window->windowHandle()->isExposed())
            resumeIfSeen();
        else
            pause();
        break;
    case QEvent::WindowActivate:
        // Seen here before the window handles it, so that its activation acts on the state it
        // would have had the timer never stopped.
        if (m_state == State::Paused)
            catchUp(m_clock.nowMs());
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool SightTimer::windowCanBeSeen() const
{
    const QWindow *handle = m_window->windowHandle();
    return m_window->isVisible() && !m_window->isMinimized() && handle && handle->isExposed();
}

void SightTimer::tick()
{
    m_lastTickMs = m_clock.nowMs();
    if (m_backOnSchedule) {
        m_backOnSchedule = false;
        m_timer->setInterval(m_intervalMs);
    }
    Q_EMIT elapsed(1);
}

void SightTimer::pause()
{
    if (m_state != State::Ticking)
        return;
    m_timer->stop();
    m_state = State::Paused;
}

void SightTimer::catchUp(qint64 nowMs)
{
    const qint64 missed = (nowMs - m_lastTickMs) / m_intervalMs;
    if (missed == 0)
        return;
    m_lastTickMs += missed * m_intervalMs;
    Q_EMIT elapsed(missed);
}

void SightTimer::resumeIfSeen()
{
    if (m_state != State::Paused || !windowCanBeSeen())
        return;
    const qint64 nowMs = m_clock.nowMs();
    catchUp(nowMs);
    m_state = State::Ticking;
    m_backOnSchedule = true;
    m_timer->start(int(m_lastTickMs + m_intervalMs - nowMs));
}

} // namespace ui
