// SPDX-FileCopyrightText: 2026 The draw team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QWidget>

namespace ui {

class ScreenFit;

// A top-level window of the program, white unless set otherwise. It closes for good, and tells
// apart becoming the program's active window from a mere return to the program: only the first
// calls onActivation(). It keeps whole on a monitor, at the scale that monitor fits, and scrolls
// wherever it is smaller than its design (ScreenFit).
class ProgramWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ProgramWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::Window);

    // The scale the window is drawn at, which its ScreenFit keeps.
    qreal scale() const;

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    virtual void onActivation() { }

private:
    static QPointer<QWidget> s_lastActive;
    ScreenFit *m_fit;
    bool m_shown = false;
};

// The scale a window is drawn at: a program window's, or the design's for any other window.
qreal windowScale(const QWidget *window);

} // namespace ui
