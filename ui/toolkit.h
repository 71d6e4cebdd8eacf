// SPDX-FileCopyrightText: 2026 The draw team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window toolkit's operations as the windows use them: fonts at the design's scale, the
// design's palette, controls made at their designed places in twips (ui/screenfit.h), and windows
// shown, activated and closed.

#include "ui/screenfit.h"

#include <QPalette>
#include <QRect>

class QIcon;
class QImage;
class QLabel;
class QPushButton;
class QTimer;
class QWidget;

namespace ui {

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
// One of the program's own PNG pictures, from its resources.
QImage ownPicture(const QString &path);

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

// Sizes a label of plain text whose lines do not wrap to its caption, as its size hint would.
void fitToCaption(QLabel *label);

// Shows the window, brings it to the front and makes it the active window.
void showActive(QWidget *window);

// Closes a window and hands the activation back to the one it came from.
void closeAndReturn(QWidget *closing, QWidget *returnTo);

} // namespace ui
