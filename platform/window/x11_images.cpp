// Pictures to X windows, through shared memory where the server can attach
// our segments, else in plain image requests. Our headers first: Xlib
// defines macros (None, Bool) that our names use.
#include "platform/window/x11_images.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <chrono>
#include <cstring>

namespace pl::detail {

namespace {

// Set by the error handler while a first segment is tried.
bool attachRefused = false;
int noteRefusal(::Display*, XErrorEvent*) {
  attachRefused = true;
  return 0;
}

std::uint64_t steadyMs() {
  using namespace std::chrono;
  return static_cast<std::uint64_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace

X11Images::X11Images(::Display* dpy, Visual* visual, int depth)
    : dpy_(dpy), visual_(visual), depth_(depth), gc_(DefaultGC(dpy, DefaultScreen(dpy))) {
  // Our pixels are 32-bit words in the machine's order; a server of the
  // other order reads shared memory in its own.
  shm_ = XShmQueryExtension(dpy_) && ImageByteOrder(dpy_) == LSBFirst && attachable();
  counted_.sharedMemory = shm_;
}

X11Images::~X11Images() {
  for (auto& [xw, s] : segments_) release(s);
}

// A server on another machine (or one that may not read our memory) refuses
// the attachment: one small segment is tried before any is relied on.
bool X11Images::attachable() {
  XShmSegmentInfo info{};
  info.shmid = shmget(IPC_PRIVATE, 4096, IPC_CREAT | 0600);
  if (info.shmid < 0) return false;
  info.shmaddr = static_cast<char*>(shmat(info.shmid, nullptr, 0));
  shmctl(info.shmid, IPC_RMID, nullptr);
  if (info.shmaddr == reinterpret_cast<char*>(-1)) return false;
  info.readOnly = True;
  XSync(dpy_, False);
  attachRefused = false;
  auto* previous = XSetErrorHandler(noteRefusal);
  const bool sent = XShmAttach(dpy_, &info);
  XSync(dpy_, False);
  XSetErrorHandler(previous);
  const bool ok = sent && !attachRefused;
  if (ok) {
    XShmDetach(dpy_, &info);
    XSync(dpy_, False);
  }
  shmdt(info.shmaddr);
  return ok;
}

X11Images::Segment* X11Images::segmentFor(::Window xw, int width, int height) {
  auto it = segments_.find(xw);
  if (it != segments_.end()) {
    if (it->second.image->width == width && it->second.image->height == height) return &it->second;
    release(it->second);
    segments_.erase(it);
  }
  // The image keeps the address of its segment's description: that lives
  // in the map, where it stays.
  Segment& s = segments_[xw];
  s.image = XShmCreateImage(dpy_, visual_, static_cast<unsigned>(depth_), ZPixmap, nullptr, &s.info,
                            static_cast<unsigned>(width), static_cast<unsigned>(height));
  const std::size_t bytes =
      s.image ? static_cast<std::size_t>(s.image->bytes_per_line) * height : 0;
  s.info.shmid = s.image ? shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600) : -1;
  s.info.shmaddr = s.info.shmid < 0 ? reinterpret_cast<char*>(-1)
                                    : static_cast<char*>(shmat(s.info.shmid, nullptr, 0));
  if (s.info.shmid >= 0) shmctl(s.info.shmid, IPC_RMID, nullptr);
  if (s.info.shmaddr == reinterpret_cast<char*>(-1)) {
    if (s.image) XDestroyImage(s.image);
    segments_.erase(xw);
    return nullptr;
  }
  s.image->data = s.info.shmaddr;
  s.info.readOnly = True;
  // Marked for removal above, the segment goes away with the last process
  // attached to it, whatever way this one ends.
  XShmAttach(dpy_, &s.info);
  XSync(dpy_, False);
  return &s;
}

void X11Images::release(Segment& s) {
  awaitServer();
  XShmDetach(dpy_, &s.info);
  XSync(dpy_, False);
  shmdt(s.info.shmaddr);
  s.image->data = nullptr;
  XDestroyImage(s.image);
  s.image = nullptr;
}

void X11Images::forget(::Window xw) {
  auto it = segments_.find(xw);
  if (it == segments_.end()) return;
  release(it->second);
  segments_.erase(it);
}

void X11Images::awaitServer() {
  if (!serverReading_) return;
  XSync(dpy_, False);
  serverReading_ = false;
}

void X11Images::put(::Window xw, const Surface& picture, const std::vector<Rect>& parts) {
  const Rect all = picture.bounds();
  Segment* s = shm_ ? segmentFor(xw, picture.width(), picture.height()) : nullptr;
  if (s) awaitServer();
  for (const Rect& part : parts) {
    const Rect r = part.intersect(all);
    if (r.empty()) continue;
    const auto w = static_cast<unsigned>(r.width()), h = static_cast<unsigned>(r.height());
    if (s) {
      for (int y = r.top; y < r.bottom; ++y)
        std::memcpy(s->image->data + static_cast<std::size_t>(y) * s->image->bytes_per_line +
                        static_cast<std::size_t>(r.left) * sizeof(Pixel),
                    picture.row(y) + r.left, w * sizeof(Pixel));
      XShmPutImage(dpy_, xw, gc_, s->image, r.left, r.top, r.left, r.top, w, h, False);
      serverReading_ = true;
    } else {
      putPlain(xw, picture, r);
    }
    ++counted_.imageRequests;
    counted_.imageBytes += static_cast<std::uint64_t>(w) * h * sizeof(Pixel);
  }
  counted_.lastImageMs = steadyMs();
  XFlush(dpy_);
}

void X11Images::putPlain(::Window xw, const Surface& picture, const Rect& r) {
  // The image describes the whole picture; the request carries the part.
  XImage* img =
      XCreateImage(dpy_, visual_, static_cast<unsigned>(depth_), ZPixmap, 0,
                   const_cast<char*>(reinterpret_cast<const char*>(picture.pixels().data())),
                   static_cast<unsigned>(picture.width()), static_cast<unsigned>(picture.height()),
                   32, picture.width() * static_cast<int>(sizeof(Pixel)));
  if (!img) return;
  img->byte_order = LSBFirst;
  XPutImage(dpy_, xw, gc_, img, r.left, r.top, r.left, r.top, static_cast<unsigned>(r.width()),
            static_cast<unsigned>(r.height()));
  img->data = nullptr;  // the picture owns the pixels
  XDestroyImage(img);
}

test::DisplayTraffic X11Images::traffic() const {
  test::DisplayTraffic t = counted_;
  t.requests = XNextRequest(dpy_) - 1;
  return t;
}

}  // namespace pl::detail
