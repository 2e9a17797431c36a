// Re-Size Bitmap: a picked bitmap symbol gets a new width and height, by a
// factor, typed sizes or a dragged rectangle; its picture extents follow.
#include "symbols/bitmap_resize.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "console/option_lists.h"
#include "database/entities.h"
#include "database/entity_operations.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/journalled_puts.h"
#include "database/nearest_symbol.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "display/entity_drawing.h"
#include "display/rectangle_pick.h"
#include "gui/option_dialog.h"
#include "symbols/reference_commands.h"

using namespace yv::bitmap_resize;

namespace {

namespace sym = yv::symbol;
namespace O = yv::option_dialog;
constexpr int kCheck = 1, kReal = 3, kExitButton = -6;
constexpr int kDragButton = 4;
constexpr int kPictureExtents = 48;  // x max, x min, y max, y min
constexpr double kLimit = 1e12;
constexpr int kRatioFromSizes = -2;

// With drag set, only the two keep choices count; otherwise only the factor and sizes do.
struct Size_Answer {
  bool drag = false;
  bool keepRatio = true, keepPoint = false;
  double factor = 1.0, width = 0.0, height = 0.0;
};

// The size dialog, and the drag choices when its button was pressed;
// false when cancelled.
bool askSize(Size_Answer& a) {
  double values[4] = {a.factor, a.width, a.height, 0.0};
  // The negative code makes the fourth item a button that ends the dialog, which then returns its
  // position, 4.
  const int codes[4] = {kReal, kReal, kReal, kExitButton};
  std::string texts[4];
  const double ranges[8] = {-kLimit, kLimit, -kLimit, kLimit, -kLimit, kLimit, 0, 0};
  int result = 0;
  Option_Dialog(kSizeTitle, 4, codes, kSizeLabels, values, texts, 1, ranges, result);
  if (result == O::kCancelled) return false;
  a.factor = values[0], a.width = values[1], a.height = values[2];
  if (result != kDragButton) return true;
  double choices[2] = {1.0, 0.0};
  const int checks[2] = {kCheck, kCheck};
  std::string choiceTexts[2];
  const double none[4] = {};
  Option_Dialog(kDragTitle, 2, checks, kDragLabels, choices, choiceTexts, 1, none, result);
  if (result == O::kCancelled) return false;
  a.drag = true;
  a.keepRatio = choices[0] != 0.0, a.keepPoint = choices[1] != 0.0;
  return true;
}

// The dragged size from the insertion point; false when the drag ended.
bool dragSize(const Size_Answer& a, double px, double py, double& width, double& height) {
  // The current size goes in as the second corner, for the ratio call below.
  double x1 = px, y1 = py, x2 = width, y2 = height;
  int answer = 0;
  const int kind = Bitmap_Drag_Kind(a.keepRatio, a.keepPoint);
  // A drag that keeps the ratio is preceded by a call that hands over the current width and
  // height; a free drag needs none.
  if (kind != kFreeDrag) Pick_Constrained_Rectangle(x1, y1, x2, y2, kRatioFromSizes, answer);
  // The first corner is set again so that the drag starts at the insertion point, whatever the
  // earlier call left there.
  x1 = px, y1 = py;
  Pick_Constrained_Rectangle(x1, y1, x2, y2, kind, answer);
  if (answer < 0) return false;
  // Dragging left or down still gives positive sizes; typed ones may be negative.
  width = std::fabs(x2 - x1), height = std::fabs(y2 - y1);
  return true;
}

// The order matters: the old record is journalled and the old picture erased while the record
// still has its old size. It is then loaded again, changed, journalled and drawn.
void resize(int n, double width, double height) {
  Journal_Step(0);
  Load_Symbol(n);
  Put_Symbol_J(n, 2);
  Symbol_Operation(n, yv::entity_mode::kErase);
  Load_Symbol(n);
  Symbol_Record& r = Current.symbol.rec;
  // A bitmap record keeps its width in the height field and its height in the width ratio field,
  // as the command reads them.
  r.setDbl(sym::kHeight, width);
  r.setDbl(sym::kWidthRatio, height);
  const double px = r.dbl(sym::kPosition), py = r.dbl(sym::kPosition + 2);
  // Max and min keep the extents ordered for negative sizes: x 10 with width -4 gives 10 and 6.
  r.setDbl(kPictureExtents, std::max(px, px + width));
  r.setDbl(kPictureExtents + 2, std::min(px, px + width));
  r.setDbl(kPictureExtents + 4, std::max(py, py + height));
  r.setDbl(kPictureExtents + 6, std::min(py, py + height));
  Put_Symbol_J(n, 3);
  Draw_Symbol_Entity(n, 0);
}

}  // namespace

// Width and height come in as the current size and go out as the new one; with nothing changed
// they stay.
void Resized_Bitmap_Size(double factor, double typedWidth, double typedHeight, double& width,
                         double& height) {
  // A factor in force wins over typed sizes: 2 turns 40 by 20 into 80 by 40 whatever was typed.
  if (std::fabs(factor - 1.0) > kFactorIgnored) {
    width *= factor, height *= factor;
    return;
  }
  // A size counts as typed when it differs from the current one, which the dialog showed at the
  // start.
  const bool newWidth = typedWidth != width, newHeight = typedHeight != height;
  // A zero width has no ratio, so 1 stands in and a new width alone gives a square.
  const double ratio = width != 0.0 ? height / width : 1.0;
  if (newWidth && newHeight) {
    width = typedWidth, height = typedHeight;
  } else if (newWidth) {
    // From 40 by 20 the ratio is 0.5, so a typed width of 60 gives a height of 30.
    width = typedWidth, height = typedWidth * ratio;
  } else if (newHeight && ratio != 0.0) {
    // Likewise a typed height of 10 gives a width of 20; a ratio of 0 is kept out of the division.
    width = typedHeight / ratio, height = typedHeight;
  }
}

int Bitmap_Drag_Kind(bool keepRatio, bool keepPoint) {
  // The insertion point choice has no effect once the ratio is free.
  if (!keepRatio) return kFreeDrag;
  return keepPoint ? kFromPointDrag : kCentredDrag;
}

// Resizes one bitmap after another until a pick finds nothing, another key is used, or a dialog or
// drag is cancelled.
void Resize_Bitmap_Command() {
  for (;;) {
    int found = 0, key = 0, confirmed = 0;
    double x = 0, y = 0, z = 0;
    Pick_Symbol(found, x, y, z, key, confirmed, yv::nearest_symbol::kBitmaps);
    if (key != yv::pick_loop::kLeftButton || found < 1) return;
    Load_Symbol(found);
    // A copy, because Current.symbol is shared and resize loads it again.
    const Symbol_Record r = Current.symbol.rec;
    // The sign of the code is ignored; a symbol that is no bitmap just leads to the next pick.
    if (std::abs(r.w[sym::kCode]) != sym::kBitmapCode) continue;
    double width = r.dbl(sym::kHeight), height = r.dbl(sym::kWidthRatio);
    Size_Answer a;
    a.width = width, a.height = height;
    if (!askSize(a)) return;
    if (a.drag) {
      // A cancelled drag leaves before resize, so nothing has been journalled or erased.
      if (!dragSize(a, r.dbl(sym::kPosition), r.dbl(sym::kPosition + 2), width, height)) return;
    } else {
      Resized_Bitmap_Size(a.factor, a.width, a.height, width, height);
    }
    resize(found, width, height);
  }
}
