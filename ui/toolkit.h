// SPDX-FileCopyrightText: 2026 The draw team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window toolkit's operations as the windows use them: twips and fonts at the scale that fits
// the screen, the design's palette, controls made at their designed places, and windows placed
// whole on the screen, shown, activated and closed.

#include <QMargins>
#include <QPalette>
#include <QRect>
#include <QtMath>

class QIcon;
class QLabel;
class QPushButton;
class QTimer;
class QWidget;

namespace ui {

// The scale the whole design is drawn at, its places, sizes, fonts and the figure's pen alike:
// chosen once, as the first window is made, from the available area of the screen the program
// opens on (fitScale()), and the same for every window.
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

// The room a window's client area has on the available area of its screen, its frame left out.
QRect roomOnScreen(const QWidget *window);

// A place moved the least that brings it whole into the room; one larger than the room keeps its
// top-left corner on it.
QRect movedInto(QRect place, QRect room);

// Places a window's client area at the given place, moved the least that keeps the window, its
// frame included, whole on the available area of its screen.
void placeOnScreen(QWidget *window, QRect place);

// The colours the windows were designed in, on any desktop and under any colour scheme: black ink
// on white paper, for the windows and for every box, list, text box and button on them, with a
// light grey button face, and white text on a dark blue highlight. Black on white also loses
// nothing under a high-contrast scheme.
QPalette designPalette();

// Gives the application the design's look, for good: the program's own widget style, whatever the
// desktop asks for, and the design's palette, set by the style, so that every control shares it,
// and set again when the desktop sets a palette of its own. Called before the first window fills
// in.
void useDesignLook();

// A font by its designed family ("MS Sans Serif" or "Arial"), points and weight, drawn in the
// metric twin of both that the program carries: Liberation Sans.
QFont designFont(const QString &family, qreal points, bool bold = false);

// Sets the colour a widget fills its background with; its controls keep their own colours. The
// program's windows are white already, and its controls are drawn for white.
void setBackground(QWidget *widget, QPalette::ColorRole role, const QColor &colour);

// The program's icon: the globe, showing the Americas.
QIcon globeIcon();

// The credit line every window carries at the foot.
QString creditText();

// A transparent label at a place in twips, sized to its caption, beneath the other controls.
QLabel *addLabel(QWidget *parent, const QString &name, const QString &caption, int left, int top,
    const QFont &font);

// A transparent label of a fixed place and size, its text from the top-left corner, beneath the
// other controls.
QLabel *addLabel(
    QWidget *parent, const QString &name, const QString &caption, QRect place, const QFont &font);

// A push button of a fixed place and size, captioned in the buttons' bold 12 points.
QPushButton *addButton(QWidget *parent, const QString &name, const QString &caption, QRect place);

// A timer that runs from now on, ticking every intervalMs.
QTimer *addTimer(QObject *parent, const QString &name, int intervalMs);

// Replaces a label's caption and sizes the label to it again.
void setCaption(QLabel *label, const QString &caption);

// Shows the window, brings it to the front and makes it the active window.
void showActive(QWidget *window);

// Closes a window and hands the activation back to the one it came from.
void closeAndReturn(QWidget *closing, QWidget *returnTo);

} // namespace ui
