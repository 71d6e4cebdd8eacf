// SPDX-FileCopyrightText: 2026 The draw team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/desktop.h"

#include <QGuiApplication>
#include <QProcessEnvironment>
#include <QWidget>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

using namespace Qt::StringLiterals;

namespace ui {

QString windowingPlatform(const QProcessEnvironment &environment)
{
    const auto has = [&environment](const char *name) {
        return !environment.value(QString::fromLatin1(name)).isEmpty();
    };
    if (has("QT_QPA_PLATFORM"))
        return environment.value(u"QT_QPA_PLATFORM"_s);
    if (has("DISPLAY"))
        return u"xcb"_s;
    if (has("WAYLAND_DISPLAY"))
        return u"wayland"_s;
    return {};
}

bool compositorPlacesWindows()
{
    return QGuiApplication::platformName().startsWith(u"wayland");
}

namespace {

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection,
            xcb_intern_atom(connection, false, uint16_t(std::strlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

} // namespace

void keepOffTaskbar(QWidget *window)
{
    // Qt has no flag for it: the two states go into the window's _NET_WM_STATE before it is
    // mapped, and Qt keeps them when it adds its own at the first show. The offscreen platform
    // offers the X11 interface too, without a connection.
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != u"xcb" || !x11 || !x11->connection())
        return;
    xcb_connection_t *connection = x11->connection();
    const xcb_atom_t states[] = { atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
        atom(connection, "_NET_WM_STATE_SKIP_PAGER") };
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, xcb_window_t(window->winId()),
        atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 2, states);
}

} // namespace ui
