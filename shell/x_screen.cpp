// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/x_screen.h"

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

// Finds the primary screen's size over a short-lived xcb connection of its own. The environment is
// checked first, then the default X screen is located, and its root window is the starting point
// for the RandR queries. Each query waits for its reply at once, and own() ties that reply to
// std::free, so every early return releases it. A failed query yields a null reply, which tests
// false, and the search moves on to its next source.
template <typename Reply>
Owned<Reply> own(Reply* reply) {
    return Owned<Reply>(reply, &std::free);
}

// All three conditions must hold. An unset or empty platform counts as X, and the prefix test also
// accepts "xcb" followed by options. WAYLAND_DISPLAY counts as soon as it is set, even to an empty
// value.
bool willRunOnX() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    return (platform.isEmpty() || platform.startsWith("xcb")) &&
           qgetenv("XDG_SESSION_TYPE") != "wayland" &&
           !qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

// The size of the CRTC that shows an output, if it is lit.
std::optional<QSize> outputSize(xcb_connection_t* x, xcb_randr_output_t output) {
    const auto info = own(xcb_randr_get_output_info_reply(
        x, xcb_randr_get_output_info(x, output, XCB_CURRENT_TIME), nullptr));
    // An output without a CRTC shows no picture, so it has no size to report.
    if (!info || info->crtc == XCB_NONE) {
        return std::nullopt;
    }
    const auto crtc = own(xcb_randr_get_crtc_info_reply(
        x, xcb_randr_get_crtc_info(x, info->crtc, XCB_CURRENT_TIME), nullptr));
    if (!crtc || crtc->width == 0 || crtc->height == 0) {
        return std::nullopt;
    }
    return QSize(crtc->width, crtc->height);
}

std::optional<QSize> randrScreenSize(xcb_connection_t* x, xcb_window_t root) {
    // xcb caches this reply and keeps ownership, so it must not go through own(). Presence is
    // checked before any RandR request, because sending one to a server without the extension puts
    // the connection into an error state.
    const xcb_query_extension_reply_t* randr = xcb_get_extension_data(x, &xcb_randr_id);
    if (randr == nullptr || !randr->present) {
        return std::nullopt;
    }
    const auto primary =
        own(xcb_randr_get_output_primary_reply(x, xcb_randr_get_output_primary(x, root), nullptr));
    // A missing reply, no primary output, or a primary that is not lit all fall through to the
    // list below.
    if (primary && primary->output != XCB_NONE) {
        if (const auto size = outputSize(x, primary->output)) {
            return size;
        }
    }
    const auto resources = own(xcb_randr_get_screen_resources_current_reply(
        x, xcb_randr_get_screen_resources_current(x, root), nullptr));
    if (!resources) {
        return std::nullopt;
    }
    // The array lies inside the resources reply, which must therefore live until the loop ends.
    const xcb_randr_output_t* outputs =
        xcb_randr_get_screen_resources_current_outputs(resources.get());
    const int count = xcb_randr_get_screen_resources_current_outputs_length(resources.get());
    for (int i = 0; i < count; ++i) {
        if (const auto size = outputSize(x, outputs[i])) {
            return size;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<QSize> primaryScreenSizeFromX() {
    if (!willRunOnX()) {
        return std::nullopt;
    }
    int screenNumber = 0;
    // xcb_connect returns a connection object even on failure, and that too must be disconnected,
    // so it is owned before the error check.
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> x(
        xcb_connect(nullptr, &screenNumber), &xcb_disconnect);
    if (xcb_connection_has_error(x.get())) {
        return std::nullopt;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(x.get()));
    // The number comes from the display name: ":0.1" gives 1 and takes one step. The rem test
    // stops the walk at the last screen.
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i) {
        xcb_screen_next(&screens);
    }
    if (screens.rem == 0) {
        return std::nullopt;
    }
    if (const auto size = randrScreenSize(x.get(), screens.data->root)) {
        return size;
    }
    // This covers the whole X screen: two 1920x1080 monitors side by side would give 3840x1080.
    return QSize(screens.data->width_in_pixels, screens.data->height_in_pixels);
}

}  // namespace shell
