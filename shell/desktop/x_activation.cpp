// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/desktop/x_activation.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>

namespace shell {

namespace {

// Waits for the server's answer. The 0 passed as only_if_exists makes the server create a name it
// does not know yet, so XCB_ATOM_NONE comes back only when the request fails.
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

// Null when Qt runs on a platform other than X, which both public functions test for first. The
// connection is Qt's own, so it must not be closed here.
xcb_connection_t* connection() {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

// A window manager is asked as a pager would ask (source 2), which it
// grants whatever the time; without one the focus is set directly.
void activate(xcb_connection_t* x, xcb_window_t id) {
    xcb_client_message_event_t ask{};
    ask.response_type = XCB_CLIENT_MESSAGE;
    ask.format = 32;
    ask.window = id;
    ask.type = atom(x, "_NET_ACTIVE_WINDOW");
    ask.data.data32[0] = 2;
    ask.data.data32[1] = XCB_CURRENT_TIME;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    // Window managers listen on the root for these two masks, so the message goes there, while
    // ask.window names the window meant.
    xcb_send_event(x, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&ask));
    // The server refuses the focus to a window that is not viewable, so callers make sure that it
    // shows first.
    xcb_set_input_focus(x, XCB_INPUT_FOCUS_PARENT, id, XCB_CURRENT_TIME);
    // No reply is awaited here, so without the flush the requests could stay in the buffer.
    xcb_flush(x);
}

// A mapped window inside an unmapped parent is not viewable either.
bool viewable(xcb_connection_t* x, xcb_window_t id) {
    xcb_get_window_attributes_reply_t* reply =
        xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, id), nullptr);
    const bool shown = reply != nullptr && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    free(reply);
    return shown;
}

// A property that is missing or of another type gives a length of 0, so the test for 4 bytes must
// come before the read.
bool ownedBy(xcb_connection_t* x, xcb_window_t id, xcb_atom_t pidAtom, uint32_t process) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        x, xcb_get_property(x, 0, id, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    const bool owned = reply != nullptr && xcb_get_property_value_length(reply) == 4 &&
                       *static_cast<const uint32_t*>(xcb_get_property_value(reply)) == process;
    free(reply);
    return owned;
}

// The process's shown window among the children of parent, and theirs (a
// window manager's frames) to the depth given.
xcb_window_t windowOf(xcb_connection_t* x, xcb_window_t parent, xcb_atom_t pidAtom,
                      uint32_t process, int depth) {
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(x, xcb_query_tree(x, parent), nullptr);
    if (tree == nullptr) {
        return XCB_WINDOW_NONE;
    }
    const xcb_window_t* children = xcb_query_tree_children(tree);
    xcb_window_t found = XCB_WINDOW_NONE;
    // Stops at the first match. A child that is owned but not viewable is still searched while
    // depth is left.
    for (int i = 0; i < xcb_query_tree_children_length(tree) && found == XCB_WINDOW_NONE; ++i) {
        if (ownedBy(x, children[i], pidAtom, process) && viewable(x, children[i])) {
            found = children[i];
        } else if (depth > 0) {
            found = windowOf(x, children[i], pidAtom, process, depth - 1);
        }
    }
    // children points into tree, so this must wait until the loop is done.
    free(tree);
    return found;
}

}  // namespace

void activateNow(QWidget& window) {
    xcb_connection_t* x = connection();
    if (x == nullptr) {
        window.activateWindow();
        return;
    }
    activate(x, static_cast<xcb_window_t>(window.winId()));
}

bool activateWindowOfProcess(qint64 process) {
    xcb_connection_t* x = connection();
    if (x == nullptr || process <= 0) {
        return false;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    // Depth 1 covers the root's children and, inside window managers' frames, their children.
    const xcb_window_t found =
        windowOf(x, root, atom(x, "_NET_WM_PID"), static_cast<uint32_t>(process), 1);
    if (found != XCB_WINDOW_NONE) {
        // Without a window manager nothing else would raise it.
        const uint32_t above = XCB_STACK_MODE_ABOVE;
        xcb_configure_window(x, found, XCB_CONFIG_WINDOW_STACK_MODE, &above);
        activate(x, found);
    }
    // True says that the window was found and asked for, not that it got the keyboard.
    return found != XCB_WINDOW_NONE;
}

}  // namespace shell
