// SPDX-FileCopyrightText: 2026 The draw team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QProcessEnvironment;
class QString;
class QWidget;

namespace ui {

// The windowing platform to run on, from the session's environment: the user's own choice
// (QT_QPA_PLATFORM) first; else X11 wherever the session offers it, through XWayland too, since
// only there do the windows take their designed places and come forward when the program asks;
// else Wayland; empty, Qt's own default, when there is no display at all.
QString windowingPlatform(const QProcessEnvironment &environment);

// Whether the desktop's compositor, not the program, chooses where a window goes and on which
// monitor: under Wayland.
bool compositorPlacesWindows();

// Keeps a window off the taskbar and the pager; to be called before its first show. Only X11
// offers it; elsewhere it does nothing.
void keepOffTaskbar(QWidget *window);

} // namespace ui
