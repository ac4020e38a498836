#pragma once
// INI files with the Windows profile-file rules (core/profile.h). A file that
// cannot be read reads as empty and is never replaced; writes are atomic.
#include <QString>
#include <string>
#include <string_view>

namespace gui {

std::string readIni(const QString& file, std::string_view section, std::string_view key);
bool writeIni(const QString& file, std::string_view section, std::string_view key, std::string_view value);

} // namespace gui
