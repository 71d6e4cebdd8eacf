// SPDX-FileCopyrightText: 2026 The draw team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QWidget>

namespace ui {

// A top-level window of the program, white unless set otherwise. It closes for good, and tells
// apart becoming the program's active window from a mere return to the program: only the first
// calls onActivation(). Where its design is larger than the room its screen has for it, even at
// the smallest scale that can be read, it shows as much as fits; wherever it is smaller than its
// design, opened so or made so later, it scrolls.
class ProgramWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ProgramWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::Window);

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    virtual void onActivation() { }

private:
    static QPointer<QWidget> s_lastActive;
    bool m_fitted = false; // to its screen, and given scroll bars, at its first show
};

} // namespace ui
