#pragma once
// Where the guessing game keeps its limit: "gameset203345.ini" in the run
// directory, section "set", key "guess", read and written with the profile-file
// rules. Only the guess-limit window's "保存" ever writes it.
#include <QString>
#include <string>
#include <string_view>

namespace guessing {

QString limitFile(const QString& runDirectory);
// The saved text, empty when the file or the entry is absent or unreadable.
std::string readLimit(const QString& file);
// Writes the text unchanged; false when it could not be written, and then the
// file keeps its old content.
bool saveLimit(const QString& file, std::string_view typed);

} // namespace guessing
