#include "output/bitmap_placement.h"

#include <algorithm>
#include <cmath>

#include "base/engine_reset.h"
#include "base/text_window.h"
#include "console/output_areas.h"
#include "console/prompt_line.h"
#include "graphics/picture_files.h"
#include "graphics/point_wrappers.h"
#include "gui/gui_cursors.h"
#include "output/placement_hooks.h"
#include "shell/text_slots.h"

YV_ENGINE_RECORD(Bitmap_Placement_Record, Bitmap_Placement);

namespace {
using namespace yv::bitmap_placement;
namespace services = yv::placement_services;

constexpr int kSecondButton = 2, kCancelFrom = 3;  // 1 is a position given
constexpr int kBandRectangle = 2;
constexpr int kCurrent = -1;
constexpr int kNoWord = 0;
constexpr int kSizeAsGiven = 1;  // Place_Bitmap_Symbol: the size as given, not scaled

struct Box {
  double x = 0, y = 0, w = 0, h = 0;
};

// One answer of the user: a position (2D world terms) with its key.
int readPoint(int prompt, double& u, double& v) {
  Prompt_Message(prompt);
  double x = 0, y = 0, z = 0;
  int key = 0;
  Get_Point_Plain(x, y, z, key);
  if (key < kCancelFrom) services::viewPoint(x, y, z, u, v);
  return key;
}

// The picture's box from the first corner and the second point; false
// while the points give it no size.
bool boxFrom(double u1, double v1, double u2, double v2, bool byHeight, int pw, int ph, Box& b) {
  if (byHeight) {
    b.h = std::abs(v2 - v1);
    b.w = b.h * pw / ph;
    b.y = std::min(v1, v2);
    b.x = u2 >= u1 ? u1 : u1 - b.w;
  } else {
    b.w = std::abs(u2 - u1);
    b.h = b.w * ph / pw;
    b.x = std::min(u1, u2);
    b.y = v2 >= v1 ? v1 : v1 - b.h;
  }
  return b.w > 0.0 && b.h > 0.0;
}

// Asks for the box: false when the user cancelled.
bool askBox(int pw, int ph, Box& b) {
  double u1 = 0, v1 = 0;
  const int first = readPoint(kCornersPrompt, u1, v1);
  if (first >= kCancelFrom) return false;
  if (first == kSecondButton) {
    // No point given: the origin, at the picture's own size on the screen.
    double px = 0, py = 0;
    services::pixelWorldSize(px, py);
    b = Box{0.0, 0.0, pw * px, ph * py};
    return b.w > 0.0 && b.h > 0.0;
  }
  Rubber_Band_From(u1, v1, 0.0);
  for (;;) {
    Set_Pick_Mode(kBandRectangle);
    double u2 = 0, v2 = 0;
    const int second = readPoint(kSecondPointPrompt, u2, v2);
    Set_Pick_Mode(0);
    if (second >= kCancelFrom) {
      Rubber_Band_Off();
      return false;
    }
    if (boxFrom(u1, v1, u2, v2, second == kSecondButton, pw, ph, b)) break;
  }
  Rubber_Band_Off();
  return true;
}

void refuse(const std::string& name) {
  const std::string line = "The picture cannot be read: " + name;
  Write_Text_Window_Line(line, static_cast<int>(line.size()));
}

}  // namespace

void imgPlaceBitmap(const std::string& name, int mode, int& picture) {
  picture = kNotPlaced;
  int pw = 0, ph = 0;
  // The size alone is read: a JPEG picture is not decoded for it.
  const int busy = guiSetBusyCursor(1);
  const bool measured = yv::pictureFileSize(name, pw, ph);
  guiSetBusyCursor(busy);
  if (!measured) {
    refuse(name);
    return;
  }
  if (mode == kSizeOnly) {
    picture = kPlaced;
    return;
  }
  Box b;
  const bool given = askBox(pw, ph, b);
  Clear_Prompt_Line();
  if (!given) return;
  Set_Text_Slot(1, name, static_cast<int>(name.size()));
  // Pictures of bitmap symbols are drawn from now on.
  services::startBitmapDisplay();
  if (services::newSymbolWithAttrs(kCurrent, kCurrent, kCurrent, kCurrent) <= 0)
    return;  // the symbol store is full
  services::placeBitmapSymbol(b.x, b.y, b.w, b.h, pw, ph, kNoWord, kSizeAsGiven, kNoWord, 0.0,
                              kNoWord);
  picture = kPlaced;
}

void Place_Bitmap_Command(const std::string& name, int mode, int& status) {
  imgPlaceBitmap(name, mode, status);
}

void imgBitmapFileSize(int& width, int& height) {
  width = height = 0;
  const int length = yv::textSlotLength(1);
  if (length <= 0) return;
  int w = 0, h = 0;
  if (!yv::pictureFileSize(yv::textSlot(1).substr(0, static_cast<std::size_t>(length)), w, h))
    return;
  width = w;
  height = h;
}
