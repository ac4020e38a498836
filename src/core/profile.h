#pragma once
// INI file contents with the Windows profile-file rules: case-insensitive
// section and key, blanks around "=" ignored, other lines kept, CRLF read,
// values capped at 10240 bytes. Only the bytes; reading and writing the file
// is the caller's.
#include <optional>
#include <string>
#include <string_view>

namespace profile {

// The value of key in the first section of that name, or empty.
std::string readValue(std::string_view file, std::string_view section, std::string_view key);
// The file with key set to value; nothing for a section, key or value that
// would break the file's lines (line breaks, "]" in the section, "=" in the
// key, a key that reads as a section header, blanks around a name).
std::optional<std::string> withValue(std::string_view file, std::string_view section, std::string_view key,
                                     std::string_view value);

} // namespace profile
