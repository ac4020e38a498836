#pragma once
// Where the guessing game keeps its limit: "gameset203345.ini", section "set",
// key "guess", read and written with the profile-file rules. Only the
// guess-limit window's "保存" ever writes it.
#include <QString>
#include <string>
#include <string_view>

namespace guessing {

QString limitFile(const QString& folder);
// The saved text, empty when the file or the entry is absent or unreadable.
std::string readLimit(const QString& file);
// Writes the text unchanged; false when it could not be written, and then the
// file keeps its old content.
bool saveLimit(const QString& file, std::string_view typed);

// The file beside the program, as ever, where there is one or the program's
// folder takes a new one; otherwise (an installed program, a folder that
// cannot be written) the one in the user's configuration folder. Asked anew
// at every read and save.
class LimitFile {
public:
    // runIsSystemFolder: the run folder is the system's, never written.
    LimitFile(QString runDirectory, QString configDirectory, bool runIsSystemFolder);

    // The file the limit is read from now.
    QString path() const;
    std::string read() const;
    // False when it could not be written; the limit then stays as it was.
    bool save(std::string_view typed) const;

private:
    QString besideProgram_;
    QString inConfig_;
    bool runIsSystemFolder_;
};

} // namespace guessing
