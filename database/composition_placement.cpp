// Placing one sub-drawing on the sheet by pointing: its extent box drawn at
// the placement's offsets, the new lower-left corner pointed at, then shown
// in place, rescaled or moved until the user keeps the placement.
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "console/messages.h"
#include "console/option_lists.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/composition_command.h"
#include "database/sub_drawing_table.h"
#include "display/regeneration.h"
#include "files/sub_drawing_entry.h"
#include "geometry/drawing_scale.h"
#include "graphics/device_primitives.h"
#include "graphics/point_wrappers.h"
#include "graphics/viewports.h"
#include "graphics/world_coordinates.h"
#include "symbols/symbol_drawing.h"

using namespace yv::composition;

namespace {

constexpr int kPointAt = 402, kRotatedView = 617, kAskScale = 1013, kUnreadable = 397;
constexpr int kPickCancelledAbove = 2;
constexpr double kSmallestScale = 1e-6, kLargestScale = 1e6;
constexpr int kShowInPlace = 1, kChangeScale = 2, kMove = 3, kScaleAndMove = 4;
// {x max, x min, y max, y min}
constexpr int kXMax = 0, kXMin = 1, kYMax = 2, kYMin = 3;

// The choices of an option list whose texts one message holds, ";" between
// them.
std::vector<std::string> choiceTexts(int message) {
  std::vector<std::string> texts;
  const std::string all(yv::trimmedRight(yv::messageText(message)));
  std::size_t from = 0;
  for (;;) {
    const std::size_t end = all.find(';', from);
    texts.push_back(all.substr(from, end == std::string::npos ? std::string::npos : end - from));
    if (end == std::string::npos) return texts;
    from = end + 1;
  }
}

// Choice 1..n of the message's texts; 0 when the list was left.
int chooseAmong(int message, int title) {
  const std::vector<std::string> texts = choiceTexts(message);
  int choice = 0, kind = 0;
  yv::chooseFromTexts(choice, std::span<const std::string>(texts), kind, title);
  const bool chosen = kind >= 1 && kind <= 2;
  return chosen && choice >= 1 && choice <= static_cast<int>(texts.size()) ? choice : 0;
}

// The sheet fitted into the drawing area with its frame; world units are
// the sheet's from here on.
bool showSheet(Fitted_View_Record& fit) {
  clear_viewport(yv::regen::kDrawingArea);
  Fit_View_To_Window(fit);
  if (fit.valid == 0) return false;
  Set_View_Scale(fit.x0, fit.y0, fit.ux, 1.0);
  return true;
}

// Where the sub-drawing lands on the sheet for its offsets and scale: the
// box {x max, x min, y max, y min} in sheet units, as the sheet draws it
// (its sheet box's lower-left corner at the offsets).
struct Sheet_Placement {
  const yv::sub_drawing::Placement_Extent& extent;
  double entryScale;  // the placement's stored scale: the sub-drawing's units per sheet unit
                      // times its own scale
  double unitsPerSheet() const { return entryScale / extent.ownScale; }
  // The corner of the sub-drawing that lies at the offsets, in its units.
  double anchor(int axis) const {
    const double* sb = extent.sheetBox;
    const bool filled = sb[kXMax] >= sb[kXMin] && sb[kYMax] >= sb[kYMin] &&
                        (sb[kXMax] > sb[kXMin] || sb[kYMax] > sb[kYMin]);
    const double low = filled ? sb[axis == 0 ? kXMin : kYMin] : 0.0;
    return low - extent.origin[axis];
  }
  void box(const double* values, double* out) const {
    const double f = unitsPerSheet();
    const double* e = extent.extents;
    const double x = std::fabs(values[kOffsetX]), y = std::fabs(values[kOffsetY]);
    out[kXMax] = x + (e[kXMax] - anchor(0)) / f;
    out[kXMin] = x + (e[kXMin] - anchor(0)) / f;
    out[kYMax] = y + (e[kYMax] - anchor(1)) / f;
    out[kYMin] = y + (e[kYMin] - anchor(1)) / f;
  }
  // The offsets that put the box's lower-left corner at the sheet point.
  void offsetsFor(double px, double py, double* values) const {
    const double f = unitsPerSheet();
    const double x = px - (extent.extents[kXMin] - anchor(0)) / f;
    const double y = py - (extent.extents[kYMin] - anchor(1)) / f;
    values[kOffsetX] = x > 0.0 ? x : 0.0;
    values[kOffsetY] = std::copysign(y > 0.0 ? y : 0.0, values[kOffsetY]);
  }
};

void drawBox(const double* box) {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  World_To_Device(box[kXMin], box[kYMin], x1, y1);
  World_To_Device(box[kXMax], box[kYMax], x2, y2);
  draw_rect_dev(x1, y1, x2, y2);
  flush_output();
}

// Stores the working scale into the placement's values, keeping the sign
// that marks a scale fixed by the user.
void storeScale(double* values, double entryScale) {
  values[kScale] = std::signbit(values[kScale]) ? -entryScale : entryScale;
}

}  // namespace

void Place_Sub_Drawing(const double* /*sheet*/, const double* /*factors*/, double* values, int k,
                       int /*code*/, int& status, int newPlacement, int& viewCode) {
  status = 0;
  Sub_Drawing_Placement& p = Sub_Drawing_Table.placements[k];
  const double sheetScale =
      Drawing_Scale_Common.drawingScale > 0.0 ? Drawing_Scale_Common.drawingScale : 1.0;
  yv::sub_drawing::Placement_Extent extent;
  int st = 0;
  yv::sub_drawing::readPlacementExtent(k, extent, st);
  if (st != 0) {
    const std::string name = yv::usedText(p.name);
    Prompt_Message_Text(kUnreadable, name, static_cast<int>(name.size()));
    status = 1;
    return;
  }
  if (newPlacement != 0) {
    p.viewName.assign(kNameChars, ' ');
    viewCode = 0;
  }
  // A stored scale stays (a placement moved again keeps the scale it was
  // given), else the sub-drawing's own.
  double entryScale = values[kScale] != 0.0 ? std::fabs(values[kScale]) : extent.ownScale;
  bool point = true;
  for (;;) {
    const Sheet_Placement at{extent, entryScale};
    Fitted_View_Record fit;
    if (point) {
      if (!showSheet(fit)) {
        status = 1;
        return;
      }
      double box[4];
      at.box(values, box);
      if (viewCode != 0) Prompt_Message(kRotatedView);
      drawBox(box);
      Prompt_Message(kPointAt);
      double x = 0, y = 0, z = 0;
      int key = 0;
      Get_Point_And_Key(x, y, z, key);
      if (key > kPickCancelledAbove) {
        status = 1;
        return;
      }
      at.offsetsFor(x, y, values);
      storeScale(values, entryScale);
      showSheet(fit);
      at.box(values, box);
      drawBox(box);
    }
    point = false;
    const int choice = chooseAmong(kPlacementItems, kPlacementTitle);
    if (choice == kShowInPlace) {
      storeScale(values, entryScale);
      if (showSheet(fit)) Draw_Sub_Drawing_Entry(k, fit.x0, fit.y0, fit.ux, fit.uy, st);
      continue;
    }
    if (choice == kChangeScale || choice == kScaleAndMove) {
      double w = entryScale / sheetScale, answer = w;
      Ask_Real(kAskScale, w, answer, kSmallestScale, kLargestScale, st);
      if (st == 0 && answer > 0.0) entryScale = answer * sheetScale;
      point = true;
      continue;
    }
    if (choice == kMove) {
      point = true;
      continue;
    }
    break;
  }
  storeScale(values, entryScale);
}

namespace yv::composition {
int placementChoice() { return chooseAmong(kChoiceItems, kChoicesTitle); }
}  // namespace yv::composition
