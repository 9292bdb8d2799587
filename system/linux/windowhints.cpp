// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowhints.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

// On any other platform than X11 (Wayland, offscreen) askWindowManager()
// returns at once.

namespace
{

bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1StringView("wayland"));
}

// The atoms for the names, asked for together: one wait for the server
// rather than one per name, which tells on a remote display.
template <std::size_t N>
std::array<xcb_atom_t, N> atoms(xcb_connection_t* connection,
                                const std::array<const char*, N>& names)
{
    std::array<xcb_intern_atom_cookie_t, N> cookies{};
    for (std::size_t i = 0; i < N; ++i)
        cookies[i] = xcb_intern_atom(connection, 0,
                                     static_cast<std::uint16_t>(std::strlen(names[i])), names[i]);
    std::array<xcb_atom_t, N> found{};
    for (std::size_t i = 0; i < N; ++i) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookies[i], nullptr);
        found[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
    }
    return found;
}

} // namespace

Qt::WindowFlags systemWindowFlags(Qt::WindowFlags design)
{
    return design;
}

void askWindowManager(QWidget& window, bool inTaskBar)
{
    // The offscreen platform may offer the interface without a connection.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (QGuiApplication::platformName() != QLatin1StringView("xcb") || !connection)
        return;
    const bool frameless = window.windowFlags() & Qt::FramelessWindowHint;
    if (inTaskBar && !frameless)
        return; // Qt's own hints say all there is to say
    const auto id = static_cast<xcb_window_t>(window.winId());
    const auto [skipTaskbar, skipPager, state, motif] =
        atoms<4>(connection, {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER",
                              "_NET_WM_STATE", "_MOTIF_WM_HINTS"});

    if (!inTaskBar) {
        // Qt keeps the states found on a hidden window when it shows it.
        const std::array<xcb_atom_t, 2> states = {skipTaskbar, skipPager};
        xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32,
                            static_cast<std::uint32_t>(states.size()), states.data());
    }
    if (frameless) {
        // Motif hints: decorations given, and none of them. Qt writes none
        // for a splash window, which some window managers then decorate.
        constexpr std::uint32_t decorationsGiven = 2;
        const std::array<std::uint32_t, 5> hints = {decorationsGiven, 0, 0, 0, 0};
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, motif, motif, 32,
                            static_cast<std::uint32_t>(hints.size()), hints.data());
    }
    xcb_flush(connection);
}

bool ownersKeepWindowsOver()
{
    return onWayland();
}
