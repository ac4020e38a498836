// Watches a window's banner strip through the X Damage extension for a number
// of seconds and prints how regularly it was redrawn: every tick of the
// scrolling banner redraws the strip, so a gap of more than one and a half
// periods between two redraws is a tick the window missed (or drew late).
//   tickwatch <window id> <x> <y> <width> <height> <seconds> [period ms, 300]
// Prints: "redraws N  per second R  longest gap G ms  missed M".
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <stdio.h>
#include <stdlib.h>
#include <sys/select.h>
#include <time.h>

static double now(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

int main(int argc, char** argv)
{
    if (argc < 7) {
        fprintf(stderr, "usage: tickwatch WINDOW X Y WIDTH HEIGHT SECONDS [PERIOD_MS]\n");
        return 2;
    }
    const Window window = (Window)strtoul(argv[1], NULL, 0);
    const int x0 = atoi(argv[2]), y0 = atoi(argv[3]), x1 = x0 + atoi(argv[4]), y1 = y0 + atoi(argv[5]);
    const double seconds = atof(argv[6]);
    const double period = (argc > 7 ? atof(argv[7]) : 300) / 1000;
    Display* display = XOpenDisplay(NULL);
    int event_base, error_base;
    if (!display || !XDamageQueryExtension(display, &event_base, &error_base)) {
        fprintf(stderr, "no display with the Damage extension\n");
        return 2;
    }
    XDamageCreate(display, window, XDamageReportRawRectangles);
    XSync(display, False);

    const double start = now();
    double last = -1, longest = 0;
    long redraws = 0, missed = 0;
    const int fd = ConnectionNumber(display);
    while (now() - start < seconds) {
        while (XPending(display)) {
            XEvent e;
            XNextEvent(display, &e);
            if (e.type != event_base + XDamageNotify)
                continue;
            const XDamageNotifyEvent* d = (const XDamageNotifyEvent*)&e;
            if (d->area.x >= x1 || d->area.y >= y1 || d->area.x + d->area.width <= x0 || d->area.y + d->area.height <= y0)
                continue;
            const double t = now();
            // One redraw may come as several rectangles.
            if (last >= 0 && t - last < period / 3)
                continue;
            if (last >= 0) {
                if (t - last > longest)
                    longest = t - last;
                if (t - last > 1.5 * period)
                    ++missed;
            }
            last = t;
            ++redraws;
        }
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(fd, &fds);
        struct timeval tv = {0, 20000};
        select(fd + 1, &fds, NULL, NULL, &tv);
    }
    printf("redraws %ld  per second %.2f  longest gap %.0f ms  missed %ld\n", redraws, redraws / seconds,
           longest * 1000, missed);
    return 0;
}
