// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/data/data_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace shell {

QString withTrailingSeparator(const QString& folder) {
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QString programFolder() {
    return withTrailingSeparator(QCoreApplication::applicationDirPath());
}

QString resolvePath(const QString& appDir, const QString& relative) {
    QString path = appDir;
    const QStringList names = relative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < names.size(); ++i) {
        QString name = names[i];
        const QDir folder(path);
        if (!folder.exists(name)) {
            const QStringList entries = folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
            for (const QString& entry : entries) {
                if (entry.compare(name, Qt::CaseInsensitive) == 0) {
                    name = entry;
                    break;
                }
            }
        }
        path += name;
        if (i + 1 < names.size()) {
            path += QLatin1Char('/');
        }
    }
    return path;
}

bool fileReadable(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly);
}

}  // namespace shell
