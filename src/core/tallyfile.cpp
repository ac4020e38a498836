/*
 * Writes and reads the tally file. encode appends the fixed lines and the length-prefixed fields,
 * then a CRC-32 line over all earlier bytes. decode checks the first line and the version before
 * the checksum, so a newer file is recognised without trusting its layout. It then verifies the
 * checksum and parses the rest, and any mismatch gives Damaged.
 */
#include "core/tallyfile.h"

#include "core/crc32.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>

namespace tallyfile {

namespace {

constexpr std::string_view magic = "VORLIX TALLY\n";
constexpr std::string_view versionWord = "version ";
constexpr std::string_view checksumWord = "crc32 ";
// More fields than this is not a tally.
constexpr std::size_t maxFields = 64;

std::uint32_t crc32(std::string_view bytes)
{
    return checksum::crc32(bytes.data(), bytes.size());
}

std::string hex(std::uint32_t value)
{
    char digits[9];
    // Eight lowercase hex digits and the terminator fill the nine bytes exactly, e.g. 0x1a2b gives
    // "00001a2b".
    std::snprintf(digits, sizeof digits, "%08x", value);
    return digits;
}

// Reads "<word><decimal>\n" at the front of rest and moves past it.
bool readNumberLine(std::string_view& rest, std::string_view word, std::size_t& number)
{
    if (rest.substr(0, word.size()) != word)
        return false;
    rest.remove_prefix(word.size());
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    // The number needs at least one digit and a newline right after it: "version 1\n" passes,
    // while "version \n", "version 1x\n" and a value too large for size_t fail.
    if (error != std::errc() || end == rest.data() || end == rest.data() + rest.size() || *end != '\n')
        return false;
    rest.remove_prefix(std::size_t(end - rest.data()) + 1);
    return true;
}

} // namespace

std::string encode(const Saved& saved)
{
    std::string out(magic);
    out += versionWord;
    out += std::to_string(version) + "\n";
    out += "closed " + std::string(saved.closed ? "1" : "0") + "\n";
    out += "fields " + std::to_string(saved.fields.size()) + "\n";
    for (const std::string& field : saved.fields) {
        out += std::to_string(field.size()) + ":";
        out += field;
        out += "\n";
    }
    out += std::string(checksumWord) + hex(crc32(out)) + "\n";
    return out;
}

Decoded decode(std::string_view bytes)
{
    const Decoded damaged;
    std::string_view rest = bytes;
    if (rest.substr(0, magic.size()) != magic)
        return damaged;
    rest.remove_prefix(magic.size());
    std::size_t fileVersion = 0;
    if (!readNumberLine(rest, versionWord, fileVersion) || fileVersion == 0)
        return damaged;
    // Checked before the checksum, because a later format may change everything after the version
    // line.
    if (fileVersion > std::size_t(version))
        return {Outcome::Newer, {}};

    // The checksum line ends the file and covers everything before it.
    const std::size_t checksumLength = checksumWord.size() + 8 + 1;
    // "crc32 " (6 bytes), 8 hex digits and the newline make the last 15 bytes.
    if (bytes.size() < checksumLength || bytes.back() != '\n')
        return damaged;
    const std::string_view body = bytes.substr(0, bytes.size() - checksumLength);
    const std::string_view checksum = bytes.substr(body.size());
    if (checksum != std::string(checksumWord) + hex(crc32(body)) + "\n")
        return damaged;
    // These are the bytes taken by the magic and version lines; if they reach into the checksum
    // line, nothing is left for the other lines.
    const std::size_t headLength = bytes.size() - rest.size();
    if (headLength > body.size())
        return damaged;
    rest = body.substr(headLength);

    Decoded decoded{Outcome::Read, {}};
    std::size_t closed = 0;
    std::size_t count = 0;
    if (!readNumberLine(rest, "closed ", closed) || closed > 1 || !readNumberLine(rest, "fields ", count)
        || count > maxFields)
        return damaged;
    decoded.saved.closed = closed == 1;
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t length = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), length);
        // Each field is "<length>:<bytes>\n", e.g. "5:hello\n"; only the length bounds the bytes,
        // so they may hold newlines.
        if (error != std::errc() || end == rest.data() || end == rest.data() + rest.size() || *end != ':')
            return damaged;
        rest.remove_prefix(std::size_t(end - rest.data()) + 1);
        if (rest.size() < length + 1 || rest[length] != '\n')
            return damaged;
        decoded.saved.fields.emplace_back(rest.substr(0, length));
        rest.remove_prefix(length + 1);
    }
    // Any bytes between the last field and the checksum line mean the file is not as encode writes
    // it.
    if (!rest.empty())
        return damaged;
    return decoded;
}

} // namespace tallyfile
