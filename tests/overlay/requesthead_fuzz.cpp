// libFuzzer target for the overlay's request-head check: any bytes get a
// clear verdict, and an accepted head is exactly what the server relies on.
#include "overlay/requesthead.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const overlay::RequestLimits limits{.maxHeadBytes = 512, .maxHeaders = 8, .maxBodyBytes = 64};
    const overlay::HeadCheck check = overlay::checkRequestHead(bytes, 17394, limits);
    using Verdict = overlay::HeadCheck::Verdict;
    const std::size_t headEnd = bytes.find("\r\n\r\n");
    switch (check.verdict) {
    case Verdict::Incomplete:
        // Only a control request waits past its head, for the rest of its body.
        require(headEnd == std::string_view::npos ? size < limits.maxHeadBytes : check.api);
        break;
    case Verdict::Refused:
        require(check.status == 400 || check.status == 403 || check.status == 405 || check.status == 413
                || check.status == 431);
        break;
    case Verdict::Accepted: {
        const std::string& target = check.head.target;
        require(!target.empty() && target.front() == '/');
        require(std::all_of(target.begin(), target.end(), [](char c) { return c > 0x20 && c < 0x7f; }));
        require(headEnd != std::string_view::npos && headEnd + 4 <= limits.maxHeadBytes);
        if (check.api) {
            require(check.head.method == "GET" || check.head.method == "POST");
            // A control request is its head and exactly its body, never a web page's.
            require(check.head.bodyBytes <= limits.maxBodyBytes && size == headEnd + 4 + check.head.bodyBytes);
            require(bytes.find("\r\nOrigin:") == std::string_view::npos && bytes.find("\r\norigin:") == std::string_view::npos);
        } else {
            require(check.head.method == "GET" || check.head.method == "HEAD");
            // The head is all there is, and within the limit.
            require(size == headEnd + 4 && check.head.bodyBytes == 0);
        }
        break;
    }
    }
    return 0;
}
