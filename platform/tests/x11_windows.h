// Finding and placing our windows on a real X server, through a test's own
// connection to it.
#pragma once

#include <string>

#include "platform/gdi/types.h"

// Xlib last: its macros clash with our names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace x11test {

// Our X window with that title, wherever a window manager put it.
inline ::Window xWindowNamed(::Display* dpy, ::Window from, const std::string& name) {
  char* title = nullptr;
  if (XFetchName(dpy, from, &title) && title) {
    const bool same = name == title;
    XFree(title);
    if (same) return from;
  }
  ::Window root = 0, parent = 0, *children = nullptr;
  unsigned n = 0;
  ::Window found = 0;
  if (XQueryTree(dpy, from, &root, &parent, &children, &n)) {
    for (unsigned i = 0; i < n && !found; ++i) found = xWindowNamed(dpy, children[i], name);
    if (children) XFree(children);
  }
  return found;
}

// Where the server shows an X window: screen position and size.
inline pl::Rect serverRect(::Display* dpy, ::Window xw) {
  XWindowAttributes a{};
  if (!XGetWindowAttributes(dpy, xw, &a)) return {};
  int x = 0, y = 0;
  ::Window child = 0;
  XTranslateCoordinates(dpy, xw, DefaultRootWindow(dpy), 0, 0, &x, &y, &child);
  return {x, y, x + a.width, y + a.height};
}

}  // namespace x11test
