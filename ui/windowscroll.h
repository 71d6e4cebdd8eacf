// SPDX-FileCopyrightText: 2026 The draw team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>

class QScrollBar;
class QWidget;

namespace ui {

// Scroll bars along the right and bottom edges of a window smaller than its design, which move
// every control of the window across it, so that each can be reached by mouse, wheel and touch;
// a control that takes the keyboard focus is scrolled into view, and so is the focused control
// when the window becomes smaller. The window's own drawing, its colour figure, stays along its
// edges. A window as large as its design or larger shows it from the top-left corner as it is,
// without bars.
class WindowScroll : public QObject
{
    Q_OBJECT

public:
    // The window keeps its place and shows as much of a design of the given size as its size
    // allows, from the top-left corner, whatever size it is given later: by the program on a tiny
    // screen, by a tiling window manager or by the user.
    WindowScroll(QWidget *window, QSize design);

    // Moves the controls back to their places in the design, as they are drawn at another scale.
    void scrollHome();
    // Takes the design's size at the scale the window is now drawn at.
    void setDesign(QSize design);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Shows the bars the window's size needs, along its edges, and ranges them over the design.
    void layOut();
    // Moves the controls to where the bars say.
    void follow();
    void bringIntoView(QWidget *control);

    QWidget *m_window;
    QSize m_design;
    // Made when the window first becomes smaller than its design.
    QScrollBar *m_across = nullptr;
    QScrollBar *m_down = nullptr;
    QPoint m_offset; // where the design's top-left corner lies in the window
};

} // namespace ui
