# Writes the bytes of INPUT as the byte array behind assets::skinDescription()
# into OUTPUT. Run with cmake -P at build time.
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
file(WRITE "${OUTPUT}.tmp"
"// Generated from vorlix.she; do not edit.
#include \"skindescription.h\"

namespace assets {

namespace {
constexpr unsigned char description[${size}] = {
${bytes}
};
} // namespace

std::span<const unsigned char> skinDescription()
{
    return description;
}

} // namespace assets
")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
