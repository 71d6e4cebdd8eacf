// SPDX-FileCopyrightText: 2026 The draw team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QTimer;
class QWidget;

namespace ui {

class Clock;

// A timer whose ticks change only what its window shows. It stands still while the window cannot
// be seen: hidden, minimized, or unmapped by the window manager, as on another desktop. When the
// window can be seen again, or becomes the active window, the intervals missed meanwhile pass at
// once, before the window paints; then the ticks go on at the times they kept before the stop.
class SightTimer : public QObject
{
    Q_OBJECT

public:
    // A timer of the given name, ticking every intervalMs from now on.
    SightTimer(QWidget *window, const QString &name, int intervalMs, const Clock &clock);

    // Stops for good, whether the window can be seen or not.
    void stop();

Q_SIGNALS:
    // One interval at a tick, or every interval missed while the window could not be seen.
    void elapsed(qint64 intervals);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class State { Ticking, Paused, Stopped };

    bool windowCanBeSeen() const;
    void tick();
    void pause();
    void catchUp(qint64 nowMs);
    void resumeIfSeen();

    QWidget *m_window;
    QTimer *m_timer;
    const Clock &m_clock;
    const int m_intervalMs;
    qint64 m_lastTickMs; // when the last tick came, or when the last one missed was due
    State m_state = State::Ticking;
    bool m_backOnSchedule = false; // the first interval after a pause ends when a tick was due
};

} // namespace ui
