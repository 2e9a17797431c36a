#include "graphics/picture_files.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "base/settings.h"
#include "base/text_window.h"
#include "graphics/device_internal.h"
#include "graphics/device_records.h"
#include "graphics/picture_decoding.h"
#include "graphics/raster_surface.h"
#include "output/image_settings.h"
#include "output/picture_reading.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/objects.h"
#include "platform/reading_files.h"

namespace yv {
namespace {

// The largest picture read, in pixels: a header may claim a size the file
// cannot hold, and the pixels are allocated before the rows are decoded.
// [Miscellaneous] MaxPicturePixels of the main INI file raises (or lowers) it.
constexpr int kDefaultMostPixels = 8192 * 8192;

int mostPixels() {
  const char* ini = mainIniFile();
  if (ini == nullptr || *ini == '\0') return kDefaultMostPixels;
  const int most = iniReadInt("Miscellaneous", "MaxPicturePixels", kDefaultMostPixels, ini);
  return most > 0 ? most : kDefaultMostPixels;
}

// The most memory the decoding of one picture may take, whatever the
// pixel limit: the picture's pixels as the surface holds them and its
// samples as the decoder gives them, one byte for each component.
constexpr long long kMostDecodeBytes = 256LL * 1024 * 1024;
constexpr long long kSurfaceBytesPerPixel = 4;
constexpr long long kMegabyte = 1024 * 1024;
constexpr int kJpegComponents = 3;

void refuse(const char* line) { Write_Text_Window_Line(line, static_cast<int>(std::strlen(line))); }

// True when a picture of that size, with that many components a pixel, may
// be read; else the text window says why the picture is refused.
bool sizeAllowed(const std::string& name, long long width, long long height, int components) {
  width = std::llabs(width);
  height = std::llabs(height);
  const long long pixels = width * height, most = mostPixels();
  char line[640];
  if (pixels > most) {
    std::snprintf(line, sizeof line,
                  "Picture not read: %s is %lld x %lld pixels, more than %lld "
                  "([Miscellaneous] MaxPicturePixels)",
                  name.c_str(), width, height, most);
    refuse(line);
    return false;
  }
  const long long bytes = pixels * (kSurfaceBytesPerPixel + std::max(components, 1));
  if (bytes <= kMostDecodeBytes) return true;
  std::snprintf(line, sizeof line,
                "Picture not read: %s is %lld x %lld pixels of %d components, %lld MB to "
                "decode, more than %lld MB",
                name.c_str(), width, height, components, (bytes + kMegabyte - 1) / kMegabyte,
                kMostDecodeBytes / kMegabyte);
  refuse(line);
  return false;
}

std::int32_t little(const std::uint8_t* b, int size) {
  std::uint32_t v = 0;
  for (int i = size - 1; i >= 0; --i) v = (v << 8) | b[i];
  return static_cast<std::int32_t>(v);
}

// A bitmap file's header within the limit, before anything of its pixels
// is allocated (any other file passes: its reader or its size decides).
bool bitmapHeaderAllowed(const std::string& name) {
  constexpr std::size_t kWidthAt = 18, kHeightAt = 22, kBitsAt = 28, kHeader = 30;
  pl::ReadStream in(name);
  if (!in) return true;  // the reader says it cannot be opened
  std::uint8_t b[kHeader] = {};
  in.read(reinterpret_cast<char*>(b), kHeader);
  if (in.gcount() < static_cast<std::streamsize>(kHeader) || b[0] != 'B' || b[1] != 'M')
    return true;
  const int bits = little(b + kBitsAt, 2);
  return sizeAllowed(name, little(b + kWidthAt, 4), little(b + kHeightAt, 4), (bits + 7) / 8);
}

// The image layer's JPEG settings for one read, put back afterwards.
class Jpeg_Settings_For_Read {
 public:
  Jpeg_Settings_For_Read(int scale, int sizeOnly) : kept_(Image_Settings) {
    Image_Settings.jpegScale = scale;
    Image_Settings.sizeOnly = sizeOnly;
  }
  ~Jpeg_Settings_For_Read() { Image_Settings = kept_; }
  Jpeg_Settings_For_Read(const Jpeg_Settings_For_Read&) = delete;
  Jpeg_Settings_For_Read& operator=(const Jpeg_Settings_For_Read&) = delete;

 private:
  Image_Layer_Settings kept_;
};

// The decoder scales JPEG pictures by eighths: 1/16 is decoded at 1/8 and
// sampled after.
constexpr int kMostDecoderReduction = 8;

// A picture read by the image layer: a JPEG file decoded at 1/denominator
// of its size, others whole; with `measureOnly` a JPEG file is measured
// alone (the picture left empty, the size in Picture_Reader). False when
// the file cannot be read or the picture is beyond the limits.
bool readPicture(const std::string& name, int denominator, bool measureOnly,
                 Raster_Bitmap& picture) {
  if (!bitmapHeaderAllowed(name)) return false;
  int status = 0;
  {
    // A JPEG file is measured first, so that a picture beyond the limits
    // is refused before its pixels are allocated.
    Jpeg_Settings_For_Read sizeOnly(kJpegSizeOnlyScale, 1);
    picture = imgLoadFile(name, status);
  }
  if (Picture_Reader.jpegSizeKnown != 0) {
    const int w = Picture_Reader.jpegWidth, h = Picture_Reader.jpegHeight;
    const int d = measureOnly ? 1 : denominator;
    if (!sizeAllowed(name, (w + d - 1) / d, (h + d - 1) / d, kJpegComponents)) return false;
    if (measureOnly) return true;
    Jpeg_Settings_For_Read scaled(denominator, 0);
    picture = imgLoadFile(name, status);
    return !picture.empty();
  }
  return !picture.empty() &&
         sizeAllowed(name, picture.width, picture.height, (picture.bitCount + 7) / 8);
}

// Every `step`-th pixel of every `step`-th row.
pl::Surface sampled(const pl::Surface& from, int step) {
  pl::Surface to(std::max(1, from.width() / step), std::max(1, from.height() / step), 0);
  for (int y = 0; y < to.height(); ++y)
    for (int x = 0; x < to.width(); ++x) to.setPixel(x, y, from.pixel(x * step, y * step));
  return to;
}

}  // namespace

pl::SurfacePtr decodePictureFile(const std::string& name, int reduction) {
  reduction = std::max(1, reduction);
  const int denominator = std::min(reduction, kMostDecoderReduction);
  Raster_Bitmap picture;
  if (!readPicture(name, denominator, false, picture)) return nullptr;
  // What the JPEG decoder did not reduce, and any other picture, is sampled.
  const int left = Picture_Reader.jpegSizeKnown != 0 ? reduction / denominator : reduction;
  pl::SurfacePtr surface = rasterSurface(picture);
  if (left > 1) *surface = sampled(*surface, left);
  ++Picture_Decodes.count;
  return surface;
}

namespace {

pl::SurfacePtr readPicture(const std::string& name) { return decodePictureFile(name, 1); }

}  // namespace

bool pictureFileSize(const std::string& name, int& width, int& height) {
  Raster_Bitmap picture;
  if (!readPicture(name, 1, true, picture)) return false;
  int w = 0, h = 0;
  imgPictureSize(picture, w, h);
  if (w <= 0 || h <= 0) return false;
  width = w;
  height = h;
  return true;
}

namespace {

bool canShowPictures() {
  return Device_State.windowDc != 0 && !device::printing() && !device::suppressedOnScreen();
}

}  // namespace

// The picture stretched into the rectangle at (left, top) of the output,
// where the other primitives draw: a redraw that draws into the window's
// backing picture and then shows it keeps the picture too.
bool blitPicture(const pl::SurfacePtr& picture, int left, int top, int width, int height) {
  const std::uint32_t target =
      Device_State.outputDc != 0 ? Device_State.outputDc : Device_State.windowDc;
  const pl::Hbitmap bitmap = pl::bitmapFromSurface(picture);
  const pl::Hdc memory = pl::createCompatibleDc(target);
  const pl::Hgdiobj old = pl::selectObject(memory, bitmap);
  device::eraseVisibleEcho();
  // A picture decoded at the size it is shown at is copied as it is.
  const bool sameSize = width == picture->width() && height == picture->height();
  const bool drawn =
      sameSize ? pl::bitBlt(target, left, top, width, height, memory, 0, 0, pl::rop3::SrcCopy)
               : pl::stretchBlt(target, left, top, width, height, memory, 0, 0, picture->width(),
                                picture->height(), pl::rop3::SrcCopy);
  pl::selectObject(memory, old);
  pl::deleteDc(memory);
  pl::deleteObject(bitmap);
  return drawn;
}

bool canShowPicturesNow() { return canShowPictures(); }

bool drawPictureFile(const std::string& name, int x, int y, int width, int height) {
  if (width <= 0 || height <= 0 || !canShowPictures()) return false;
  const pl::SurfacePtr picture = readPicture(name);
  if (!picture) return false;
  return blitPicture(picture, device::outputX(x), device::outputY(y + height - 1), width, height);
}

bool drawPictureCentred(const std::string& name) {
  if (!canShowPictures()) return false;
  const pl::SurfacePtr picture = readPicture(name);
  if (!picture || picture->width() <= 0 || picture->height() <= 0) return false;
  const Viewport_Entry& area = Viewport_Table.entry[kDrawingArea];
  const int areaW = area.width > 0 ? area.width : Device_State.clientWidth;
  const int areaH = area.height > 0 ? area.height : Device_State.clientHeight;
  if (areaW <= 0 || areaH <= 0) return false;
  int w = picture->width(), h = picture->height();
  if (w > areaW || h > areaH) {
    const double scale = std::min(static_cast<double>(areaW) / w, static_cast<double>(areaH) / h);
    w = std::max(1, static_cast<int>(w * scale));
    h = std::max(1, static_cast<int>(h * scale));
  }
  return blitPicture(picture, area.left + (areaW - w) / 2, area.top + (areaH - h) / 2, w, h);
}

}  // namespace yv
