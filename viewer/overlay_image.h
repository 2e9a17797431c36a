#pragma once
// A flat picture drawn over the scene at a raster position, such as the logo.
// Its pixels are RGBA, rows bottom-up; the alpha byte marks the key colour
// (0, transparent) against every other pixel (1), and the picture is drawn
// with an alpha test that passes values above 0.
#include <cstdint>
#include <string>
#include <vector>

namespace vz {

class COverlayImage {
 public:
  COverlayImage() = default;
  virtual ~COverlayImage() = default;

  // A JPEG or BMP file, its first stored pixel giving the key colour; false
  // for another kind or a file that cannot be read.
  virtual bool loadFile(const std::string& fileName);
  // A bitmap the program carries, by its number.
  virtual bool loadResource(int number);
  virtual void size(int& width, int& height) const {
    width = width_;
    height = height_;
  }
  virtual void setPosition(int x, int y) {
    x_ = x;
    y_ = y;
  }
  virtual void draw();
  // Scales the picture to w x h; nothing for a size that is not positive.
  virtual void scale(int w, int h);
  // Back to the picture and size as loaded.
  virtual void restore();

  const std::vector<std::uint8_t>& pixels() const { return pixels_; }

 private:
  void clear();
  // Takes RGB rows, bottom-up, keyed by their first pixel.
  void takeKeyedRgb(const std::uint8_t* rgb, int width, int height);
  void keepSaved();

  int x_ = 0, y_ = 0;
  int width_ = 0, height_ = 0;
  int savedWidth_ = 0, savedHeight_ = 0;
  std::vector<std::uint8_t> pixels_;
  std::vector<std::uint8_t> savedPixels_;
};

}  // namespace vz
