// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <variant>

namespace shell {

// Whether a link at the name itself is taken: the game's own files never
// are (a link there is no file of the game's), a file the player names is.
enum class Links { Refuse, Follow };

// Why a file was not read.
struct ReadRefusal {
    enum class Kind { CannotOpen, IsLink, NotPlainFile, TooLong };
    Kind kind = Kind::CannotOpen;
    int error = 0;     // errno when it could not be opened or read
    qint64 limit = 0;  // for TooLong

    bool missing() const;
    // Why, in the player's language.
    QString reason() const;
};

// The whole of a plain file of at most limit bytes. The file is opened
// without waiting (a FIFO would block the open for ever) and what was
// opened is looked at, not the name, so that a device, a FIFO or a folder
// is refused whatever its name or size says; no more than limit + 1 bytes
// are ever read, so /dev/zero and a huge file alike cost nothing.
std::variant<QByteArray, ReadRefusal> readPlainFile(const QString& path, qint64 limit,
                                                    Links links = Links::Refuse);

// The most the game reads of a file of its own; anything longer is no file
// of the game's (a record of the longest match is some 100 kB).
inline constexpr qint64 kLongestDataFile = 4 * 1024 * 1024;

// The line that tells of a refused read, the file named.
QString readRefusalLine(const QString& path, const ReadRefusal& refusal);

// The reasons the reader and the writer share, in the player's language.
QString linkRefusedReason();
QString notPlainFileReason();

}  // namespace shell
