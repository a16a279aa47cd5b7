/* Test helper: a plain X11 window of its own process standing for the display settings
 * panel. Prints the window id in decimal, then stays until killed.
 *   x11-panel [x y width height]   (default 100 100 320 240) */
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

int main(int argc, char** argv) {
    int x = 100, y = 100, w = 320, h = 240;
    if (argc >= 5) { x = atoi(argv[1]); y = atoi(argv[2]); w = atoi(argv[3]); h = atoi(argv[4]); }
    Display* d = XOpenDisplay(NULL);
    if (!d) return 1;
    Window win = XCreateSimpleWindow(d, DefaultRootWindow(d), x, y, (unsigned)w, (unsigned)h, 0,
                                     0, 0x808080);
    XMapWindow(d, win);
    XSync(d, False);
    printf("%lu\n", (unsigned long)win);
    fflush(stdout);
    for (;;) {
        while (XPending(d)) { XEvent e; XNextEvent(d, &e); }
        usleep(100000);
    }
}
