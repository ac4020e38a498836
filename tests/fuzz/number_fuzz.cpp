// libFuzzer target: text::number against C's strtod on the same text with
// the full-width forms mapped to ASCII and cut to the number atof reads
// (decimal only: no hexadecimal, infinity or nan; "d" as an exponent letter,
// as the Windows run time reads it); and text::ofReal of the value against
// printf's "%.13g".
#include "core/text.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// The text's characters as ASCII where they have an ASCII form, others as
// a byte that no number contains.
std::string mapped(std::string_view t)
{
    std::string out;
    for (std::size_t at = 0; at < t.size();) {
        const std::size_t size = text::characterSize(t, at);
        const auto first = static_cast<unsigned char>(t[at]);
        char c = '\x80';
        if (size == 1 && first < 0x80) {
            c = char(first);
        } else if (size == 2) {
            const auto second = static_cast<unsigned char>(t[at + 1]);
            if (first == 0xA3 && second >= 0xA1)
                c = char(second - 0x80);
            else if (first == 0xA1 && second == 0xA1)
                c = ' ';
        }
        out += c;
        at += size;
    }
    return out;
}

bool digit(char c) { return c >= '0' && c <= '9'; }

// The longest prefix of the grammar atof reads, with "d" written as "e".
std::string numberPrefix(const std::string& s)
{
    std::size_t at = 0;
    while (at < s.size() && (s[at] == ' ' || (s[at] >= '\t' && s[at] <= '\r')))
        ++at;
    std::string out;
    if (at < s.size() && (s[at] == '+' || s[at] == '-'))
        out += s[at++];
    bool digits = false;
    while (at < s.size() && digit(s[at])) {
        out += s[at++];
        digits = true;
    }
    if (at < s.size() && s[at] == '.') {
        out += s[at++];
        while (at < s.size() && digit(s[at])) {
            out += s[at++];
            digits = true;
        }
    }
    if (!digits)
        return "0";
    if (at < s.size() && (s[at] == 'e' || s[at] == 'E' || s[at] == 'd' || s[at] == 'D')) {
        std::size_t e = at + 1;
        std::string exponent = "e";
        if (e < s.size() && (s[e] == '+' || s[e] == '-'))
            exponent += s[e++];
        if (e < s.size() && digit(s[e])) {
            while (e < s.size() && digit(s[e]))
                exponent += s[e++];
            out += exponent;
        }
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view t(reinterpret_cast<const char*>(data), size);
    const double got = text::number(t);
    const std::string prefix = numberPrefix(mapped(t));
    const double expected = std::strtod(prefix.c_str(), nullptr);
    if (std::memcmp(&got, &expected, sizeof got) != 0) {
        std::fprintf(stderr, "number(\"%.*s\") = %.17g, strtod(\"%s\") = %.17g\n", int(t.size()), t.data(), got,
                     prefix.c_str(), expected);
        std::abort();
    }
    // And the value written back: "%.13g" with the exponent padded to three digits.
    if (!std::isnan(got)) {
        char written[40];
        std::snprintf(written, sizeof written, "%.13g", got);
        std::string printed = written;
        const std::size_t e = printed.find('e');
        if (e != std::string::npos && printed.size() - (e + 2) < 3)
            printed.insert(e + 2, 3 - (printed.size() - (e + 2)), '0');
        if (text::ofReal(got) != printed) {
            std::fprintf(stderr, "ofReal(%.17g) = \"%s\", printf \"%s\"\n", got, text::ofReal(got).c_str(), printed.c_str());
            std::abort();
        }
    }
    return 0;
}
