// The grid settings: spacings and display counts of the grid asked in one
// dialog, refused while the grid they show would be narrower than three
// pick sizes unless the user confirms, then set and shown; and the direct
// form other commands use.
#include <cmath>

#include "console/option_lists.h"
#include "console/output_areas.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/edit_permission.h"
#include "database/records.h"
#include "database/utilities.h"
#include "display/grid_settings.h"
#include "geometry/drawing_scale.h"
#include "graphics/axes_icon.h"
#include "graphics/grid_state.h"
#include "graphics/kernel_aliases.h"
#include "graphics/pen_moves.h"

namespace {

constexpr int kTitle = 2152;
constexpr int kItems = 5;
constexpr int kRealKind = 3, kWholeKind = 2, kCheckKind = 1;
constexpr int kKinds[kItems] = {kRealKind, kWholeKind, kRealKind, kWholeKind, kCheckKind};
constexpr int kCaptions[kItems] = {1816, 1817, 1818, 1819, 1826};
constexpr double kSmallestSpacing = 1e-8, kLargestSpacing = 1e8;
constexpr int kMostCounts = 200;
constexpr int kCountsPerZ = 400;            // the high half: 400 x z count + y count
constexpr double kNarrowestExtent = 3.001;  // display sizes
constexpr int kTooNarrowMessage = 110, kKeepNarrowQuestion = 734, kSwitchedOnMessage = 529;
constexpr int kKeepOrigin = 2;  // a sine above one leaves origin and rotation alone
constexpr int kEraseIcon = 99;

double gridReal(int i) { return Drawing_Counts.real(yv::counts::kRealGridX + i); }
void setGridReal(int i, double v) { Drawing_Counts.setReal(yv::counts::kRealGridX + i, v); }
int& gridWord() { return Drawing_Counts.w[yv::counts::kGridWord]; }

struct Grid_Counts {
  int x = 1, y = 1, z = 1;
  bool dots = false;  // the word's sign: positive when the toggle is set
};

Grid_Counts countsOf(int word) {
  Grid_Counts c;
  c.dots = word > 0;
  int low = 0, high = 0;
  Split_Halves(std::abs(word), low, high);
  c.x = std::max(low, 1);
  c.y = std::max(high % kCountsPerZ, 1);
  c.z = std::max(high / kCountsPerZ, 1);
  return c;
}

int wordOf(const Grid_Counts& c, bool signed_) {
  int word = 0;
  Join_Halves(word, c.x, kCountsPerZ * c.z + c.y);
  return signed_ && !c.dots ? -word : word;
}

// The grid record stored and set between the two drawings of the grid that
// was on: the old one taken away, the new one shown.
void storeAndSet(const double* spacing, int word, int redraw) {
  const bool shown = Grid_State.mode >= 1 && redraw != 0;
  if (shown) Draw_Grid(yv::draw_mode::kXor);
  for (int i = 0; i < 3; ++i) setGridReal(i, spacing[i]);
  gridWord() = word;
  Set_Grid(spacing[0], spacing[1], spacing[2], 0.0, 0.0, 0.0, kKeepOrigin, 0.0);
  if (shown) Draw_Grid(yv::grid::kXorDefault);
}

void switchOnWhenOff(int quiet) {
  if (Grid_State.mode >= 1) return;
  Open_Message_Window();
  Window_Message(kSwitchedOnMessage);
  Set_Grid_Mode(quiet != 0 ? yv::grid::kQuietOn : 1);
}

}  // namespace

void Grid_Settings(double factor, int redraw) {
  Select_Output_Area(1);
  Set_Pen_Colour(1);
  int icon = kEraseIcon;
  Draw_Axes_Icon(icon);
  Set_Pen_Colour(0);
  Grid_Counts c = countsOf(gridWord());
  double values[kItems] = {gridReal(0), static_cast<double>(c.x), gridReal(1),
                           static_cast<double>(c.y), c.dots ? 1.0 : 0.0};
  const double ranges[2 * kItems] = {kSmallestSpacing,
                                     kLargestSpacing,
                                     1,
                                     kMostCounts,
                                     kSmallestSpacing,
                                     kLargestSpacing,
                                     1,
                                     kMostCounts,
                                     0,
                                     1};
  double spacing[3] = {0, 0, 0};
  for (;;) {
    std::string texts[kItems];
    int result = 0;
    Option_Dialog(kTitle, kItems, kKinds, kCaptions, values, texts, 1, ranges, result);
    if (result < 0) return;
    spacing[0] = values[0] * factor;
    spacing[1] = values[2] * factor;
    spacing[2] = gridReal(2) * factor;
    c.x = std::max(static_cast<int>(values[1]), 1);
    c.y = std::max(static_cast<int>(values[3]), 1);
    c.dots = values[4] >= 0.5;
    const double narrowest = kNarrowestExtent * Drawing_Scale_Common.displaySize;
    if (c.x * spacing[0] >= narrowest && c.y * spacing[1] >= narrowest) break;
    Prompt_Message(kTooNarrowMessage);
    if (Ask_Yes_No(kKeepNarrowQuestion, 0) == 1) break;
  }
  storeAndSet(spacing, wordOf(c, true), redraw);
  switchOnWhenOff(0);
}

void Set_Grid_Values(int /*spare*/, int redraw, double sx, double sy, double sz, int nx, int ny,
                     int nz) {
  Grid_Counts c;
  c.x = nx, c.y = ny, c.z = nz;
  const double spacing[3] = {sx, sy, sz};
  storeAndSet(spacing, wordOf(c, false), redraw);
  switchOnWhenOff(redraw == 0 ? 1 : 0);
}
