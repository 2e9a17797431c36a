#include "links/bitmap_symbols.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/engine_reset.h"
#include "console/prompt_line.h"
#include "database/bitmap_symbol_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/extents.h"
#include "database/records.h"
#include "database/visibility.h"
#include "database/symbol_record.h"
#include "database/symbol_text.h"
#include "geometry/drawing_scale.h"
#include "graphics/redraw_timing.h"
#include "graphics/rotated_box.h"
#include "graphics/world_coordinates.h"
#include "links/pictures.h"
#include "shell/text_slots.h"

YV_ENGINE_RECORD(Bitmap_Display_Mode_Record, Bitmap_Display_Mode_Word);

namespace {
namespace sym = yv::symbol;
using namespace yv::bitmap_symbols;

constexpr int kNoWord = 0;

Bitmap_Display_Mode_Record& display() { return Bitmap_Display_Mode_Word; }

// The box of the loaded bitmap symbol.
struct Box {
  double x, y, width, height;
};
Box loadedBox() {
  const Symbol_Record& r = Current.symbol.rec;
  return {r.dbl(sym::kPosition), r.dbl(sym::kPosition + 2), r.dbl(sym::kHeight),
          r.dbl(sym::kWidthRatio)};
}

void drawFrame() {
  const Box b = loadedBox();
  Draw_Rotated_Box(b.x, b.y, b.width, b.height, 0.0, 1.0, 0.0);
}

}  // namespace

void Set_Bitmap_Display_Mode(int mode) {
  if (mode != kToggle) {
    display().mode = mode;
    return;
  }
  if (display().mode == 0) return;
  display().mode = display().mode == kPicturesDrawn ? 1 : kPicturesDrawn;
  int timed = 0;
  redraw_timed(timed);
}

void Start_Bitmap_Link_Display() {
  display().referenceScale = Drawing_Scale_Common.baseScale;
  display().mode = kPicturesDrawn;
}

void Bitmap_Scale_Reciprocals(double& x, double& y) {
  x = View_Transform.xScale != 0.0 ? 1.0 / View_Transform.xScale : 0.0;
  y = View_Transform.yScale != 0.0 ? 1.0 / View_Transform.yScale : 0.0;
}

void Place_Bitmap_Symbol(double x, double y, double w, double h, double pw, double ph, int word,
                         int flags, int flags2, double angle, int extra) {
  (void)flags2;
  (void)extra;
  const std::string name =
      yv::textSlot(1).substr(0, static_cast<std::size_t>(std::max(0, yv::textSlotLength(1))));
  if ((flags & kSizeAsGiven) == 0 && Drawing_Scale_Common.drawingScale != 0.0) {
    const double scale = Drawing_Scale_Common.baseScale / Drawing_Scale_Common.drawingScale;
    w *= scale;
    h *= scale;
  }
  int n = 0;
  Create_Bitmap_Symbol(n, name, x, y, w, h, pw, ph, angle, word, kNoWord, kNoWord, kNoWord);
  if (n <= 0) return;
  if ((flags & kNotDrawn) == 0) Draw_Link_Bitmap_Symbol(n);
  display().lastCreated = n;
}

bool Draw_Link_Bitmap_Symbol(int n) {
  if (display().mode < kPicturesDrawn) return false;
  Load_Symbol(n);
  const Box b = loadedBox();
  if (b.width == 0.0 || b.height == 0.0) return false;
  // The symbol's extents are its box, and the drawing's extents take it
  // in.
  Symbol_Record& r = Current.symbol.rec;
  yv::setBitmapBoxExtents(r);
  Put_Symbol(n);
  double extents[6];
  for (int i = 0; i < 6; ++i) extents[i] = r.dbl(sym::kExtents + 2 * i);
  Merge_Model_Extents(extents);
  const std::string file = yv::symbolText(n);
  int status = yv::pictures::kNotFound;
  Show_Picture_At(file, std::min(b.x, b.x + b.width), std::min(b.y, b.y + b.height),
                  std::abs(b.width), std::abs(b.height), status);
  // A missing file was named by the lookup; a file that is no readable
  // picture is named here. Output that goes nowhere says nothing.
  if (status == yv::pictures::kNotAPicture)
    Prompt_Message_Text(kPictureNotShown, file, static_cast<int>(file.size()));
  return status == yv::pictures::kLoaded;
}

void Refresh_Bitmap_Symbols(int first, int last) {
  if (display().mode != kPicturesDrawn) return;
  const int from = std::max(1, std::min(std::abs(first), std::abs(last)));
  const int to =
      std::min(std::max(std::abs(first), std::abs(last)), Drawing_Counts.highest(yv::kSymbolClass));
  for (int n = from; n <= to; ++n) {
    Load_Symbol(n);
    const Symbol_Record& r = Current.symbol.rec;
    if (std::abs(r.w[sym::kCode]) != sym::kBitmapCode) continue;
    if (Is_Style_Layer_Hidden(r.w[sym::kStyle], r.w[sym::kLayer]) != 0) continue;
    Draw_Link_Bitmap_Symbol(n);
  }
}

void Draw_Bitmap_Symbol(int n) {
  if (!Draw_Link_Bitmap_Symbol(n)) drawFrame();
}
