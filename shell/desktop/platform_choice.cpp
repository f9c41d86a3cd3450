// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/desktop/platform_choice.h"

#include <QDir>
#include <QLibraryInfo>

namespace shell {

// Settles from its arguments alone whether Qt must be asked for X, while the plugin check reads
// Qt's plugin directory on disk.
QByteArray platformToAsk(const QByteArray& chosenPlatform, const QByteArray& sessionType,
                         bool waylandInstalled) {
    if (chosenPlatform.isEmpty() && sessionType == "wayland" && !waylandInstalled) {
        return QByteArrayLiteral("xcb");
    }
    return {};
}

bool waylandPlatformInstalled() {
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                         QStringLiteral("/platforms"));
    // A missing directory lists nothing, so it counts as not installed.
    return !platforms.entryList({QStringLiteral("libqwayland-*")}, QDir::Files).isEmpty();
}

}  // namespace shell
