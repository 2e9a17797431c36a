#pragma once
// The logo of the rendered outputs: a picture whose top-left pixel gives
// its key colour, pasted into the lower right sixth of a rendered picture
// (its width a sixth of the picture's, in its own proportions) with the
// key-coloured pixels left out. It comes from the viewer's "logo_file" (a
// bitmap file) or from the host program's bitmap 99.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gdi/surface.h"
#include "viewer/view_mode.h"

namespace panelos {

inline constexpr int kLogoBitmap = 99;

class CLogoPicture {
 public:
  // The bitmap file, or else bitmap 99; false, the logo empty, when neither.
  bool load(const std::string& bitmapFile);
  void set(const pl::Surface& picture) { picture_ = picture; }
  bool empty() const { return picture_.width() <= 0 || picture_.height() <= 0; }
  int width() const { return picture_.width(); }
  int height() const { return picture_.height(); }

  // Where the logo goes on a picture width pixels wide: position from the
  // bottom left and size.
  struct Placement {
    vz::IntPair position, size;
  };
  Placement placementOn(int width) const;
  // Pastes the logo into rows of 3-byte pixels (blue, green, red, bottom
  // row first) of a width x height picture.
  void pasteInto(std::vector<std::uint8_t>& bgr, int width, int height) const;

 private:
  pl::Surface picture_;
};

}  // namespace panelos
