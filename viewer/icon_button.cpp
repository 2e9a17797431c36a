#include "viewer/icon_button.h"

#include <GL/gl.h>

#include "viewer/built_in_bitmaps.h"

namespace vz {
namespace {

// A carried 48 x 48 picture as RGBA rows in their stored order (bottom-up,
// so it is drawn upright), alpha 0 where the colour is the key colour of the
// last stored row's first pixel; empty when the program has no such bitmap.
std::vector<std::uint8_t> keyedIcon(int resource) {
  RgbPicture picture;
  if (!builtInBitmap(resource, picture) || picture.width != kIconSide ||
      picture.height != kIconSide)
    return {};
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  const std::uint8_t* key = picture.pixels.data() + std::size_t(kIconSide - 1) * kIconSide * 3;
  std::vector<std::uint8_t> rgba(std::size_t(kIconSide) * kIconSide * 4);
  for (std::size_t i = 0; i < std::size_t(kIconSide) * kIconSide; ++i) {
    const std::uint8_t* p = picture.pixels.data() + i * 3;
    const bool isKey = p[0] == key[0] && p[1] == key[1] && p[2] == key[2];
    rgba[i * 4] = p[0];
    rgba[i * 4 + 1] = p[1];
    rgba[i * 4 + 2] = p[2];
    rgba[i * 4 + 3] = isKey ? 0 : 255;
  }
  return rgba;
}

}  // namespace

void CIconButton::load(int id, int resource) {
  id_ = id;
  normal_ = keyedIcon(resource);
  selectedImage_ = keyedIcon(resource + 1);
  shown_ = &normal_;
}

void CIconButton::select(bool on) {
  selected_ = on;
  shown_ = on && !selectedImage_.empty() ? &selectedImage_ : &normal_;
}

bool CIconButton::hitTest(int x, int y, bool fixup) const {
  const bool below = fixup ? y >= y_ - kIconSide : y >= y_;
  return x >= x_ && x - x_ < kIconSide && y - y_ < kIconSide && below;
}

void CIconButton::draw() const {
  if (shown_->empty()) return;
  glRasterPos2i(x_, y_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glDrawPixels(kIconSide, kIconSide, GL_RGBA, GL_UNSIGNED_BYTE, shown_->data());
}

}  // namespace vz
