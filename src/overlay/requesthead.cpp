/*
 * Judges the bytes a connection has sent so far as an HTTP/1.x request head, and refuses as soon
 * as a complete line shows a fault. check walks the CRLF-ended lines within the first
 * maxHeadBytes. The first line goes through parseRequestLine, later lines go through parseHeader
 * into a Gathered, and the blank line hands the Gathered to judge. judge applies the page rules,
 * or judgeApi's rules for targets under /api/. checkRequestHead wraps check and sets api from the
 * raw first line, even for a refused or incomplete head, so the refusal can be answered in the
 * right form.
 */
#include "overlay/requesthead.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

namespace overlay {

namespace {

constexpr std::string_view lineEnd = "\r\n";

// Only verdict and status are set; head stays default-empty, since a refusal's head is never read.
HeadCheck refused(int status)
{
    HeadCheck check;
    check.verdict = HeadCheck::Verdict::Refused;
    check.status = status;
    return check;
}

char lower(char c)
{
    // ASCII-only folding: bytes above 0x7f and non-letters pass unchanged, so the comparison never
    // depends on a locale.
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower(x) == lower(y); });
}

// The characters of a method or header name.
bool isTokenChar(char c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool isToken(std::string_view s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), isTokenChar);
}

bool isVisible(char c)
{
    // Printable ASCII without the space, 0x21 to 0x7e. A byte above 0x7f fails whether char is
    // signed (negative) or unsigned (not below 0x7f).
    return c > 0x20 && c < 0x7f;
}

// Header values may hold blanks and bytes above ASCII, never controls.
bool isValueChar(char c)
{
    const auto u = static_cast<unsigned char>(c);
    // The unsigned copy is needed for the high bytes, because a signed char holding 0x80 to 0xff
    // is negative.
    return c == ' ' || c == '\t' || isVisible(c) || u >= 0x80;
}

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// Whether a comma-separated list (Connection, Upgrade) holds token.
bool listHolds(std::string_view list, std::string_view token)
{
    // Example: list "keep-alive, Upgrade" with token "upgrade". "keep-alive" fails, everything
    // through the comma is dropped, and " Upgrade" trimmed matches. With no comma left, substr(0,
    // npos) takes the whole rest, so the last piece is compared before false is returned.
    while (true) {
        const std::size_t comma = list.find(',');
        if (equalsIgnoringCase(trimmed(list.substr(0, comma)), token))
            return true;
        if (comma == std::string_view::npos)
            return false;
        list.remove_prefix(comma + 1);
    }
}

// "name:port" with a loopback name and exactly this port.
bool isLoopbackAuthority(std::string_view authority, std::uint16_t port)
{
    static constexpr std::array<std::string_view, 3> names = {"127.0.0.1", "localhost", "[::1]"};
    std::string wanted(1, ':');
    wanted += std::to_string(port);
    // Example with port 8080: wanted is ":8080", and "localhost:8080" leaves the name "localhost",
    // which matches in any case. "localhost:80801" fails the suffix test, and a bare ":8080" fails
    // the size test, so an empty name never matches.
    if (authority.size() <= wanted.size() || authority.substr(authority.size() - wanted.size()) != wanted)
        return false;
    const std::string_view name = authority.substr(0, authority.size() - wanted.size());
    return std::any_of(names.begin(), names.end(), [&](std::string_view n) { return equalsIgnoringCase(name, n); });
}

struct RequestLine {
    std::string_view method;
    std::string_view target;
};

std::optional<RequestLine> parseRequestLine(std::string_view line)
{
    const std::size_t first = line.find(' ');
    if (first == std::string_view::npos)
        return std::nullopt;
    // Exactly two single spaces split the line. "GET  / HTTP/1.1" gives an empty target and is
    // refused. A third space ends up in the version, which then fails the exact comparison.
    const std::size_t second = line.find(' ', first + 1);
    if (second == std::string_view::npos)
        return std::nullopt;
    const RequestLine parsed{line.substr(0, first), line.substr(first + 1, second - first - 1)};
    const std::string_view version = line.substr(second + 1);
    if (!isToken(parsed.method) || parsed.target.empty() || parsed.target.front() != '/'
        || !std::all_of(parsed.target.begin(), parsed.target.end(), isVisible))
        return std::nullopt;
    if (version != "HTTP/1.1" && version != "HTTP/1.0")
        return std::nullopt;
    return parsed;
}

struct Header {
    std::string_view name;
    std::string_view value;
};

std::optional<Header> parseHeader(std::string_view line)
{
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    const Header header{line.substr(0, colon), trimmed(line.substr(colon + 1))};
    // No blank before the colon and no folded continuation lines: both let
    // two readers of one request disagree about its headers.
    if (!isToken(header.name))
        return std::nullopt;
    // The value is checked untrimmed; trimming only drops blanks and tabs, which pass anyway, so
    // any control byte in the value refuses the whole line.
    const std::string_view rawValue = line.substr(colon + 1);
    if (!std::all_of(rawValue.begin(), rawValue.end(), isValueChar))
        return std::nullopt;
    return header;
}

// What the head says, gathered line by line.
struct Gathered {
    RequestLine requestLine;
    int hosts = 0;
    std::string_view host;
    int origins = 0;
    std::string_view origin;
    bool body = false;
    int lengths = 0;
    std::string_view length;
    bool chunked = false;
    std::string_view fetchSite;
    std::string_view connection;
    std::string_view upgrade;

    void take(const Header& h)
    {
        if (equalsIgnoringCase(h.name, "host")) {
            ++hosts;
            host = h.value;
        } else if (equalsIgnoringCase(h.name, "origin")) {
            ++origins;
            origin = h.value;
        } else if (equalsIgnoringCase(h.name, "content-length")) {
            ++lengths;
            length = h.value;
            // Any Content-Length other than the exact text "0" marks a body, including "00" and
            // non-numbers.
            if (h.value != "0")
                body = true;
        } else if (equalsIgnoringCase(h.name, "transfer-encoding")) {
            // Any Transfer-Encoding marks a body and counts as chunked, whatever its value.
            body = true;
            chunked = true;
        } else if (equalsIgnoringCase(h.name, "sec-fetch-site")) {
            fetchSite = h.value;
        } else if (equalsIgnoringCase(h.name, "connection")) {
            connection = h.value;
        } else if (equalsIgnoringCase(h.name, "upgrade")) {
            upgrade = h.value;
        }
    }
};

bool isApi(std::string_view target)
{
    return target.starts_with("/api/");
}

// The body's length, when Content-Length is given once as a plain number; a
// number too long to hold counts as the largest length.
std::optional<std::size_t> bodyLength(const Gathered& g)
{
    // No Content-Length means a body of 0 bytes.
    if (g.lengths == 0)
        return 0;
    if (g.lengths > 1 || g.length.empty()
        || !std::all_of(g.length.begin(), g.length.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    // Ten or more digits become the largest size_t, so the limit check gives 413 instead of an
    // overflow. Nine digits reach at most 999999999, which fits a 32-bit size_t.
    if (g.length.size() > 9)
        return std::numeric_limits<std::size_t>::max();
    std::size_t n = 0;
    for (const char c : g.length)
        n = n * 10 + std::size_t(c - '0');
    return n;
}

// A control request: never from a web page, GET or POST, with a small body.
HeadCheck judgeApi(const Gathered& g, std::uint16_t port, const RequestLimits& limits)
{
    // An absent Sec-Fetch-Site passes, so clients that never send it are let through. This check
    // comes before the method and host checks, so a web page's request is refused with 403 even
    // when its method is also wrong.
    if (g.origins > 0 || (!g.fetchSite.empty() && !equalsIgnoringCase(g.fetchSite, "none")))
        return refused(403);
    if (g.requestLine.method != "GET" && g.requestLine.method != "POST")
        return refused(405);
    if (!isLoopbackAuthority(g.host, port))
        return refused(403);
    const std::optional<std::size_t> length = bodyLength(g);
    // A chunked body, or a repeated or non-numeric Content-Length, is refused with 400 before the
    // size limit is looked at.
    if (g.chunked || !length)
        return refused(400);
    if (*length > limits.maxBodyBytes)
        return refused(413);
    HeadCheck check;
    check.verdict = HeadCheck::Verdict::Accepted;
    check.head.method = std::string(g.requestLine.method);
    check.head.target = std::string(g.requestLine.target);
    check.head.bodyBytes = *length;
    return check;
}

HeadCheck judge(const Gathered& g, std::uint16_t port, const RequestLimits& limits)
{
    // These faults refuse every target with 400, before the split between page and API rules.
    if (g.hosts != 1 || g.origins > 1)
        return refused(400);
    if (isApi(g.requestLine.target))
        return judgeApi(g, port, limits);
    if (g.requestLine.method != "GET" && g.requestLine.method != "HEAD")
        return refused(405);
    if (!isLoopbackAuthority(g.host, port))
        return refused(403);
    if (g.origins == 1) {
        constexpr std::string_view scheme = "http://";
        if (!g.origin.starts_with(scheme) || !isLoopbackAuthority(g.origin.substr(scheme.size()), port))
            return refused(403);
    }
    // Content-Length "0" never sets body, so a page request may carry it; any other length, or any
    // Transfer-Encoding, gets 400.
    if (g.body)
        return refused(400);
    HeadCheck check;
    check.verdict = HeadCheck::Verdict::Accepted;
    check.head.method = std::string(g.requestLine.method);
    check.head.target = std::string(g.requestLine.target);
    // Both headers are needed: "websocket" among Upgrade's tokens and "upgrade" among
    // Connection's. bodyBytes stays 0, so any byte after the head is refused.
    check.head.webSocketUpgrade = listHolds(g.upgrade, "websocket") && listHolds(g.connection, "upgrade");
    return check;
}

} // namespace

namespace {

HeadCheck check(std::string_view received, std::uint16_t port, const RequestLimits& limits)
{
    // Lines are looked for only in this prefix, so a blank line beyond maxHeadBytes is never seen
    // and the head counts as too large below.
    const std::string_view window = received.substr(0, limits.maxHeadBytes);
    Gathered gathered;
    std::size_t headers = 0;
    std::size_t at = 0;
    bool firstLine = true;
    while (true) {
        const std::size_t end = window.find(lineEnd, at);
        if (end == std::string_view::npos)
            break;
        const std::string_view line = window.substr(at, end - at);
        at = end + lineEnd.size();
        // A lone CR or LF inside a line is a line end to some readers.
        if (line.find_first_of("\r\n") != std::string_view::npos)
            return refused(400);
        if (firstLine) {
            const auto requestLine = parseRequestLine(line);
            if (!requestLine)
                return refused(400);
            gathered.requestLine = *requestLine;
            firstLine = false;
            continue;
        }
        if (line.empty()) {
            // An accepted request ends with its body, if it may have one;
            // more bytes would be a second request, which is never read.
            HeadCheck check = judge(gathered, port, limits);
            if (check.verdict != HeadCheck::Verdict::Accepted)
                return check;
            // at indexes received as well as window, since window is its prefix. Example: a POST
            // with Content-Length 10 and 4 bytes after the blank line waits as Incomplete; with 10
            // bytes it is Accepted; with 11 it gets 400.
            const std::size_t after = received.size() - at;
            if (after > check.head.bodyBytes)
                return refused(400);
            if (after < check.head.bodyBytes)
                return {};
            return check;
        }
        // Every header line counts against the limit, recognised or not.
        if (++headers > limits.maxHeaders)
            return refused(431);
        const auto header = parseHeader(line);
        if (!header)
            return refused(400);
        gathered.take(*header);
    }
    // The unfinished line must not already be bad: a control byte (binary
    // junk, a TLS greeting) or a CR that is not the end of the line.
    const std::string_view rest = window.substr(at);
    const std::size_t cr = rest.find('\r');
    const bool controls = std::any_of(rest.begin(), rest.end(), [](char c) { return c != '\r' && !isValueChar(c); });
    // A CR may only be the last byte seen, where its LF may still come: a rest of "Host: x\r"
    // waits, while "Host: x\ry" is refused.
    if (controls || (cr != std::string_view::npos && cr + 1 < rest.size()))
        return refused(400);
    // With no blank line found and at least maxHeadBytes received, the head can no longer fit;
    // fewer bytes keep waiting.
    if (received.size() >= limits.maxHeadBytes)
        return refused(431);
    return {};
}

} // namespace

HeadCheck checkRequestHead(std::string_view received, std::uint16_t port, const RequestLimits& limits)
{
    HeadCheck result = check(received, port, limits);
    // With no CRLF yet, find returns npos and all of received counts as the first line. Example:
    // "POST /api/x HTTP/1.1" leaves "/api/x HTTP/1.1" after the space, which starts with "/api/".
    const std::string_view firstLine = received.substr(0, received.find(lineEnd));
    const std::size_t space = firstLine.find(' ');
    result.api = space != std::string_view::npos && isApi(firstLine.substr(space + 1));
    return result;
}

} // namespace overlay
