// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/desktop/x_screen.h"

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <QByteArray>
#include <QtGlobal>
#include <cstdlib>
#include <memory>

namespace shell {

namespace {

// xcb's replies are malloc'ed.
template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// Takes a null reply too: unique_ptr runs no deleter on null, so callers test the result.
template <typename Reply>
Owned<Reply> own(Reply* reply) {
    return Owned<Reply>(reply, &std::free);
}

bool willRunOnX() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    // An empty QT_QPA_PLATFORM counts as unset, but WAYLAND_DISPLAY counts as soon as it is set,
    // even to nothing.
    return (platform.isEmpty() || platform.startsWith("xcb")) &&
           qgetenv("XDG_SESSION_TYPE") != "wayland" &&
           !qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

// The active monitors, named as Qt names the screens it makes of them.
std::vector<NamedScreen> randrMonitors(xcb_connection_t* x, xcb_window_t root) {
    // This reply belongs to the connection's own cache and must not be freed, so it is not passed
    // to own().
    const xcb_query_extension_reply_t* randr = xcb_get_extension_data(x, &xcb_randr_id);
    if (randr == nullptr || !randr->present) {
        return {};
    }
    const auto version = own(xcb_randr_query_version_reply(
        x, xcb_randr_query_version(x, XCB_RANDR_MAJOR_VERSION, XCB_RANDR_MINOR_VERSION), nullptr));
    // The monitor request came with RandR 1.5: a server that answers 1.4 stops here, 1.5 or 2.0
    // goes on.
    if (!version || version->major_version < 1 ||
        (version->major_version == 1 && version->minor_version < 5)) {
        return {};
    }
    // The last argument, 1, asks for active monitors only.
    const auto monitors =
        own(xcb_randr_get_monitors_reply(x, xcb_randr_get_monitors(x, root, 1), nullptr));
    if (!monitors) {
        return {};
    }
    std::vector<NamedScreen> screens;
    // The iterator points into the reply, so monitors must outlive the loop.
    for (auto it = xcb_randr_get_monitors_monitors_iterator(monitors.get()); it.rem > 0;
         xcb_randr_monitor_info_next(&it)) {
        const auto name =
            own(xcb_get_atom_name_reply(x, xcb_get_atom_name(x, it.data->name), nullptr));
        if (!name || it.data->width == 0 || it.data->height == 0) {
            continue;
        }
        // The name in the reply has no terminating null, so its length goes with it.
        screens.push_back({QString::fromUtf8(xcb_get_atom_name_name(name.get()),
                                             xcb_get_atom_name_name_length(name.get())),
                           QSize(it.data->width, it.data->height)});
    }
    return screens;
}

}  // namespace

std::optional<std::vector<NamedScreen>> screensFromX() {
    if (!willRunOnX()) {
        return std::nullopt;
    }
    int screenNumber = 0;
    // Even a failed xcb_connect returns an object that must be disconnected, so it is owned before
    // the error check.
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> x(
        xcb_connect(nullptr, &screenNumber), &xcb_disconnect);
    if (xcb_connection_has_error(x.get())) {
        return std::nullopt;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(x.get()));
    // Steps to the screen the display name picks: for ":0.1" screenNumber is 1 and the loop
    // advances once.
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i) {
        xcb_screen_next(&screens);
    }
    if (screens.rem == 0) {
        return std::nullopt;
    }
    std::vector<NamedScreen> monitors = randrMonitors(x.get(), screens.data->root);
    // Also reached when every monitor was skipped for a missing name or an empty size, so a
    // returned list has at least one entry.
    if (monitors.empty()) {
        monitors.push_back(
            {QString(), QSize(screens.data->width_in_pixels, screens.data->height_in_pixels)});
    }
    return monitors;
}

}  // namespace shell
