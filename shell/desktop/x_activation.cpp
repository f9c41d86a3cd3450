// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/desktop/x_activation.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>

namespace shell {

namespace {

xcb_atom_t atom(xcb_connection_t* x, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(x, 0, static_cast<uint16_t>(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(x, cookie, nullptr);
    xcb_atom_t found = XCB_ATOM_NONE;
    if (reply != nullptr) {
        found = reply->atom;
    }
    free(reply);
    return found;
}

}  // namespace

void activateNow(QWidget& window) {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* x = x11 != nullptr ? x11->connection() : nullptr;
    if (x == nullptr) {
        window.activateWindow();
        return;
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    // A window manager is asked as a pager would ask (source 2), which it
    // grants whatever the time; without one the focus is set directly.
    xcb_client_message_event_t ask{};
    ask.response_type = XCB_CLIENT_MESSAGE;
    ask.format = 32;
    ask.window = id;
    ask.type = atom(x, "_NET_ACTIVE_WINDOW");
    ask.data.data32[0] = 2;
    ask.data.data32[1] = XCB_CURRENT_TIME;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    xcb_send_event(x, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&ask));
    xcb_set_input_focus(x, XCB_INPUT_FOCUS_PARENT, id, XCB_CURRENT_TIME);
    xcb_flush(x);
}

}  // namespace shell
