#include "links/pictures.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "base/directories.h"
#include "base/fixed_text.h"
#include "base/host_path.h"
#include "files/confined_names.h"
#include "graphics/picture_files.h"
#include "graphics/world_coordinates.h"
#include "output/bitmap_placement.h"
#include "shell/path_services.h"
#include "shell/text_slots.h"

namespace {

using namespace yv::pictures;

constexpr int kNameWidth = 256;
constexpr int kAskWhenMissing = 1;  // the lookup shows its message for a missing file

// The full name of the picture file, or empty when it is not found. A
// picture a drawing names is looked for beside the drawing's store first.
std::string resolvedName(const std::string& given, bool fromDrawing = true) {
  std::string name(yv::trimmedRight(given));
  name.erase(0, std::min(name.size(), name.find_first_not_of(' ')));
  if (name.empty()) return {};
  // A picture named by its absolute path on this system is that file.
  if (name.front() == '/' && fileExists(name.c_str()))
    return !fromDrawing || yv::confine::mayOpenFromDrawing(name) ? name : std::string();
  if (name.front() == '*') name = yv::workDir() + name.substr(1);
  std::string field =
      yv::fixedField(name.substr(0, std::min<std::size_t>(name.size(), kNameWidth)), kNameWidth);
  int code = kAskWhenMissing;
  if (fromDrawing)
    Resolve_Drawing_File_Path(field, code);
  else
    Resolve_File_Path(field, code);
  if (code == kNotFound) return {};
  const std::string found(yv::trimmedRight(field));
  // A picture the drawing names outside the folders it may name is shown
  // only when the user agrees.
  if (fromDrawing && !yv::confine::mayOpenFromDrawing(yv::hostFileName(found))) return {};
  return found;
}

// The full name of a picture file that can be read, or empty with the
// status saying why not.
std::string pictureToShow(const std::string& name, int& status, bool fromDrawing = true) {
  status = kNotFound;
  const std::string file = resolvedName(name, fromDrawing);
  if (file.empty()) return {};
  int width = 0, height = 0;
  if (!yv::pictureFileSize(file, width, height)) {
    status = kNotAPicture;
    return {};
  }
  return file;
}

}  // namespace

void Load_Bitmap_File(const std::string& name, int& width, int& height, int& status) {
  status = kNotFound;
  const std::string file = resolvedName(name);
  if (file.empty()) return;
  std::string upper = file;
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  Set_Text_Slot(1, upper, static_cast<int>(upper.size()));
  int w = 0, h = 0;
  imgBitmapFileSize(w, h);
  if (w <= 0 || h <= 0) {
    status = kNotAPicture;
    return;
  }
  width = w;
  height = h;
  status = kLoaded;
}

std::string Resolve_Picture_File(const std::string& name) { return resolvedName(name); }

void Show_Picture_At(const std::string& name, double x, double y, double width, double height,
                     int& status) {
  const std::string file = pictureToShow(name, status);
  if (file.empty()) return;
  if (x == kDefaultPlace && y == kDefaultPlace) {
    double cx = 0.0, cy = 0.0;
    View_Centre_World(cx, cy);
    x = cx - width / 2.0;
    y = cy - height / 2.0;
  }
  int left = 0, bottom = 0, right = 0, top = 0;
  World_To_Device(x, y, left, bottom);
  World_To_Device(x + width, y + height, right, top);
  status = yv::drawPictureFile(file, std::min(left, right), std::min(bottom, top),
                               std::abs(right - left), std::abs(top - bottom))
               ? kLoaded
               : kNotShown;
}

void Show_Picture_Centred(const std::string& name, int& status) {
  // The start-up picture is named by the settings, not by a drawing.
  const std::string file = pictureToShow(name, status, false);
  if (file.empty()) return;
  status = yv::drawPictureCentred(file) ? kLoaded : kNotShown;
}
