#pragma once
// Checks the head of an HTTP/1.x request before anything else reads it: the
// overlay answers only small, well-formed GET and HEAD requests addressed to a
// loopback name. Under /api/ (the control API) it takes GET and POST with a
// small body, and nothing a web page sent. Plain C++, so it can be tested and
// fuzzed on its own.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace overlay {

struct RequestLimits {
    std::size_t maxHeadBytes = 8192; // request line, headers and the blank line
    std::size_t maxHeaders = 32;
    std::size_t maxBodyBytes = 4096; // of a control request
};

struct RequestHead {
    std::string method; // "GET" or "HEAD"; under /api/ "GET" or "POST"
    std::string target; // the path and query, starting with "/"
    bool webSocketUpgrade = false;
    std::size_t bodyBytes = 0; // after the head; only under /api/
};

struct HeadCheck {
    enum class Verdict {
        Incomplete, // no fault so far; wait for more bytes
        Accepted,
        Refused,
    };
    Verdict verdict = Verdict::Incomplete;
    int status = 0; // for a refusal: 400, 403, 405, 413 or 431
    bool api = false; // the target is under /api/: a refusal is answered in JSON
    RequestHead head; // for an accepted request
};

// Looks at everything a connection has sent so far. port is the server's
// port, which the Host header (and an Origin header, if any) must name.
// Refuses: bad syntax, a missing or repeated Host, a body, or bytes after the
// head (400); a Host or Origin that is not 127.0.0.1, localhost or [::1] with
// that port (403); a method other than GET and HEAD (405); a head over the
// limits (431). Faults are found as soon as a whole line shows them.
// Under /api/: any Origin, or a Sec-Fetch-Site other than "none", is a web
// page's request (403); a method other than GET and POST is 405; the body is
// exactly Content-Length bytes (else 400, chunked too), at most maxBodyBytes
// (else 413), and the request is complete once all of it has come.
HeadCheck checkRequestHead(std::string_view received, std::uint16_t port, const RequestLimits& limits = {});

} // namespace overlay
