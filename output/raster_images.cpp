/*
 * Saves a grab of the drawing window as a TIFF or BMP file, and shows picture files in the window.
 * Both kinds of save pass through saveGrab: imgWindowGrab works out the rectangle and sample
 * layout, the pixels are stretched into a bitmap, and the bitmap is written with a description of
 * it. The format, private words and switches reach the writer and reader through shared records,
 * so they are set before the call that needs them. Afterwards the format is put back and the
 * switches are cleared.
 */
#include "output/raster_images.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "base/directories.h"
#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "graphics/bitmap_buffers.h"
#include "graphics/device_output.h"
#include "graphics/device_records.h"
#include "graphics/raster_bitmaps.h"
#include "graphics/window_grab.h"
#include "gui/backup_chooser.h"
#include "output/image_settings.h"
#include "output/image_writing.h"
#include "output/picture_reading.h"

YV_ENGINE_RECORD(int, Image_Output_Switch, 0);
YV_ENGINE_RECORD(int, Image_Once_Switch, 0);

namespace yv {
RasterLog& rasterLog() {
  static RasterLog log;
  return log;
}
namespace {
// Only the latest call's arguments are held, while calls goes on counting. A null name is logged
// as an empty one.
void record(const char* name, int a, int b, int mode) {
  RasterLog& log = rasterLog();
  log.name = name ? name : "";
  log.a = a;
  log.b = b;
  log.mode = mode;
  ++log.calls;
}
}  // namespace
}  // namespace yv

namespace {

constexpr int kWholeArea = 3, kContainerArea = -7, kPlainGrab = -999;
constexpr int kMostPrivateWords = 64;
constexpr int kNameLength = 256;
constexpr long long kMostGrabSide = 65535;

// The name field as the engine passes it: 256 characters, blank-padded (a
// blank inside a Linux path is kept), completed against the work folders.
std::string completedName(const char* name) {
  std::string file(name);
  // The field is only ever lengthened: a 10-character name gains 246 blanks, and one of 300
  // characters is not cut.
  file.resize(std::max<std::size_t>(file.size(), kNameLength), ' ');
  expandFileName(file, 0);
  // When the field holds no zero byte, find returns npos and substr takes the whole text.
  return std::string(yv::trimmedRight(file.substr(0, file.find('\0'))));
}

// The output format for the time of one call, put back afterwards.
struct Format_For_Now {
  // This initialiser runs before the constructor's body, so it catches the old format before the
  // new one replaces it.
  int previous = Image_Settings.outputFormat;
  explicit Format_For_Now(int format) { Image_Settings.outputFormat = format; }
  ~Format_For_Now() { Image_Settings.outputFormat = previous; }
  // A copy would put the format back a second time, at the end of its own life.
  Format_For_Now(const Format_For_Now&) = delete;
  Format_For_Now& operator=(const Format_For_Now&) = delete;
};
struct Tiff_For_Now : Format_For_Now {
  Tiff_For_Now() : Format_For_Now(kImageFormatTiff) {}
};

int saveGrab(int format, int modeWord, const std::int32_t* words, const char* name, int area,
             int x1, int y1, int x2, int y2);

}  // namespace

Window_Grab imgWindowGrab(int modeWord, int area, int x1, int y1, int x2, int y2, int areaWidth,
                          int areaHeight, int colourDepth, int stretchFactor) {
  Window_Grab g;
  // For a container area x1 carries the slot number, not a coordinate.
  g.slot = area == kContainerArea ? x1 : -1;
  if (modeWord >= 1) g.privateSwitch = 1;
  // Negative words other than -999 ask for a grab reduced by the stretch factor, held to at least
  // 1 because the sizes are divided by it.
  if (modeWord < 0 && modeWord != kPlainGrab) {
    g.privateSwitch = -1;
    g.factor = std::max(stretchFactor, 1);
  }
  if (area == kWholeArea || area == kContainerArea) {
    g.width = areaWidth - 4;
    g.height = areaHeight - 4;
    g.left = 1;
    g.top = 1;
  } else {
    // Words of any size may come in: the sizes are kept within what a
    // picture can hold, and nothing wraps around.
    const auto within = [](long long v) {
      return static_cast<int>(std::clamp<long long>(v, -kMostGrabSide, kMostGrabSide));
    };
    g.width = within(static_cast<long long>(x2) - x1);
    g.height = within(static_cast<long long>(y2) - y1);
    g.left = within(x1);
    // The corners count y upwards and the grab counts it downwards: in an area 600 high, y1 100
    // and y2 300 give top 299 and height 200.
    g.top = within(static_cast<long long>(areaHeight) - y2 - 1);
  }
  const int w = g.width / g.factor, h = g.height / g.factor;
  // The width is cut to a multiple of 4 and the height follows in proportion. A 1003 by 500 area
  // with factor 2 gives 501 by 250, then 500 by 249.
  g.width = w - w % 4;
  g.height = w > 0 ? static_cast<int>(static_cast<long long>(g.width) * h / w) : 0;
  // Corners in the wrong order are not swapped: they end as an empty grab, which saveGrab refuses
  // with 1.
  if (g.width <= 0 || g.height <= 0) g.width = g.height = 0;
  // Depths 1 to 8 keep one sample per pixel, except in a reduced grab; the others take three
  // samples of 8 bits.
  const bool oneSample = colourDepth <= 8 && colourDepth > 0 && g.privateSwitch != -1;
  g.bitsPerSample = oneSample ? colourDepth : 8;
  g.samples = oneSample ? 1 : 3;
  g.words = modeWord == kPlainGrab ? 0 : std::min(std::abs(modeWord), kMostPrivateWords);
  return g;
}

int imgSaveWindowImage(int modeWord, const std::int32_t* words, const char* name, int area, int x1,
                       int y1, int x2, int y2) {
  return saveGrab(kImageFormatTiff, modeWord, words, name, area, x1, y1, x2, y2);
}

int imgSaveWindowBitmap(const char* name) {
  // The zero corners are not used, as the whole area is measured from the client size.
  return saveGrab(kImageFormatBmp, kPlainGrab, nullptr, name, kWholeArea, 0, 0, 0, 0);
}

namespace {

int saveGrab(int format, int modeWord, const std::int32_t* words, const char* name, int area,
             int x1, int y1, int x2, int y2) {
  if (name == nullptr || *name == '\0') return 1;
  const Window_Grab g =
      imgWindowGrab(modeWord, area, x1, y1, x2, y2, Device_State.clientWidth,
                    Device_State.clientHeight, Device_State.colourDepth, Stretch_Factor());
  if (g.width <= 0 || g.height <= 0) return 1;
  // The named object lasts until the function returns, so the format still holds when the file is
  // written.
  const Format_For_Now asked(format);
  const std::string file = completedName(name);
  Image_Writer.privateSwitch = g.privateSwitch;
  // Without an array no words are passed on, whatever modeWord asks; with one, it must hold at
  // least g.words entries.
  Image_Writer.wordCount = words != nullptr ? g.words : 0;
  for (int i = 0; i < Image_Writer.wordCount; ++i) Image_Writer.words[i] = words[i];
  Raster_Bitmap bitmap;
  Bitmap_Header header;
  bool written = false;
  if (imgCreateDIB(bitmap, header, g.width, g.height, g.bitsPerSample * g.samples)) {
    flushg();
    if (imgStretchBitmap(g.left, g.top, g.factor, bitmap)) {
      Image_Description d;
      d.headerWidth = header.width;
      d.headerHeight = header.height;
      d.bitCount = header.bitCount;
      d.width = bitmap.width;
      d.rowBytes = static_cast<int>(imgRowBytes(bitmap.bitCount, bitmap.width));
      d.height = bitmap.height;
      d.bitsPerSample = g.bitsPerSample;
      d.samplesPerPixel = g.samples;
      d.bitsPerPixel = bitmap.bitCount;
      d.slot = g.slot;
      written = imgWriteImageFile(bitmap, file.c_str(), d);
    }
  }
  Image_Writer.privateSwitch = 0;
  flushg();
  return written ? 0 : 1;
}

}  // namespace

void imgSaveWindowImage(int a, int b, const char* name, int& status, int mode) {
  yv::record(name, a, b, mode);
  // The bridge hands over no private words; the slot of a container grab
  // comes in b. The raster picture command grabs with -7 and b 0 into a
  // file of its own, so only a slot above 0 names a container slot here
  // (slot 0 is reached through the full form).
  const int area = mode == kContainerArea && b <= 0 ? kWholeArea : mode;
  // b travels as x1, where a container grab finds its slot. A mode other than 3 or -7 gets corners
  // of height 0, so status becomes 1 and no file is written.
  status = imgSaveWindowImage(a, nullptr, name, area, b, 0, 0, 0);
}

void imgShowImageFile(int& /*picture*/, int a, int b, const char* name, int& status) {
  yv::record(name, a, b, 0);
  constexpr int kCannotRead = 2, kNotDrawn = 1;
  // Status 2 stands until a picture has been loaded, so a blank name and an unreadable file both
  // report it; 1 means loaded but not drawn.
  status = kCannotRead;
  if (name == nullptr || *name == '\0') return;
  const Tiff_For_Now tiff;
  const std::string file = completedName(name);
  // The switch is set for this one load and cleared straight after, so it does not carry over to
  // later readers.
  Picture_Reader.shadingWords = a >= 1 ? 1 : 0;
  const Raster_Bitmap picture = imgLoadPicture(file);
  Picture_Reader.shadingWords = 0;
  flushg();
  if (picture.empty()) return;
  const bool fitted = imgNeedsFitting(picture.width, picture.height, Device_State.clientWidth,
                                      Device_State.clientHeight);
  const bool shown = fitted ? imgShowFitted(picture) : imgShowCentred(picture);
  flushg();
  status = shown ? 0 : kNotDrawn;
}
