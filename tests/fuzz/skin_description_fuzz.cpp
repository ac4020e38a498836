// libFuzzer target: the skin description reader must answer any bytes without
// crashing, hanging or leaking, and a description it accepts must be exactly
// what the writer makes of what it read. Each input is also tried with its
// checksum made right, so the search reaches past the checksum.
#include "skin/colour.h"
#include "core/crc32.h"
#include "skin/description.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

void check(const unsigned char* data, std::size_t size)
{
    skin::Description description;
    if (skin::readDescription(data, size, description) != skin::ReadResult::Read)
        return;
    const std::vector<unsigned char> written = skin::writeDescription(description);
    if (!std::equal(written.begin(), written.end(), data)) {
        std::fprintf(stderr, "an accepted description does not write back to its own bytes\n");
        std::abort();
    }
    // Every colour turns, with slider values taken from the padding's neighbours.
    const skin::Adjustment adjustment{data[400] - 180, data[401] % 11, data[402] % 11};
    for (const auto& group : description.palette)
        for (const skin::Hsl& colour : group)
            (void)skin::turn(colour, adjustment);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    check(data, size);
    if (size >= skin::descriptionSize) {
        std::vector<unsigned char> resealed(data, data + skin::descriptionSize);
        const std::uint32_t crc = checksum::crc32(resealed.data(), skin::descriptionSize - 4);
        for (int i = 0; i < 4; ++i)
            resealed[skin::descriptionSize - 4 + i] = (crc >> (8 * i)) & 0xff;
        check(resealed.data(), resealed.size());
    }
    return 0;
}
