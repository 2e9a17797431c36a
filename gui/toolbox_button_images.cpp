// Image files on toolbox buttons: the two frames a user picture is drawn in
// ("1up.bmp", "1down.bmp" in the program folder), the pictures the user
// gave their buttons, and the one-time warning about a picture that is not
// 21 x 21 pixels.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "base/directories.h"
#include "bridge/message_box.h"
#include "graphics/bitmap_buffers.h"
#include "gui/dlg_table.h"
#include "gui/event_reader.h"
#include "gui/toolbox_buttons.h"
#include "platform/files.h"
#include "platform/gdi/dib.h"
#include "platform/gdi/objects.h"
#include "platform/reading_files.h"

namespace {

// Reads BMP files into shared surfaces and keeps one state for them: the two frames, the user
// pictures by path, and the size of the last image loadButtonImage read. A path asked of
// userButtonPicture for the first time goes through loadButtonImage, so it also sets the last size
// and can set off the size check. Arming resets that size; the first picture of another size then
// reports and disarms.
constexpr int kWantedSide = 21;
constexpr int kSizeMessage = 2765;
constexpr int kSizeCaption = 2766;
constexpr int kFrameMissingMessage = 2767;
constexpr const char* kUpFrame = "1up.bmp";
constexpr const char* kDownFrame = "1down.bmp";

struct Button_Images {
  pl::SurfacePtr up, down;
  int lastWidth = -1, lastHeight = -1;
  bool armed = false;
  std::map<std::string, pl::SurfacePtr> pictures;  // by file; nullptr: unreadable
};
Button_Images g_images;

// Only the first "%s" is filled; a message without one comes back unchanged, so the value is then
// not shown.
std::string formatted(int message, const std::string& value) {
  std::string text = dlgMsgText(message);
  if (std::size_t at = text.find("%s"); at != std::string::npos) text.replace(at, 2, value);
  return text;
}

std::string sizeText(int w, int h) {
  std::string text = dlgMsgText(kSizeMessage);
  // Each pass fills the first "%d" still left, so width must come before height: "%d by %d" with
  // 16 and 24 becomes "16 by %d", then "16 by 24".
  for (int v : {w, h}) {
    if (std::size_t at = text.find("%d"); at != std::string::npos)
      text.replace(at, 2, std::to_string(v));
  }
  return text;
}

}  // namespace

pl::SurfacePtr yv::readBmpImage(const std::string& path) {
  pl::ReadStream in(path);
  if (!in) return nullptr;
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  auto image = std::make_shared<pl::Surface>();
  if (!pl::readBmpFileBytes(bytes, *image) || image->width() <= 0 || image->height() <= 0)
    return nullptr;
  return image;
}

std::string yv::programFolder() {
  char dir[512] = {};
  getProgramDir(dir, sizeof dir, 0);
  return dir;
}

namespace {

pl::SurfacePtr loadFrame(const char* name) {
  const std::string path = yv::programFolder() + name;
  pl::SurfacePtr frame = yv::readBmpImage(path);
  if (!frame) gxNoticeBox(formatted(kFrameMissingMessage, path));
  return frame;
}

}  // namespace

void tbLoadButtonFrames() {
  g_images.up = loadFrame(kUpFrame);
  g_images.down = loadFrame(kDownFrame);
}

void tbFreeButtonFrames() {
  g_images.up.reset();
  g_images.down.reset();
  // Surfaces are shared, so a caller still holding a picture keeps it alive after the map lets go.
  g_images.pictures.clear();
}

pl::SurfacePtr yv::buttonFrame(bool down) { return down ? g_images.down : g_images.up; }

pl::SurfacePtr yv::loadButtonImage(const std::string& path) {
  // The image layer is told that a button picture is being read.
  imgSetButtonLoad(1);
  pl::SurfacePtr image = readBmpImage(path);
  imgSetButtonLoad(0);
  if (!image) return nullptr;
  // Set only after a successful read: a failed one leaves the size of the image before it.
  g_images.lastWidth = image->width();
  g_images.lastHeight = image->height();
  if (g_images.armed && (image->width() != kWantedSide || image->height() != kWantedSide)) {
    // Disarmed before the box opens, so a picture loaded while it is up cannot report a second
    // time.
    g_images.armed = false;
    yv::showBox(sizeText(image->width(), image->height()), dlgMsgText(kSizeCaption),
                yv::box::IconExclamation);
  }
  return image;
}

pl::SurfacePtr yv::userButtonPicture(const std::string& path) {
  auto it = g_images.pictures.find(path);
  if (it != g_images.pictures.end()) return it->second;
  pl::SurfacePtr image = loadButtonImage(path);
  // A failed read is stored as nullptr too, so later draws do not try the file again until the map
  // is cleared.
  g_images.pictures.emplace(path, image);
  return image;
}

GxObject gxLoadButtonImage(int /*index*/, const char* path) {
  pl::SurfacePtr image = yv::loadButtonImage(path ? path : "");
  return image ? static_cast<GxObject>(pl::bitmapFromSurface(image)) : 0;
}

void gxArmButtonSizeCheck() {
  // No image that was read can have this size, since readBmpImage refuses sides of 0 or less; -1
  // therefore means nothing was read since arming.
  g_images.lastWidth = g_images.lastHeight = -1;
  g_images.armed = true;
}

void gxLastImageSize(int& w, int& h) {
  w = g_images.lastWidth;
  h = g_images.lastHeight;
}

void gxForgetUserPictures() { g_images.pictures.clear(); }
