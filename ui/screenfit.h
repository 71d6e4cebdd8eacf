// SPDX-FileCopyrightText: 2026 The draw team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where the program's windows go and how large they are drawn: the monitor they open on, the
// scale of the design, their places on that monitor, and what they do when a monitor changes size
// or orientation, or goes away.

#include <QFont>
#include <QList>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QtMath>

class QScreen;
class QWidget;

namespace ui {

class WindowScroll;

// The monitor every window of the program opens on: the primary, where the desktop names one.
// Under a Wayland compositor, which chooses the monitor itself, the one it names first.
QScreen *designScreen();

// The scale the windows are made at, their places, sizes, fonts and the figure's pen alike:
// chosen once, as the first window is made, from the available area of the design monitor
// (fitScale()). A window shown on a monitor that fits another scale is drawn at that one
// (ScreenFit).
qreal designScale();

// The scale at which the largest window of the design, the main window, fits an available area
// of the given size, a window manager's frame around it: 1 wherever it fits as designed; else the
// largest that fits, though never below legibleScale: a window still too large for its screen
// there shows part of its design, and scrolls.
qreal fitScale(QSize available);

// Below this the smallest captions, of 8.25 points, drawn some 7 pixels high, can hardly be read,
// and the longer ones outgrow their places.
constexpr qreal legibleScale = 0.64;

// The room a window manager's frame takes around a window, at most, as far as placing a window
// goes: a title bar up to 40 pixels high, borders up to 8 (openbox draws a handle of 5 at the
// bottom).
constexpr QMargins frameAllowance(8, 40, 8, 8);

// Window geometry is designed in twips: 1/1440 inch, 15 to a device-independent pixel at the
// design's own scale.
inline int twips(int value)
{
    return qRound(value * designScale() / 15.0);
}

inline QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

// A font's size in points such that it is drawn as many pixels high as the given points are at
// 96 dots per inch and the design's scale, whatever the desktop's dots per inch, also where Qt
// does not scale for them.
qreal designPoints(qreal points);

// The room a window's client area has on the available area of a screen, its frame left out.
QRect roomOnScreen(const QWidget *window, const QScreen *screen);

// A place moved the least that brings it whole into the room; one larger than the room keeps its
// top-left corner on it.
QRect movedInto(QRect place, QRect room);

// Places a window's client area at the given place, taken from the design monitor's top-left
// corner, moved the least that keeps the window, its frame included, whole on that monitor's
// available area.
void placeOnScreen(QWidget *window, QRect place);

// Centres a window of the given size on the design monitor's available area.
void centreOnScreen(QWidget *window, QSize size);

// Keeps a window whole on a monitor, at the scale that monitor fits: fitted as it is first shown,
// and again whenever a monitor changes size or orientation, or goes away, or, under a Wayland
// compositor, the window comes onto another monitor. A window whose scale changes has its controls
// and their fonts drawn at the new one, in their designed places; a window larger than its room
// keeps its top-left corner there, and scrolls. The scale grows back, up to the design's own,
// when the monitor grows again.
class ScreenFit : public QObject
{
    Q_OBJECT

public:
    explicit ScreenFit(QWidget *window);

    // The scale the window is drawn at.
    qreal scale() const { return m_scale; }

    // Fits the window to the monitor it is on: at the scale that monitor fits, sized to the design
    // where it was, moved the least that brings it whole into the monitor's room. On the first
    // show, before the window appears, a window that the window manager places is not moved.
    void fit();

private:
    // A control as made, at the design's scale.
    struct Original
    {
        QPointer<QWidget> control;
        QRect geometry;
        qreal points; // of a font set on the control itself; else 0
        bool sizedToCaption; // a label as large as its caption, which it stays at any scale
    };

    void watch(QScreen *screen);
    // Remembers the controls of the design a widget holds, as made.
    void remember(QWidget *parent);
    void rescale(qreal scale);
    // A size at the design's scale, at the window's.
    QSize scaled(QSize size) const;

    QWidget *m_window;
    WindowScroll *m_scroll = nullptr; // from the first show
    qreal m_scale;
    bool m_shown = false;
    QSize m_design; // the window's client area as made, at the design's scale
    QList<Original> m_originals; // the window's font and its controls, taken at the first rescale
    QTimer m_refit; // gathers the signals of one change of the monitors into one fit
};

} // namespace ui
