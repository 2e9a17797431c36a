// The reference of the start-up benchmark: a plain Xlib program that opens a
// window of the size given and, on every expose, puts its whole picture (a
// client-side image, as a program with its own raster would). Runs until it
// is ended: plain_x11_window WIDTH HEIGHT
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
  const int width = argc > 2 ? std::atoi(argv[1]) : 800;
  const int height = argc > 2 ? std::atoi(argv[2]) : 600;
  if (width <= 0 || height <= 0) return 2;
  Display* dpy = XOpenDisplay(nullptr);
  if (!dpy) return 1;
  const int screen = DefaultScreen(dpy);
  const Window w =
      XCreateSimpleWindow(dpy, RootWindow(dpy, screen), 0, 0, static_cast<unsigned>(width),
                          static_cast<unsigned>(height), 0, 0, 0);
  XStoreName(dpy, w, "plain_x11_window");
  XSelectInput(dpy, w, ExposureMask);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      pixels[static_cast<std::size_t>(y) * width + x] =
          static_cast<std::uint32_t>(((x * 3) & 255) << 16 | ((y * 5) & 255) << 8 | 0x40);
  XImage* img = XCreateImage(dpy, DefaultVisual(dpy, screen),
                             static_cast<unsigned>(DefaultDepth(dpy, screen)), ZPixmap, 0,
                             reinterpret_cast<char*>(pixels.data()), static_cast<unsigned>(width),
                             static_cast<unsigned>(height), 32, width * 4);
  img->byte_order = LSBFirst;
  XMapWindow(dpy, w);
  for (;;) {
    XEvent ev;
    XNextEvent(dpy, &ev);
    if (ev.type == Expose && ev.xexpose.count == 0) {
      XPutImage(dpy, w, DefaultGC(dpy, screen), img, 0, 0, 0, 0, static_cast<unsigned>(width),
                static_cast<unsigned>(height));
      XFlush(dpy);
    }
  }
}
