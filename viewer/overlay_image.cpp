#include "viewer/overlay_image.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <memory>

#include "viewer/file_path.h"
#include "viewer/image.h"
#include "viewer/built_in_bitmaps.h"

namespace vz {

void COverlayImage::clear() {
  std::vector<std::uint8_t>().swap(pixels_);
  std::vector<std::uint8_t>().swap(savedPixels_);
  width_ = height_ = savedWidth_ = savedHeight_ = 0;
}

void COverlayImage::keepSaved() {
  savedPixels_ = pixels_;
  savedWidth_ = width_;
  savedHeight_ = height_;
}

void COverlayImage::takeKeyedRgb(const std::uint8_t* rgb, int width, int height) {
  const std::size_t count = static_cast<std::size_t>(width) * height;
  pixels_.resize(count * 4);
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t* in = rgb + i * 3;
    std::uint8_t* out = pixels_.data() + i * 4;
    out[0] = in[0];
    out[1] = in[1];
    out[2] = in[2];
    out[3] = in[0] == rgb[0] && in[1] == rgb[1] && in[2] == rgb[2] ? 0 : 1;
  }
  width_ = width;
  height_ = height;
}

bool COverlayImage::loadFile(const std::string& fileName) {
  CFilePath& path = CFilePath::instance();
  path.setPath(fileName);
  const std::string extension = toLower(path.extension());
  CFilePath::release();
  clear();
  bool loaded = false;
  if (extension == "jpg" || extension == "jpeg") {
    std::unique_ptr<CImage> jpeg(createImageForFile(fileName));
    if (jpeg != nullptr && jpeg->loadPixels(fileName)) {
      width_ = jpeg->width();
      height_ = jpeg->height();
      pixels_.assign(jpeg->pixels(),
                     jpeg->pixels() + static_cast<std::size_t>(width_) * height_ * 4);
      // The first pixel keeps the reader's alpha; the rest are marked
      // against its colour.
      for (std::size_t i = 4; i < pixels_.size(); i += 4)
        pixels_[i + 3] =
            pixels_[i] == pixels_[0] && pixels_[i + 1] == pixels_[1] && pixels_[i + 2] == pixels_[2]
                ? 0
                : 1;
      loaded = true;
    }
  } else if (extension == "bmp") {
    RgbPicture bmp;
    if (readBmpPicture(fileName, bmp)) {
      takeKeyedRgb(bmp.pixels.data(), bmp.width, bmp.height);
      loaded = true;
    }
  }
  if (loaded) keepSaved();
  return loaded;
}

bool COverlayImage::loadResource(int number) {
  clear();
  RgbPicture picture;
  if (!builtInBitmap(number, picture)) return false;
  takeKeyedRgb(picture.pixels.data(), picture.width, picture.height);
  keepSaved();
  return true;
}

void COverlayImage::draw() {
  if (pixels_.empty()) return;
  glPushAttrib(GL_COLOR_BUFFER_BIT | GL_PIXEL_MODE_BIT);
  glEnable(GL_ALPHA_TEST);
  glAlphaFunc(GL_GREATER, 0.0f);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glRasterPos2i(x_, y_);
  glDrawPixels(width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
  glPopAttrib();
}

void COverlayImage::scale(int w, int h) {
  if (w <= 0 || h <= 0 || (width_ == 0 && height_ == 0)) return;
  std::vector<std::uint8_t> scaled(static_cast<std::size_t>(w) * h * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  gluScaleImage(GL_RGBA, width_, height_, GL_UNSIGNED_BYTE, pixels_.data(), w, h, GL_UNSIGNED_BYTE,
                scaled.data());
  pixels_ = std::move(scaled);
  width_ = w;
  height_ = h;
}

void COverlayImage::restore() {
  if (savedPixels_.empty() || pixels_.empty()) return;
  if (width_ == savedWidth_ && height_ == savedHeight_) return;
  pixels_ = savedPixels_;
  width_ = savedWidth_;
  height_ = savedHeight_;
}

}  // namespace vz
