#pragma once
// Off-screen GL pictures in memory: a framebuffer object with colour,
// depth and an 8-bit stencil, made in the GL context current on the thread
// (the program's window context, or any other), drawn into by the caller's
// ordinary GL calls and read back as rows of 24-bit pixels. The context
// itself is never changed, so nothing else is made or made current: ending
// the picture gives the context back its previous framebuffer and viewport.
//
// The GL entry points are looked up in the process at run time, so the
// module works with whichever GL library the program has loaded (the
// system's GL for a window, Mesa's off-screen GL in tests) and with none.
#include <cstdint>
#include <string>
#include <vector>

namespace pl::gl {

class OffscreenPicture {
 public:
  OffscreenPicture() = default;
  ~OffscreenPicture() { end(); }
  OffscreenPicture(const OffscreenPicture&) = delete;
  OffscreenPicture& operator=(const OffscreenPicture&) = delete;

  // Makes a width x height picture and directs drawing into it, with the
  // viewport set to all of it. False, with the reason in error and nothing
  // left made, when there is no current context, the context cannot make
  // framebuffers or the size is beyond what it can draw.
  bool begin(int width, int height, std::string& error);
  // Reads the picture as rows from the bottom row up, 3 bytes a pixel in
  // the order blue, green, red, each row padded to 4 bytes; empty when no
  // picture is made.
  std::vector<std::uint8_t> readBottomUpBgr() const;
  // Gives the context back its previous framebuffer and viewport and frees
  // the picture; nothing when none is made.
  void end();

  bool active() const { return framebuffer_ != 0; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  unsigned framebuffer_ = 0;
  unsigned colour_ = 0;
  unsigned depthStencil_ = 0;
  int previousFramebuffer_ = 0;
  int previousViewport_[4] = {0, 0, 0, 0};
  int width_ = 0, height_ = 0;
};

// Whether a GL context is current on the thread (through the GL library
// the process has loaded).
bool hasCurrentContext();

}  // namespace pl::gl
