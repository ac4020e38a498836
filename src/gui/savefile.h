#pragma once
// Replacing a file whole: the content goes to a temporary file beside it,
// renamed over the old one only once everything was written, so a failed or
// interrupted write never leaves half a file.
#include <QIODevice>
#include <QString>

#include <functional>

namespace gui {

enum class DirectWrite {
    Never,
    // Only the theming engine's file: where the folder forbids new files but
    // the old file may be written, it is overwritten in place.
    WhenFolderForbidsNewFiles,
};

// write puts the content into the device and returns false to give up.
// False when the file could not be written; the old file is then untouched
// (unless written in place).
bool saveFile(const QString& path, const std::function<bool(QIODevice&)>& write,
              DirectWrite direct = DirectWrite::Never);

} // namespace gui
