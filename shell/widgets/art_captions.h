// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

namespace shell {

// The words drawn in the artwork, in the player's language. A picture with
// words holds them twice, as a soft shadow (the text with the id
// "caption-shadow") and above it the caption itself ("caption"), whose
// runs of words may take colours of their own (tspans); a rectangle drawn with
// nothing ("caption-room") marks how wide the caption may grow. The words
// are translated in the context "shell::Artwork", from the English the
// artwork shows.

// The artwork of the given name as SVG, with the caption in the player's
// language; one that would be wider than its room is set smaller, about the
// same middle. Without a translation the bytes are the artwork's own.
QByteArray captionedArt(const QString& art);

// The words the artwork of that name shows, in the player's language, as a
// screen reader should say them; nothing for artwork without words.
QString captionWords(const QString& art);

}  // namespace shell
