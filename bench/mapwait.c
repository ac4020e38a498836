// Starts a program and waits, without polling, until the window manager has
// mapped a window whose title starts with the given text. Prints the
// milliseconds from the start to that moment and the window's id; 0.3 s
// later, the first frames drawn, asks the window to close as its close box
// does (WM_DELETE_WINDOW, no key press for the program to handle), waits for
// the program to end and exits with its status.
//   mapwait <title prefix> <program> [arguments...]
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double milliseconds(void)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

static xcb_atom_t atom(xcb_connection_t* x, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, strlen(name), name), NULL);
    xcb_atom_t result = reply ? reply->atom : XCB_ATOM_NONE;
    free(reply);
    return result;
}

static int titled(xcb_connection_t* x, xcb_window_t window, xcb_atom_t name, xcb_atom_t utf8, const char* prefix)
{
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(x, xcb_get_property(x, 0, window, name, utf8, 0, 256), NULL);
    int match = reply && (size_t)xcb_get_property_value_length(reply) >= strlen(prefix)
        && memcmp(xcb_get_property_value(reply), prefix, strlen(prefix)) == 0;
    free(reply);
    return match;
}

// The viewable window titled `prefix` in the tree under `window`, or none.
static xcb_window_t find(xcb_connection_t* x, xcb_window_t window, xcb_atom_t name, xcb_atom_t utf8,
                         const char* prefix)
{
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, window), NULL);
    int viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    free(attributes);
    if (!viewable)
        return XCB_WINDOW_NONE;
    if (titled(x, window, name, utf8, prefix))
        return window;
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(x, xcb_query_tree(x, window), NULL);
    xcb_window_t found = XCB_WINDOW_NONE;
    if (tree) {
        xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i)
            found = find(x, children[i], name, utf8, prefix);
    }
    free(tree);
    return found;
}

int main(int argc, char** argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: %s <title prefix> <program> [arguments...]\n", argv[0]);
        return 2;
    }
    xcb_connection_t* x = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(x)) {
        fprintf(stderr, "mapwait: no display\n");
        return 2;
    }
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const xcb_atom_t name = atom(x, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atom(x, "UTF8_STRING");
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), NULL)); // the mask is in force

    const double start = milliseconds();
    const pid_t program = fork();
    if (program == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    xcb_window_t window = XCB_WINDOW_NONE;
    while (!window && milliseconds() - start < 10000) {
        struct pollfd wait = {xcb_get_file_descriptor(x), POLLIN, 0};
        poll(&wait, 1, 100);
        xcb_generic_event_t* event;
        int mapped = 0;
        while ((event = xcb_poll_for_event(x))) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                // Its children's maps too: a window manager maps its frame
                // and the program's window inside it in either order.
                const xcb_window_t frame = ((xcb_map_notify_event_t*)event)->window;
                xcb_change_window_attributes(x, frame, XCB_CW_EVENT_MASK, &mask);
                mapped = 1;
            }
            free(event);
        }
        if (mapped)
            window = find(x, root, name, utf8, argv[1]);
    }
    const double elapsed = milliseconds() - start;
    if (!window) {
        fprintf(stderr, "mapwait: no window titled \"%s\" within 10 s\n", argv[1]);
        kill(program, SIGTERM);
    } else {
        printf("%.1f %u\n", elapsed, window);
        fflush(stdout);
        usleep(300 * 1000);
        xcb_client_message_event_t close = {0};
        close.response_type = XCB_CLIENT_MESSAGE;
        close.format = 32;
        close.window = window;
        close.type = atom(x, "WM_PROTOCOLS");
        close.data.data32[0] = atom(x, "WM_DELETE_WINDOW");
        close.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(x, 0, window, XCB_EVENT_MASK_NO_EVENT, (const char*)&close);
        xcb_flush(x);
    }
    int status = 0;
    waitpid(program, &status, 0);
    return window && WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
