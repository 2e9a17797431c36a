// Surface > Hatching: the hatch pattern new planes take, picked from the
// pattern panel (8 x 5 cells showing the patterns), with the second button
// a crossing variant, and in the through-point form the hatch angle and the
// point the hatch lines pass through.
#include <string>

#include "console/option_lists.h"
#include "console/output_areas.h"
#include "console/point_input.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "console/value_entry.h"
#include "database/plane_record.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "display/hatch_state.h"
#include "display/view_transforms.h"
#include "graphics/kernel_aliases.h"
#include "graphics/pen_state.h"
#include "graphics/toolbox_hiding.h"
#include "solids/hatch_pattern_angle.h"
#include "solids/surface_attributes.h"

namespace {

namespace A = yv::surface_attributes;

constexpr int kPatternPanel = 6001, kPanelTitle = 1626;
constexpr int kColumns = 8, kRows = 5, kCellPixels = 50;
constexpr int kChooseMessage = 565, kNotPlainColourMessage = 380, kSolidFillMessage = 242;
constexpr int kAngleMessage = 891, kThroughPointMessage = 443;
constexpr int kFirstCrossing = 1527, kCrossings = 4, kCrossingTitle = 1531;
constexpr int kSecondButton = 2, kCancelled = 3;
constexpr int kDrawingArea = 1;
constexpr double kThroughPointTolerance = -0.01;

// The pattern panel: 40 cells of one blank character each (wider texts
// would widen the cells beyond the samples' size), the samples drawn into
// them.
void layOutPanel() {
  OptionPanelState& panel = Option_Panel_State;
  panel.x = panel.y = 0;
  panel.columns = kColumns;
  panel.rows = kRows;
  panel.itemWidth = 1;
  panel.cellWidth = panel.cellHeight = kCellPixels;
  yv::screenMenuItems() = std::string(static_cast<std::size_t>(kColumns * kRows), ' ');
}

// Symbol line types (9 to 17) hatch with their symbols: the panel and the
// hatch are drawn with pen 0 and a plain line.
void warnBeforePanel() {
  const int lineType = Pen_State.colourCode;
  if (lineType >= yv::kFirstSymbolType && lineType <= yv::kLastSymbolType)
    Show_Message(kNotPlainColourMessage);
  Set_Pen_Colour(0);
  Set_Line_Style(0);
  if (Hatch_State_Common.currentFillKind == yv::hatch::kSolidFill) Show_Message(kSolidFillMessage);
}

// The pick from the panel, with the plane multiplier at 1 so that the
// samples show the patterns' own spacings.
void pickPattern(int& pattern, int& kind) {
  Plane_Record& plane = Current.plane.rec;
  const double kept = plane.dbl(yv::plane::kFactor);
  plane.setDbl(yv::plane::kFactor, 1.0);
  Screen_Menu_Pick(pattern, kind, kPatternPanel, kPanelTitle);
  plane.setDbl(yv::plane::kFactor, kept);
}

// The hatch angle word; false when the user cancels the question.
bool askAngle(int pattern, int& angleWord) {
  const double own = yv::hatch_pattern::defaultAngle(pattern);
  double angle = own;
  int status = 0;
  Ask_Real(kAngleMessage, own, angle, -360.0, 360.0, status);
  if (status != 0) return false;
  if (angle < 0.0) {
    double sine = 0, cosine = 1;
    Angle_From_Two_Points(sine, cosine, angle, 0);
  }
  angleWord = yv::hatch_pattern::angleWord(pattern, angle);
  return true;
}

// The point the hatch lines pass through, stored; 0 when cancelled.
int askThroughPoint() {
  Show_Message(kThroughPointMessage);
  Select_Output_Area(kDrawingArea);
  int number = 0, status = 0;
  double x = 0, y = 0, z = 0;
  Get_Point(number, x, y, z, status);
  if (status >= kCancelled) return 0;
  int stored = 0;
  Store_Point(x, y, z, stored, kThroughPointTolerance);
  return stored;
}

// The settings chosen; false when a cancel keeps the old ones.
bool choose(int mode, int& code, int& throughPoint, int& angleWord) {
  code = throughPoint = angleWord = 0;
  Show_Message(kChooseMessage);
  int pattern = 0, kind = 0;
  pickPattern(pattern, kind);
  if (kind >= kCancelled || pattern < 1 || pattern > yv::hatch::kPatterns) return false;
  code = pattern;
  if (mode == A::kPatternThroughPoint) {
    Close_Option_Panel();
    // A cancelled angle takes the pattern as it is, at its own angle.
    if (!askAngle(pattern, angleWord)) return true;
  }
  if (kind == kSecondButton) {
    int crossing = 0, listKind = 0;
    Choose_Option(crossing, kFirstCrossing, kCrossings, listKind, kCrossingTitle);
    if (listKind >= kCancelled || crossing < 1 || crossing > kCrossings) return false;
    code = pattern + yv::hatch::kPatterns * crossing;
  }
  if (mode == A::kPatternThroughPoint) throughPoint = askThroughPoint();
  return true;
}

}  // namespace

void Hatch_Pattern_Command(int mode) {
  int hide = yv::hiding::kLocked;
  set_toolbox_hiding(hide);
  Reset_Transforms();
  warnBeforePanel();
  layOutPanel();
  int code = 0, throughPoint = 0, angleWord = 0;
  if (choose(mode, code, throughPoint, angleWord)) {
    Hatch_State_Common_Record& h = Hatch_State_Common;
    h.currentHatchCode = code;
    h.currentReferencePoint = throughPoint;
    h.currentAngleWord = angleWord;
    Decode_Hatch_Code(code, h.currentFillKind, throughPoint, angleWord);
  }
  Close_Option_Panel();
  Select_Output_Area(kDrawingArea);
  Restore_Attributes();
  int show = yv::hiding::kReset;
  set_toolbox_hiding(show);
}
