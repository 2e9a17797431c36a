/*
 * Draws GL into renderbuffers instead of a window and copies the result into memory. The GL
 * functions are looked up by name once and shared through entries(). begin() notes the caller's
 * framebuffer and viewport, then builds and binds its own; the caller draws, readBottomUpBgr()
 * fetches the pixels, and end() restores what was noted and deletes the rest. Object ids belong to
 * a context, so the one current in begin() has to be current again for reading and for end(), the
 * destructor's call included.
 */
#include "platform/gl/offscreen.h"

#include <dlfcn.h>

#include <string>

namespace pl::gl {

namespace {

// The few GL constants used here, as GL defines them.
constexpr unsigned kVersion = 0x1F02;
constexpr unsigned kViewport = 0x0BA2;
constexpr unsigned kMaxViewportDims = 0x0D3A;
constexpr unsigned kMaxRenderbufferSize = 0x84E8;
constexpr unsigned kFramebuffer = 0x8D40;
constexpr unsigned kFramebufferBinding = 0x8CA6;
constexpr unsigned kRenderbuffer = 0x8D41;
constexpr unsigned kRgba8 = 0x8058;
constexpr unsigned kDepth24Stencil8 = 0x88F0;
constexpr unsigned kColourAttachment0 = 0x8CE0;
constexpr unsigned kDepthStencilAttachment = 0x821A;
constexpr unsigned kFramebufferComplete = 0x8CD5;
constexpr unsigned kPackAlignment = 0x0D05;
constexpr unsigned kBgr = 0x80E0;
constexpr unsigned kUnsignedByte = 0x1401;

// The entry points, found once in whatever GL library the process holds;
// the framebuffer calls under their core or their extension names.
struct Entries {
  const unsigned char* (*getString)(unsigned) = nullptr;
  void (*getIntegerv)(unsigned, int*) = nullptr;
  void (*viewport)(int, int, int, int) = nullptr;
  void (*pixelStorei)(unsigned, int) = nullptr;
  void (*readPixels)(int, int, int, int, unsigned, unsigned, void*) = nullptr;
  void (*genFramebuffers)(int, unsigned*) = nullptr;
  void (*deleteFramebuffers)(int, const unsigned*) = nullptr;
  void (*bindFramebuffer)(unsigned, unsigned) = nullptr;
  unsigned (*checkFramebufferStatus)(unsigned) = nullptr;
  void (*genRenderbuffers)(int, unsigned*) = nullptr;
  void (*deleteRenderbuffers)(int, const unsigned*) = nullptr;
  void (*bindRenderbuffer)(unsigned, unsigned) = nullptr;
  void (*renderbufferStorage)(unsigned, unsigned, int, int) = nullptr;
  void (*framebufferRenderbuffer)(unsigned, unsigned, unsigned, unsigned) = nullptr;

  bool basic() const {
    return getString != nullptr && getIntegerv != nullptr && viewport != nullptr;
  }
  // All or nothing: begin() makes no object unless this holds, which is why reading and end() call
  // these pointers without testing them.
  bool framebuffers() const {
    return genFramebuffers != nullptr && deleteFramebuffers != nullptr &&
           bindFramebuffer != nullptr && checkFramebufferStatus != nullptr &&
           genRenderbuffers != nullptr && deleteRenderbuffers != nullptr &&
           bindRenderbuffer != nullptr && renderbufferStorage != nullptr &&
           framebufferRenderbuffer != nullptr && readPixels != nullptr && pixelStorei != nullptr;
  }
};

template <class F>
void find(F& entry, const char* name, bool extension = false) {
  // RTLD_DEFAULT searches the libraries already loaded with global visibility and loads none
  // itself, so a process without GL simply gets null.
  entry = reinterpret_cast<F>(::dlsym(RTLD_DEFAULT, name));
  if (entry == nullptr && extension) {
    const std::string ext = std::string(name) + "EXT";
    entry = reinterpret_cast<F>(::dlsym(RTLD_DEFAULT, ext.c_str()));
  }
}

const Entries& entries() {
  // The lookup runs on the first call only and its nulls are kept too, so the GL library has to be
  // loaded before anything here is asked.
  static const Entries found = [] {
    Entries e;
    find(e.getString, "glGetString");
    find(e.getIntegerv, "glGetIntegerv");
    find(e.viewport, "glViewport");
    find(e.pixelStorei, "glPixelStorei");
    find(e.readPixels, "glReadPixels");
    find(e.genFramebuffers, "glGenFramebuffers", true);
    find(e.deleteFramebuffers, "glDeleteFramebuffers", true);
    find(e.bindFramebuffer, "glBindFramebuffer", true);
    find(e.checkFramebufferStatus, "glCheckFramebufferStatus", true);
    find(e.genRenderbuffers, "glGenRenderbuffers", true);
    find(e.deleteRenderbuffers, "glDeleteRenderbuffers", true);
    find(e.bindRenderbuffer, "glBindRenderbuffer", true);
    find(e.renderbufferStorage, "glRenderbufferStorage", true);
    find(e.framebufferRenderbuffer, "glFramebufferRenderbuffer", true);
    return e;
  }();
  return found;
}

}  // namespace

bool hasCurrentContext() {
  const Entries& gl = entries();
  // glGetString gives null when no context is current; basic() goes first so that a missing
  // function is not called.
  return gl.basic() && gl.getString(kVersion) != nullptr;
}

bool OffscreenPicture::begin(int width, int height, std::string& error) {
  // An earlier picture goes first, even if this call then fails. Otherwise its ids would be
  // overwritten and its own framebuffer noted below as the caller's.
  end();
  const Entries& gl = entries();
  if (!hasCurrentContext()) {
    error = "no OpenGL context is current";
    return false;
  }
  if (!gl.framebuffers()) {
    error = "the OpenGL library cannot draw off screen";
    return false;
  }
  // Zero to start with, so a limit the context does not report refuses every size.
  int largest = 0;
  int dims[2] = {0, 0};
  gl.getIntegerv(kMaxRenderbufferSize, &largest);
  gl.getIntegerv(kMaxViewportDims, dims);
  if (width <= 0 || height <= 0 || width > largest || height > largest || width > dims[0] ||
      height > dims[1]) {
    error = "a picture of " + std::to_string(width) + " x " + std::to_string(height) +
            " is beyond what OpenGL can draw";
    return false;
  }
  // Has to be read before the new framebuffer is bound, as end() goes back to these values.
  gl.getIntegerv(kFramebufferBinding, &previousFramebuffer_);
  gl.getIntegerv(kViewport, previousViewport_);
  gl.genFramebuffers(1, &framebuffer_);
  gl.genRenderbuffers(1, &colour_);
  gl.genRenderbuffers(1, &depthStencil_);
  gl.bindRenderbuffer(kRenderbuffer, colour_);
  gl.renderbufferStorage(kRenderbuffer, kRgba8, width, height);
  gl.bindRenderbuffer(kRenderbuffer, depthStencil_);
  gl.renderbufferStorage(kRenderbuffer, kDepth24Stencil8, width, height);
  gl.bindRenderbuffer(kRenderbuffer, 0);
  gl.bindFramebuffer(kFramebuffer, framebuffer_);
  gl.framebufferRenderbuffer(kFramebuffer, kColourAttachment0, kRenderbuffer, colour_);
  gl.framebufferRenderbuffer(kFramebuffer, kDepthStencilAttachment, kRenderbuffer, depthStencil_);
  if (gl.checkFramebufferStatus(kFramebuffer) != kFramebufferComplete) {
    // end() copes with a half-made picture because it goes by the ids, not by width_ and height_,
    // which are still 0 here.
    end();
    error = "no OpenGL picture of " + std::to_string(width) + " x " + std::to_string(height) +
            " could be made";
    return false;
  }
  width_ = width;
  height_ = height;
  gl.viewport(0, 0, width, height);
  return true;
}

std::vector<std::uint8_t> OffscreenPicture::readBottomUpBgr() const {
  if (framebuffer_ == 0) return {};
  const Entries& gl = entries();
  // Rounds a row up to 4 bytes: 5 pixels are 15 bytes, (15 + 3) / 4 * 4 = 16. It must agree with
  // the pack alignment set below, or glReadPixels would write past the vector or skew the rows.
  const std::size_t row = (static_cast<std::size_t>(width_) * 3 + 3) / 4 * 4;
  std::vector<std::uint8_t> pixels(row * static_cast<std::size_t>(height_));
  gl.pixelStorei(kPackAlignment, 4);
  // Reads from whichever framebuffer is bound, so the caller must have left the picture's bound.
  gl.readPixels(0, 0, width_, height_, kBgr, kUnsignedByte, pixels.data());
  return pixels;
}

void OffscreenPicture::end() {
  if (framebuffer_ == 0 && colour_ == 0 && depthStencil_ == 0) return;
  const Entries& gl = entries();
  // Rebinding comes before deleting, since GL replaces a deleted framebuffer that is still bound
  // with framebuffer 0.
  gl.bindFramebuffer(kFramebuffer, static_cast<unsigned>(previousFramebuffer_));
  gl.viewport(previousViewport_[0], previousViewport_[1], previousViewport_[2],
              previousViewport_[3]);
  if (colour_ != 0) gl.deleteRenderbuffers(1, &colour_);
  if (depthStencil_ != 0) gl.deleteRenderbuffers(1, &depthStencil_);
  if (framebuffer_ != 0) gl.deleteFramebuffers(1, &framebuffer_);
  // Zero ids make the next end() return at once, so begin(), the caller and the destructor may
  // each call it.
  framebuffer_ = colour_ = depthStencil_ = 0;
  width_ = height_ = 0;
}

}  // namespace pl::gl
