#pragma once
// The theming engine's one operation, exported by name with C linkage so the
// program can bind it from whatever file holds the engine.
#include <cstdint>

#if defined(_WIN32)
#define VORLIX_SKIN_EXPORT __declspec(dllexport)
#define VORLIX_SKIN_CALL __stdcall
#else
#define VORLIX_SKIN_EXPORT __attribute__((visibility("default")))
#define VORLIX_SKIN_CALL
#endif

namespace skin {

enum Result : std::int32_t {
    Applied = 0,
    TooShort = 1,         // null, or shorter than a description (7122 bytes)
    NotADescription = 2,  // does not start with ".SHE"
    ValueOutOfRange = 3,  // hue outside -180..360, saturation or brightness outside 0..10
    NoApplication = 4,    // no QApplication runs on the calling thread: no windows to restyle
    UnknownVersion = 5,   // a description of a version this engine does not read
    Damaged = 6,          // the description's checksum or padding is wrong
    ColourOutOfRange = 7, // the description holds an impossible colour
};

// The exported function's exact type, for binding it by name.
using AttachRes = std::int32_t(VORLIX_SKIN_CALL*)(const unsigned char* skin, std::int32_t size, const char* text,
                                                  std::int32_t hue, std::int32_t saturation,
                                                  std::int32_t brightness);

} // namespace skin

// Re-colours every window of the running program, now and opened later, with
// the description's palette turned by hue, saturation and brightness (see
// skin/colour.h); text is not used and may be null. Returns at once: the
// windows are re-coloured in one pass on the next turn of the event loop, with
// the arguments of the latest call before it, so a slider drag never queues
// up work. Must be called on the application's thread. Returns a skin::Result;
// on anything but Applied nothing changes.
extern "C" VORLIX_SKIN_EXPORT std::int32_t VORLIX_SKIN_CALL SkinH_AttachRes(const unsigned char* skin,
                                                                            std::int32_t size, const char* text,
                                                                            std::int32_t hue,
                                                                            std::int32_t saturation,
                                                                            std::int32_t brightness);
