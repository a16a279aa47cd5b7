/* Test helper: splits the screen into RandR monitors so that Qt sees one screen per monitor
 * (Xvfb itself offers one output). The monitors live as long as this client stays
 * connected; it prints "ready" once they exist and then waits until killed.
 *   randr-monitors WIDTHxHEIGHT+X+Y ...   (the first one is made primary) */
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>
#include <stdio.h>
#include <unistd.h>

int main(int argc, char** argv) {
    Display* d = XOpenDisplay(NULL);
    if (!d || argc < 2) return 1;
    Window root = DefaultRootWindow(d);
    for (int i = 1; i < argc; ++i) {
        int w, h, x, y;
        if (sscanf(argv[i], "%dx%d+%d+%d", &w, &h, &x, &y) != 4) return 2;
        char name[32];
        snprintf(name, sizeof name, "ZELVO-%d", i);
        XRRMonitorInfo* m = XRRAllocateMonitor(d, 0);
        m->name = XInternAtom(d, name, False);
        m->primary = i == 1;
        m->automatic = False;
        m->x = x; m->y = y; m->width = w; m->height = h;
        m->mwidth = w / 4; m->mheight = h / 4;
        XRRSetMonitor(d, root, m);
        XRRFreeMonitors(m);
    }
    XSync(d, False);
    printf("ready\n");
    fflush(stdout);
    for (;;) pause();
}
