#include "graphics/picture_files.h"

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include <jpeglib.h>

#include "base/settings.h"
#include "base/text_window.h"
#include "graphics/picture_decoding.h"
#include "graphics/device_internal.h"
#include "graphics/device_records.h"
#include "platform/files.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/dib.h"
#include "platform/gdi/objects.h"
#include "platform/reading_files.h"

namespace yv {
namespace {

using Bytes = std::vector<std::uint8_t>;

bool isBitmapFile(const Bytes& b) { return b.size() >= 2 && b[0] == 'B' && b[1] == 'M'; }
bool isTiffFile(const Bytes& b) {
  return b.size() >= 4 && ((b[0] == 'I' && b[1] == 'I' && b[2] == 42 && b[3] == 0) ||
                           (b[0] == 'M' && b[1] == 'M' && b[2] == 0 && b[3] == 42));
}
bool isJpegFile(const Bytes& b) {
  return b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF;
}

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

void refuse(const char* line) { Write_Text_Window_Line(line, static_cast<int>(std::strlen(line))); }

// True when a picture of that size, with that many components a pixel, may
// be read; else the text window says why the picture is refused (before
// anything of its pixels is allocated).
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

std::int32_t little32(const Bytes& b, std::size_t at) {
  return static_cast<std::int32_t>(std::uint32_t{b[at]} | (std::uint32_t{b[at + 1]} << 8) |
                                   (std::uint32_t{b[at + 2]} << 16) |
                                   (std::uint32_t{b[at + 3]} << 24));
}

// A bitmap file whose header's size is within the limit (the rows are
// checked against the file by the bitmap reader).
bool bitmapSizeAllowed(const std::string& name, const Bytes& b) {
  constexpr std::size_t kWidthAt = 18, kHeightAt = 22, kBitsAt = 28;
  if (b.size() < kBitsAt + 2) return true;  // the reader refuses it
  const int bits = b[kBitsAt] | (b[kBitsAt + 1] << 8);
  return sizeAllowed(name, little32(b, kWidthAt), little32(b, kHeightAt), (bits + 7) / 8);
}

// libjpeg reports a fault through its error manager: the decoder jumps back
// instead of ending the process, and its message is not printed.
struct JpegErrors {
  jpeg_error_mgr manager;
  std::jmp_buf back;
};
void jpegFault(j_common_ptr info) {
  std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->back, 1);
}
void jpegQuiet(j_common_ptr, int) {}

// The decoder scales by eighths: 1/16 is decoded at 1/8 and halved after.
constexpr int kMostDecoderReduction = 8;

// The JPEG's size, and with `pixels` its pixels decoded at 1/reduction of
// that size (the decoder's own scaling, which skips the finer detail
// instead of decoding it); false for a broken file. Only plain data lives
// between the set-up and the jump back.
bool readJpeg(const std::string& name, const Bytes& bytes, int& width, int& height,
              pl::Surface* pixels, int reduction = 1) {
  jpeg_decompress_struct info{};
  JpegErrors errors{};
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = jpegFault;
  errors.manager.emit_message = jpegQuiet;
  JSAMPLE* row = nullptr;
  if (setjmp(errors.back) != 0) {
    std::free(row);
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  width = static_cast<int>(info.image_width);
  height = static_cast<int>(info.image_height);
  const int denominator = std::clamp(reduction, 1, kMostDecoderReduction);
  if (!sizeAllowed(name, pixels != nullptr ? (width + denominator - 1) / denominator : width,
                   pixels != nullptr ? (height + denominator - 1) / denominator : height,
                   info.num_components)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  if (pixels != nullptr) {
    info.out_color_space = JCS_RGB;
    info.scale_num = 1;
    info.scale_denom = static_cast<unsigned>(denominator);
    jpeg_start_decompress(&info);
    *pixels =
        pl::Surface(static_cast<int>(info.output_width), static_cast<int>(info.output_height), 0);
    row = static_cast<JSAMPLE*>(std::malloc(static_cast<std::size_t>(info.output_width) * 3));
    if (row == nullptr) jpegFault(reinterpret_cast<j_common_ptr>(&info));
    while (info.output_scanline < info.output_height) {
      const int y = static_cast<int>(info.output_scanline);
      JSAMPROW rows[1] = {row};
      jpeg_read_scanlines(&info, rows, 1);
      pl::Pixel* out = pixels->row(y);
      for (JDIMENSION x = 0; x < info.output_width; ++x) {
        const JSAMPLE* p = row + 3 * x;
        out[x] = (unsigned{p[0]} << 16) | (unsigned{p[1]} << 8) | p[2];
      }
    }
    jpeg_finish_decompress(&info);
  }
  std::free(row);
  jpeg_destroy_decompress(&info);
  return width > 0 && height > 0;
}

bool readFile(const std::string& name, Bytes& bytes) {
  pl::ReadStream in(name);
  if (!in) return false;
  // Read whole: a picture of megabytes taken a character at a time costs
  // as much as decoding it.
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  if (size < 0 || !in) {
    in.clear();
    bytes.assign(std::istreambuf_iterator<char>(in), {});
    return true;
  }
  bytes.resize(static_cast<std::size_t>(size));
  in.read(reinterpret_cast<char*>(bytes.data()), size);
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return true;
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
  Bytes bytes;
  if (!readFile(name, bytes)) return nullptr;
  reduction = std::max(1, reduction);
  auto surface = std::make_shared<pl::Surface>();
  int width = 0, height = 0;
  int left = reduction;  // what the reader did not reduce yet
  bool read = false;
  if (isBitmapFile(bytes)) {
    read = bitmapSizeAllowed(name, bytes) && pl::readBmpFileBytes(bytes, *surface);
  } else if (isJpegFile(bytes)) {
    read = readJpeg(name, bytes, width, height, surface.get(), reduction);
    left = reduction / std::clamp(reduction, 1, kMostDecoderReduction);
  }
  if (!read || surface->width() <= 0 || surface->height() <= 0) return nullptr;
  if (left > 1) *surface = sampled(*surface, left);
  ++Picture_Decodes.count;
  return surface;
}

namespace {

pl::SurfacePtr readPicture(const std::string& name) { return decodePictureFile(name, 1); }

}  // namespace

bool pictureFileSize(const std::string& name, int& width, int& height) {
  Bytes bytes;
  if (!readFile(name, bytes)) return false;
  int w = 0, h = 0;
  if (isTiffFile(bytes)) return tiffPictureSize(name, width, height);
  if (isJpegFile(bytes)) {
    if (!readJpeg(name, bytes, w, h, nullptr)) return false;
  } else {
    pl::Surface picture;
    if (!isBitmapFile(bytes) || !bitmapSizeAllowed(name, bytes) ||
        !pl::readBmpFileBytes(bytes, picture))
      return false;
    w = picture.width();
    h = picture.height();
  }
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
