#include "core/profile.h"

#include <cstddef>
#include <string>
#include <vector>

namespace profile {

namespace {

constexpr std::size_t valueCap = 10240;

// One line of the file: its text without a trailing carriage return, and the
// bytes that ended it ("\r\n", "\n", or for the last line "\r" or nothing),
// so an untouched line is written back byte for byte.
struct Line {
    std::string_view text;
    std::string_view end;
};

std::vector<Line> splitLines(std::string_view file)
{
    std::vector<Line> lines;
    while (!file.empty()) {
        const std::size_t end = file.find('\n');
        const std::size_t length = end == std::string_view::npos ? file.size() : end + 1;
        Line line{file.substr(0, length), {}};
        std::size_t text = end == std::string_view::npos ? file.size() : end;
        if (text > 0 && file[text - 1] == '\r')
            --text;
        line.end = line.text.substr(text);
        line.text = line.text.substr(0, text);
        lines.push_back(line);
        file.remove_prefix(length);
    }
    return lines;
}

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Case-insensitive for ASCII letters only; the trail byte of a double-byte
// character is never folded, so two different characters never compare equal.
bool sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[i]);
        if (x >= 0x81 && x <= 0xFE && i + 1 < a.size()) {
            if (x != y || a[i + 1] != b[i + 1])
                return false;
            ++i;
            continue;
        }
        const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
        if (lower(x) != lower(y))
            return false;
    }
    return true;
}

// The name of a section header line "[name]", or nothing for other lines.
std::optional<std::string_view> sectionName(std::string_view line)
{
    line = trimmed(line);
    if (line.empty() || line.front() != '[')
        return std::nullopt;
    const std::size_t close = line.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return trimmed(line.substr(1, close - 1));
}

struct Entry {
    std::string_view key;
    std::string_view value;
};

std::optional<Entry> entry(std::string_view line)
{
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    return Entry{trimmed(line.substr(0, equals)), trimmed(line.substr(equals + 1))};
}

// Where a key stands: the index of its line (or none) and the index of the
// line after the section's last non-blank line (where a new key goes), or
// no section at all.
struct Place {
    std::optional<std::size_t> section;
    std::optional<std::size_t> keyLine;
    std::size_t insertAt = 0;
};

Place find(const std::vector<Line>& lines, std::string_view section, std::string_view key)
{
    Place place;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto name = sectionName(lines[i].text);
        if (!place.section) {
            if (name && sameName(*name, section)) {
                place.section = i;
                place.insertAt = i + 1;
            }
            continue;
        }
        if (name) // the next section ends ours; only the first section of a name counts
            break;
        if (!trimmed(lines[i].text).empty())
            place.insertAt = i + 1;
        if (const auto e = entry(lines[i].text); e && !place.keyLine && sameName(e->key, key))
            place.keyLine = i;
    }
    return place;
}

std::string_view withoutByteOrderMark(std::string_view file)
{
    if (file.substr(0, byteOrderMark.size()) == byteOrderMark)
        file.remove_prefix(byteOrderMark.size());
    return file;
}

} // namespace

std::string readValue(std::string_view file, std::string_view section, std::string_view key)
{
    const auto lines = splitLines(withoutByteOrderMark(file));
    const Place place = find(lines, section, key);
    if (!place.keyLine)
        return {};
    std::string_view value = entry(lines[*place.keyLine].text)->value;
    // A value in matching quotes reads without them.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::string(value.substr(0, valueCap));
}

std::optional<std::string> withValue(std::string_view file, std::string_view section, std::string_view key,
                                     std::string_view value)
{
    // A line break would end the entry early and turn the rest into other
    // keys or sections, and an entry that reads as a section header would
    // start one; such names and values are refused.
    const auto breaksLine = [](std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; };
    const std::string newEntry = std::string(key).append("=").append(value);
    if (section.empty() || key.empty() || breaksLine(section) || breaksLine(key) || breaksLine(value)
        || section.find(']') != std::string_view::npos || key.find('=') != std::string_view::npos
        || trimmed(key) != key || trimmed(section) != section || sectionName(newEntry))
        return std::nullopt;

    // The byte order mark is kept in front, and the first line read without it, as reading does.
    const std::string_view old = withoutByteOrderMark(file);
    const auto lines = splitLines(old);
    const std::string_view newline = old.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
    const Place place = find(lines, section, key);

    std::string out(file.substr(0, file.size() - old.size()));
    out.reserve(file.size() + newEntry.size() + section.size() + 8);
    const auto append = [&](std::size_t i) { out.append(lines[i].text).append(lines[i].end); };
    const auto endLine = [&] {
        if (!out.empty() && out.back() != '\n')
            out += newline;
    };
    const auto appendNewEntry = [&] { out.append(newEntry).append(newline); };

    if (!place.section) {
        for (std::size_t i = 0; i < lines.size(); ++i)
            append(i);
        endLine();
        out.append("[").append(section).append("]").append(newline);
        appendNewEntry();
    } else {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (place.keyLine == i) {
                // Keeps the key's spelling and the line's own ending.
                const std::string_view end = lines[i].end.ends_with('\n') ? lines[i].end : newline;
                out.append(entry(lines[i].text)->key).append("=").append(value).append(end);
                continue;
            }
            if (!place.keyLine && place.insertAt == i) {
                endLine();
                appendNewEntry();
            }
            append(i);
        }
        if (!place.keyLine && place.insertAt == lines.size()) {
            endLine();
            appendNewEntry();
        }
    }
    return out;
}

} // namespace profile
