// Putting parts of a window's picture on an X window: through a shared
// memory segment per window (MIT-SHM) where the server offers it and can
// attach our segments (a local server), else with plain image requests.
// Counts what it sends. Internal to the X11 backend.
#pragma once

#include <map>
#include <vector>

// Our headers first: Xlib defines macros (None, Bool) that our names use.
#include "platform/gdi/surface.h"
#include "platform/window/test.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

namespace pl::detail {

class X11Images {
 public:
  X11Images(::Display* dpy, Visual* visual, int depth);
  ~X11Images();
  X11Images(const X11Images&) = delete;
  X11Images& operator=(const X11Images&) = delete;

  // Puts the rectangles of the picture at the same places of the window.
  void put(::Window xw, const Surface& picture, const std::vector<Rect>& parts);
  // The window is gone: its segment is released.
  void forget(::Window xw);
  test::DisplayTraffic traffic() const;

 private:
  struct Segment {
    XShmSegmentInfo info{};
    XImage* image = nullptr;
  };
  bool attachable();
  Segment* segmentFor(::Window xw, int width, int height);
  void release(Segment& s);
  // The server may still read the segments until it has done what was sent.
  void awaitServer();
  void putPlain(::Window xw, const Surface& picture, const Rect& r);

  ::Display* dpy_;
  Visual* visual_;
  int depth_;
  GC gc_;
  bool shm_ = false;
  bool serverReading_ = false;
  std::map<::Window, Segment> segments_;
  test::DisplayTraffic counted_;
};

}  // namespace pl::detail
