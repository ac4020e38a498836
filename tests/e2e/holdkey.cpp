// Another program holding a key: grabs one digit key with Ctrl+Alt (and
// Shift with "shift") on the root window, as a desktop's hotkey tool would,
// prints "held" or "refused", and keeps the grab until it is ended.
//   holdkey DIGIT [shift]
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unistd.h>

int main(int argc, char* argv[])
{
    if (argc < 2 || std::strlen(argv[1]) != 1 || argv[1][0] < '0' || argv[1][0] > '9') {
        std::fprintf(stderr, "usage: holdkey DIGIT [shift]\n");
        return 2;
    }
    const xcb_keysym_t keysym = xcb_keysym_t(argv[1][0]); // digit keysyms are their ASCII codes
    const bool shift = argc > 2 && std::strcmp(argv[2], "shift") == 0;

    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "holdkey: no X display\n");
        return 1;
    }
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const xcb_window_t root = xcb_setup_roots_iterator(setup).data->root;

    const int count = setup->max_keycode - setup->min_keycode + 1;
    std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> mapping(
        xcb_get_keyboard_mapping_reply(
            connection, xcb_get_keyboard_mapping(connection, setup->min_keycode, xcb_keycode_t(count)), nullptr),
        &std::free);
    if (!mapping)
        return 1;
    const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
    xcb_keycode_t keycode = 0;
    for (int i = 0; i < count && !keycode; ++i) {
        if (keysyms[i * mapping->keysyms_per_keycode] == keysym)
            keycode = xcb_keycode_t(setup->min_keycode + i);
    }
    if (!keycode) {
        std::fprintf(stderr, "holdkey: no key for %s\n", argv[1]);
        return 1;
    }

    const uint16_t modifiers = XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | (shift ? XCB_MOD_MASK_SHIFT : 0);
    xcb_generic_error_t* error = xcb_request_check(
        connection, xcb_grab_key_checked(connection, 1, root, modifiers, keycode, XCB_GRAB_MODE_ASYNC,
                                         XCB_GRAB_MODE_ASYNC));
    std::puts(error ? "refused" : "held");
    std::fflush(stdout);
    std::free(error);
    pause();
    xcb_disconnect(connection);
    return 0;
}
