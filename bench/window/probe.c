/* Watches the X display for the benchmark: waits for a top-level window to be mapped, then polls a
 * row across its middle until a pixel is not black (Xvfb runs with a black root). Prints "map_ms
 * first_ms window_id", both times from the CLOCK_MONOTONIC instant given in nanoseconds as the
 * first argument. Usage: probe START_NS [timeout_s]. Prints "ready" on stderr once it listens. */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

static double MsSince(long long startNs) {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ((double)ts.tv_sec * 1e9 + (double)ts.tv_nsec - (double)startNs) / 1e6;
}

static int IgnoreErrors(Display* d, XErrorEvent* e) {
  (void)d;
  (void)e;
  return 0;
}

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const long long start = atoll(argv[1]);
  const double timeoutMs = (argc > 2 ? atof(argv[2]) : 20) * 1000;
  Display* d = XOpenDisplay(NULL);
  if (!d) return 1;
  XSetErrorHandler(IgnoreErrors);
  Window root = DefaultRootWindow(d);
  XSelectInput(d, root, SubstructureNotifyMask);
  XSync(d, False);
  fprintf(stderr, "ready\n");
  Window win = 0;
  double mapMs = -1, firstMs = -1;
  while (MsSince(start) < timeoutMs && firstMs < 0) {
    /* A window can be replaced after it was mapped (SDL recreates it for an OpenGL renderer):
     * the pixels are looked for in the latest one, the map time is the first's. */
    while (XPending(d)) {
      XEvent e;
      XNextEvent(d, &e);
      if (e.type == MapNotify && e.xmap.event == root) {
        /* SDL maps helper windows too: the program's window is the first big visible one. */
        XWindowAttributes a;
        if (XGetWindowAttributes(d, e.xmap.window, &a) && a.class == InputOutput && a.width > 64 &&
            a.height > 64) {
          win = e.xmap.window;
          if (mapMs < 0) mapMs = MsSince(start);
        }
      }
    }
    if (win) {
      XWindowAttributes a;
      if (XGetWindowAttributes(d, win, &a) && a.width > 0 && a.height > 0) {
        XImage* img =
            XGetImage(d, root, a.x, a.y + a.height / 2, (unsigned)a.width, 1, AllPlanes, ZPixmap);
        if (img) {
          for (int x = 0; x < a.width; ++x)
            if ((XGetPixel(img, x, 0) & 0xffffff) != 0) {
              firstMs = MsSince(start);
              break;
            }
          XDestroyImage(img);
        }
      }
    }
    usleep(1000);
  }
  printf("%.1f %.1f %lu\n", mapMs, firstMs, (unsigned long)win);
  XCloseDisplay(d);
  return firstMs < 0;
}
