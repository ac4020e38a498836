/*
 * Reads a request body that must be one flat JSON object into its fields, in the order given, and
 * writes JSON string literals. A Reader walks the text once with a cursor. Each helper either
 * moves past what it accepts, or stores the reason in error_ and returns false. read turns the
 * first failure into a Reading with no object. Strings come out as UTF-8 with their escapes
 * resolved, while numbers keep their text as written.
 */
#include "core/jsonbody.h"

#include <algorithm>
#include <cstdint>

namespace json {

// A linear search that returns the first field with the name. read refuses repeated names, so an
// object it builds has at most one.
const Value* Object::find(std::string_view name) const
{
    const auto found = std::find_if(fields.begin(), fields.end(), [&](const auto& field) { return field.first == name; });
    return found == fields.end() ? nullptr : &found->second;
}

namespace {

class Reader {
public:
    explicit Reader(std::string_view input) : in_(input) {}

    // An empty or blank body fails at the first brace test, and "{}" gives an object with no
    // fields. Only space, tab, LF and CR count as blanks.
    Reading read()
    {
        Object object;
        skipBlanks();
        if (!take('{'))
            return fail("the body is not a JSON object");
        skipBlanks();
        if (!take('}')) {
            while (true) {
                skipBlanks();
                std::string name;
                // A name that does not start with a quote gets the general message. One that
                // starts with a quote but is malformed keeps readString's more exact reason.
                if (!peekIs('"') || !readString(name))
                    return fail(error_.empty() ? "a field name is not a JSON string" : error_);
                // The check comes before the value is read, so {"a":1,"a":2} fails on the second
                // name.
                if (object.find(name))
                    return fail("the field \"" + name + "\" is given twice");
                skipBlanks();
                if (!take(':'))
                    return fail("a ':' is missing after a field name");
                skipBlanks();
                Value value;
                if (!readValue(value))
                    return fail(error_);
                object.fields.emplace_back(std::move(name), std::move(value));
                skipBlanks();
                if (take('}'))
                    break;
                if (!take(','))
                    return fail("a ',' or '}' is missing after a value");
            }
        }
        skipBlanks();
        // Any byte after the closing brace that is not a blank, such as a second object, is
        // refused.
        if (at_ != in_.size())
            return fail("there is more after the JSON object");
        return {std::move(object), {}};
    }

private:
    Reading fail(std::string why) { return {std::nullopt, std::move(why)}; }

    bool peekIs(char c) const { return at_ < in_.size() && in_[at_] == c; }

    bool take(char c)
    {
        if (!peekIs(c))
            return false;
        ++at_;
        return true;
    }

    bool take(std::string_view word)
    {
        // Compares the next word.size() bytes, and substr stops at the end of the input, so a
        // short tail just fails to match.
        if (in_.substr(at_, word.size()) != word)
            return false;
        at_ += word.size();
        return true;
    }

    void skipBlanks()
    {
        while (at_ < in_.size() && (in_[at_] == ' ' || in_[at_] == '\t' || in_[at_] == '\n' || in_[at_] == '\r'))
            ++at_;
    }

    bool refuse(std::string why)
    {
        error_ = std::move(why);
        return false;
    }

    // The first byte picks the kind. A quote means a string, a brace or bracket is refused, and
    // the three literals are matched by prefix. Anything else must be a number. A literal followed
    // by more letters, such as "truex", passes here and fails later at the missing ',' or '}'.
    bool readValue(Value& value)
    {
        if (at_ >= in_.size())
            return refuse("a value is missing");
        const char c = in_[at_];
        if (c == '"') {
            value.kind = Value::Kind::String;
            return readString(value.text);
        }
        if (c == '{' || c == '[')
            return refuse("nested objects and arrays are not accepted");
        if (take("true")) {
            value.kind = Value::Kind::True;
            return true;
        }
        if (take("false")) {
            value.kind = Value::Kind::False;
            return true;
        }
        if (take("null")) {
            value.kind = Value::Kind::Null;
            return true;
        }
        value.kind = Value::Kind::Number;
        return readNumber(value.text);
    }

    bool isDigit(std::size_t i) const { return i < in_.size() && in_[i] >= '0' && in_[i] <= '9'; }

    // Follows the JSON number grammar: an optional minus, a single 0 or a run of digits, then an
    // optional fraction and exponent. "01" stops after the 0 and leaves the 1 for the caller to
    // refuse. "-0.5e+3" is kept as that exact text, and no range is checked.
    bool readNumber(std::string& text)
    {
        const std::size_t start = at_;
        take('-');
        if (take('0')) {
        } else if (isDigit(at_)) {
            while (isDigit(at_))
                ++at_;
        } else {
            // A lone "-", or a word such as "yes", ends here.
            return refuse("a value is not JSON");
        }
        if (take('.')) {
            if (!isDigit(at_))
                return refuse("a number has no digits after its point");
            while (isDigit(at_))
                ++at_;
        }
        if (peekIs('e') || peekIs('E')) {
            ++at_;
            if (!take('+'))
                take('-');
            if (!isDigit(at_))
                return refuse("a number has no digits in its exponent");
            while (isDigit(at_))
                ++at_;
        }
        text = std::string(in_.substr(start, at_ - start));
        return true;
    }

    // Encodes one code point as one to four UTF-8 bytes, chosen by its size. readEscape passes
    // only values up to 0x10FFFF that are not surrogates.
    static void append(std::string& out, std::uint32_t code)
    {
        if (code < 0x80) {
            out += char(code);
        } else if (code < 0x800) {
            out += char(0xC0 | (code >> 6));
            out += char(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += char(0xE0 | (code >> 12));
            out += char(0x80 | ((code >> 6) & 0x3F));
            out += char(0x80 | (code & 0x3F));
        } else {
            out += char(0xF0 | (code >> 18));
            out += char(0x80 | ((code >> 12) & 0x3F));
            out += char(0x80 | ((code >> 6) & 0x3F));
            out += char(0x80 | (code & 0x3F));
        }
    }

    // Fails when fewer than four bytes remain, or when any of them is not a hex digit in either
    // case.
    bool readHex4(std::uint32_t& code)
    {
        if (in_.size() - at_ < 4)
            return false;
        code = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = in_[at_++];
            code <<= 4;
            if (c >= '0' && c <= '9')
                code |= std::uint32_t(c - '0');
            else if (c >= 'a' && c <= 'f')
                code |= std::uint32_t(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                code |= std::uint32_t(c - 'A' + 10);
            else
                return false;
        }
        return true;
    }

    bool readEscape(std::string& out)
    {
        if (at_ >= in_.size())
            return refuse("a string is not closed");
        const char c = in_[at_++];
        switch (c) {
        case '"': out += '"'; return true;
        case '\\': out += '\\'; return true;
        case '/': out += '/'; return true;
        case 'b': out += '\b'; return true;
        case 'f': out += '\f'; return true;
        case 'n': out += '\n'; return true;
        case 'r': out += '\r'; return true;
        case 't': out += '\t'; return true;
        case 'u': break;
        default: return refuse("a string holds an unknown escape");
        }
        std::uint32_t code = 0;
        if (!readHex4(code))
            return refuse("a \\u escape needs four hex digits");
        if (code >= 0xDC00 && code <= 0xDFFF)
            return refuse("a string holds a lone surrogate");
        if (code >= 0xD800 && code <= 0xDBFF) {
            std::uint32_t low = 0;
            if (!take("\\u") || !readHex4(low) || low < 0xDC00 || low > 0xDFFF)
                return refuse("a string holds a lone surrogate");
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        append(out, code);
        return true;
    }

    // One UTF-8 sequence starting at at_, copied to out; false when malformed
    // (overlong, a surrogate, beyond U+10FFFF, cut short).
    bool copyUtf8(std::string& out)
    {
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(in_[i]); };
        const unsigned char lead = byte(at_);
        std::size_t length = 0;
        std::uint32_t code = 0;
        // Leads from 0x80 to 0xC1 (continuation bytes and overlong two-byte starts) and from 0xF5
        // up are refused at once.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07;
        } else {
            return false;
        }
        // Checks that the whole sequence fits before reading any of its continuation bytes.
        if (in_.size() - at_ < length)
            return false;
        for (std::size_t i = 1; i < length; ++i) {
            const unsigned char next = byte(at_ + i);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        // least holds the smallest code point for each length. E0 9F BF builds 0x7FF, which is
        // below 0x800, so it is refused as overlong.
        if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        out.append(in_.substr(at_, length));
        at_ += length;
        return true;
    }

    // Expects at_ on the opening quote, which each caller checks first. Stops at the first quote
    // that is not escaped. Raw bytes below 0x20 are refused, while DEL passes.
    bool readString(std::string& out)
    {
        ++at_; // the opening quote
        while (true) {
            if (at_ >= in_.size())
                return refuse("a string is not closed");
            const auto c = static_cast<unsigned char>(in_[at_]);
            if (c == '"') {
                ++at_;
                return true;
            }
            if (c == '\\') {
                ++at_;
                if (!readEscape(out))
                    return false;
            } else if (c < 0x20) {
                return refuse("a string holds a raw control character");
            } else if (c < 0x80) {
                out += char(c);
                ++at_;
            } else if (!copyUtf8(out)) {
                return refuse("a string is not valid UTF-8");
            }
        }
    }

    // in_ views the body without copying it, so the body must outlive the reader. at_ is the
    // cursor and error_ holds the latest reason for refusing.
    std::string_view in_;
    std::size_t at_ = 0;
    std::string error_;
};

} // namespace

// Uses a fresh Reader for each body, so no cursor or error carries over from one call to the next.
Reading readObject(std::string_view body)
{
    return Reader(body).read();
}

std::string quoted(std::string_view text)
{
    static constexpr char hex[] = "0123456789abcdef";
    std::string out = "\"";
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20 || u == 0x7F) {
            out += "\\u00";
            out += hex[u >> 4];
            out += hex[u & 0xF];
        } else {
            out += c;
        }
    }
    out += '"';
    return out;
}

} // namespace json
