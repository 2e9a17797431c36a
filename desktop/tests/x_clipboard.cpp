/*
 * Opens its own connection to the display, asks the owner of the CLIPBOARD selection for an
 * image/bmp conversion and polls for the answer until the limit passes. The bytes arrive in a
 * property of a window made just for this request and are decoded into a surface. Window and
 * connection are closed whether or not a picture came.
 */
#include "desktop/tests/x_clipboard.h"

#include <cstdint>
#include <span>
#include <thread>
#include <vector>

// The platform's names before Xlib's macros.
#include "platform/gdi/dib.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace desktop {

namespace {

// The converted selection in the window's property, read whole.
std::vector<std::uint8_t> readProperty(Display* dpy, ::Window window, Atom property) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::vector<std::uint8_t> bytes;
  // The True argument makes the server delete the property once it is read to its end. A property
  // of another format than 8 leaves the result empty.
  if (XGetWindowProperty(dpy, window, property, 0, 0x7FFFFFFF, True, AnyPropertyType, &type,
                         &format, &count, &after, &data) == Success &&
      data != nullptr && format == 8)
    bytes.assign(data, data + count);
  if (data != nullptr) XFree(data);
  return bytes;
}

}  // namespace

std::optional<pl::Surface> clipboardBitmapOf(const std::string& display,
                                             std::chrono::milliseconds limit) {
  Display* dpy = XOpenDisplay(display.c_str());
  if (dpy == nullptr) return std::nullopt;
  const Atom clipboard = XInternAtom(dpy, "CLIPBOARD", False);
  const Atom bmp = XInternAtom(dpy, "image/bmp", False);
  const Atom property = XInternAtom(dpy, "YV_TEST_CLIPBOARD", False);
  const ::Window window = XCreateSimpleWindow(dpy, DefaultRootWindow(dpy), 0, 0, 1, 1, 0, 0, 0);
  XConvertSelection(dpy, clipboard, bmp, property, window, CurrentTime);
  XFlush(dpy);
  std::optional<pl::Surface> picture;
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    XEvent ev;
    if (!XCheckTypedWindowEvent(dpy, window, SelectionNotify, &ev)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      continue;
    }
    // A property of None is a refusal: nobody owns the selection or the owner has no such target.
    // The wait ends at once, without a picture.
    if (ev.xselection.property != None) {
      const std::vector<std::uint8_t> file = readProperty(dpy, window, property);
      pl::Surface s;
      if (pl::readBmpFileBytes(std::span<const std::uint8_t>(file), s)) picture = s;
    }
    break;
  }
  XDestroyWindow(dpy, window);
  XCloseDisplay(dpy);
  return picture;
}

}  // namespace desktop
