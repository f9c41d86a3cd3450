#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace shell {

// The program's folder with exactly one trailing separator; every file of the
// game lies below it.
QString withTrailingSeparator(const QString& folder);
QString programFolder();

// The path of a file given relative to the program's folder, such as
// "Data/quellinor.cfg". Each name along the way matches an existing entry
// without regard to letter case ("DATA" finds a folder spelt "Data"); names
// that do not exist yet keep the spelling given.
QString resolvePath(const QString& appDir, const QString& relative);

// FileReadable: whether the file can be opened for reading.
bool fileReadable(const QString& path);

// The eight sounds and pieces of music, in the order start-up tests them.
QStringList mediaFiles();

// Whether every media file is readable; the test stops at the first that is
// not. The probe is fileReadable unless a test watches the order.
bool mediaComplete(const QString& appDir,
                   const std::function<bool(const QString&)>& readable = fileReadable);

}  // namespace shell
