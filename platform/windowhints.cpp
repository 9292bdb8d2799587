#include "platform/windowhints.h"

#include <QWidget>

#ifdef NUMBREL_X11
#include <QGuiApplication>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace
{

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

} // namespace

void askWindowManager(QWidget& window, bool inTaskBar)
{
    // The offscreen platform may offer the interface without a connection.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (QGuiApplication::platformName() != QLatin1StringView("xcb") || !connection)
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());

    if (!inTaskBar) {
        // Qt keeps the states found on a hidden window when it shows it.
        const std::array<xcb_atom_t, 2> states = {atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                                  atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
        xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, atom(connection, "_NET_WM_STATE"),
                            XCB_ATOM_ATOM, 32, static_cast<std::uint32_t>(states.size()),
                            states.data());
    }
    if (window.windowFlags() & Qt::FramelessWindowHint) {
        // Motif hints: decorations given, and none of them. Qt writes none
        // for a splash window, which some window managers then decorate.
        constexpr std::uint32_t decorationsGiven = 2;
        const std::array<std::uint32_t, 5> hints = {decorationsGiven, 0, 0, 0, 0};
        const xcb_atom_t motif = atom(connection, "_MOTIF_WM_HINTS");
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, motif, motif, 32,
                            static_cast<std::uint32_t>(hints.size()), hints.data());
    }
    xcb_flush(connection);
}

#else

void askWindowManager(QWidget&, bool) {}

#endif
