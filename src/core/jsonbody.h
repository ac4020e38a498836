#pragma once
// Reads the body of a control request: one JSON object whose values are
// strings, numbers, true, false or null. Nothing nests, so nothing recurses
// and no input can make the reader go deep. Strings come out as UTF-8.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace json {

struct Value {
    enum class Kind { String, Number, True, False, Null };
    Kind kind = Kind::Null;
    std::string text; // a string's contents, or a number as written
};

struct Object {
    std::vector<std::pair<std::string, Value>> fields; // in the order read, names unique

    const Value* find(std::string_view name) const;
};

struct Reading {
    std::optional<Object> object;
    std::string error; // why it is no such object; empty when it is
};

// Refuses anything but a well-formed object (RFC 8259) of such values:
// nested objects and arrays, a repeated name, invalid UTF-8, a lone
// surrogate escape, or anything after the object.
Reading readObject(std::string_view body);

// text as a JSON string, quotes included; text is UTF-8.
std::string quoted(std::string_view text);

} // namespace json
