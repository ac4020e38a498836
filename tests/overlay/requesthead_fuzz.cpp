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
    const overlay::RequestLimits limits{.maxHeadBytes = 512, .maxHeaders = 8};
    const overlay::HeadCheck check = overlay::checkRequestHead(bytes, 17394, limits);
    using Verdict = overlay::HeadCheck::Verdict;
    switch (check.verdict) {
    case Verdict::Incomplete:
        require(size < limits.maxHeadBytes);
        require(bytes.find("\r\n\r\n") == std::string_view::npos);
        break;
    case Verdict::Refused:
        require(check.status == 400 || check.status == 403 || check.status == 405 || check.status == 431);
        break;
    case Verdict::Accepted: {
        require(check.head.method == "GET" || check.head.method == "HEAD");
        const std::string& target = check.head.target;
        require(!target.empty() && target.front() == '/');
        require(std::all_of(target.begin(), target.end(), [](char c) { return c > 0x20 && c < 0x7f; }));
        // The head is all there is, and within the limit.
        require(size <= limits.maxHeadBytes && bytes.ends_with("\r\n\r\n") && bytes.find("\r\n\r\n") == size - 4);
        break;
    }
    }
    return 0;
}
