// Selections of programs: a window the user gives (or the last one again),
// and the entities of chosen kinds inside it, or carrying an attribute
// value, listed as KIRN references in a new list.
#include <algorithm>
#include <string>

#include "attributes/nga.h"
#include "base/engine_reset.h"
#include "database/entity_class.h"
#include "database/program_tables.h"
#include "database/records.h"
#include "database/selection.h"
#include "database/selection_state.h"
#include "database/visibility.h"
#include "display/window_select.h"
#include "kirn/kirn_entity_ref.h"
#include "kirn/kirn_running.h"
#include "kirn/kirn_selection_builtins.h"
#include "kirn/kirn_selection_window.h"

YV_ENGINE_RECORD(Kirn_Selection_Window_Record, Kirn_Selection_Window);

namespace {

using namespace yv::kirn;
using namespace yv;

constexpr int kUserWindow = 1;
// The selection of the edit commands with every kind admitted.
constexpr int kEditFilter = 4321;
constexpr int kSelectionOwner = 4321;
constexpr int kCancelledAbove = 2;
constexpr int kNoWindow = 2;  // the attribute selection's mode without a window
constexpr int kNumericCode = 10000;
constexpr std::size_t kNumericLength = 20;

// The kinds in the order of the mask's bits, with their database class and
// the filter code they are asked with.
struct Kind {
  int bit;
  int cls;
  int filter;
};
constexpr Kind kKinds[] = {{kPointBit, kPointClass, 1},        {kLineBit, kLineClass, 2},
                           {kCircleBit, kCircleClass, 4},      {kCurveBit, kCurveClass, 3},
                           {kPlaneBit, kPlaneClass, 6},        {kSymbolBit, kSymbolClass, 75},
                           {kDimensionBit, kDimensionClass, 7}};

struct Range {
  int first, last;
};
// The number ranges of the seven kinds as they were before the window.
struct Ranges {
  Range of[std::size(kKinds)];
};
Ranges currentRanges() {
  Ranges r{};
  for (std::size_t k = 0; k < std::size(kKinds); ++k)
    r.of[k] = {std::max(1, static_cast<int>(Drawing_Counts.first(kKinds[k].cls))),
               static_cast<int>(Drawing_Counts.highest(kKinds[k].cls))};
  return r;
}

// Points are taken unless every entity that uses them is hidden.
bool pointShown(int p) {
  int visibility = 0;
  Chain_Visibility(p, visibility);
  return visibility != 1;
}

// Appends every entity of the mask's kinds that passes its filter and the
// further test; the number appended.
template <class Test>
int collect(int mask, const Ranges& ranges, int list, Test test) {
  int taken = 0;
  for (std::size_t k = 0; k < std::size(kKinds); ++k) {
    const Kind& kind = kKinds[k];
    if ((mask & kind.bit) == 0) continue;
    for (int n = ranges.of[k].first; n <= ranges.of[k].last; ++n) {
      if (Entity_Passes_Filter(kind.filter, n) != 0) continue;
      if (kind.cls == kPointClass && !pointShown(n)) continue;
      if (!test(kind.cls, n)) continue;
      Append_List_Value(encodeEntityRef(kind.bit, n), list);
      ++taken;
    }
  }
  return taken;
}

// Fills a new list; found 0 and the list released when nothing was taken.
template <class Test>
void listMatching(int mask, const Ranges& ranges, int& list, int& found, Test test) {
  int status = 0;
  New_Value_List(list, status);
  if (collect(mask, ranges, list, test) > 0) {
    found = 1;
    return;
  }
  Free_Value_List(list);
  list = 0;
  found = 0;
}

// The window's box corners kept for Kirn_Reuse_Window.
void keepWindow() {
  using namespace yv::selection;
  const double* b = Selection_State.box;
  const double corners[4][2] = {
      {b[kXMin], b[kYMin]}, {b[kXMax], b[kYMin]}, {b[kXMax], b[kYMax]}, {b[kXMin], b[kYMax]}};
  for (int i = 0; i < 4; ++i) {
    Kirn_Selection_Window.corners[i][0] = corners[i][0];
    Kirn_Selection_Window.corners[i][1] = corners[i][1];
    Kirn_Selection_Window.corners[i][2] = 0.0;
  }
  Kirn_Selection_Window.kept = 1;
}

// A text that reads as a whole number of at least 1 (blanks around it
// allowed); 0 otherwise.
int wholeNumber(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return 0;
  const std::size_t last = text.find_last_not_of(' ');
  long long value = 0;
  for (std::size_t i = first; i <= last; ++i) {
    if (text[i] < '0' || text[i] > '9') return 0;
    value = value * 10 + (text[i] - '0');
    if (value > 2147483647LL) return 0;
  }
  return static_cast<int>(value);
}

}  // namespace

void Kirn_Select_Window(int& mode, int& key, int& flag) {
  if (mode == kUserWindow) {
    int method = mode;
    Input_Selection_Window(key, method, flag);
    // A window or fence stays drawn while the program works with it.
    if (key == 1 && method != mode) Draw_Selection_Fence();
    mode = method;
  } else {
    int active = 0;
    key = 0;
    Begin_Selection(active, key, mode, kEditFilter, kSelectionOwner);
    End_Highlight(active);
  }
  if (key <= kCancelledAbove) keepWindow();
}

void Kirn_Reuse_Window() {
  if (Kirn_Selection_Window.kept == 0) return;
  const double(&c)[4][3] = Kirn_Selection_Window.corners;
  double xs[4], ys[4];
  for (int i = 0; i < 4; ++i) xs[i] = c[i][0], ys[i] = c[i][1];
  Selection_State.count = -1;
  Selection_State.wholeDrawing = 0;
  yv::setSelectionBox(*std::min_element(xs, xs + 4), *std::min_element(ys, ys + 4),
                      *std::max_element(xs, xs + 4), *std::max_element(ys, ys + 4));
  Kirn_Run_State.running = 'T';
}

void Kirn_Select_Entities(int& mask, int& mode, int& list, int& found, int& whole) {
  const Ranges ranges = currentRanges();
  list = 0;
  found = 0;
  if (whole != 0) {
    Kirn_Reuse_Window();
    mode = 0;
  } else {
    int key = 0, flag = 1;
    Kirn_Select_Window(mode, key, flag);
    if (key > kCancelledAbove) return;
  }
  if (mask == 0) return;
  listMatching(mask, ranges, list, found, [](int, int) { return true; });
}

void Kirn_Select_By_Attribute(int& mask, int& windowMode, int& code, std::string& text,
                              int& textLength, int& list, int& found) {
  const Ranges ranges = currentRanges();
  list = 0;
  found = 1;
  if (windowMode != kNoWindow) {
    int key = 0, flag = 1;
    Kirn_Select_Window(windowMode, key, flag);
    if (key > kCancelledAbove) {
      found = 0;
      return;
    }
  }
  const int length = std::clamp(textLength, 0, static_cast<int>(text.size()));
  const std::string given = text.substr(0, static_cast<std::size_t>(length));
  const int number = length <= static_cast<int>(kNumericLength) ? wholeNumber(given) : 0;
  // A whole number asks for the numeric attribute of the code, any other
  // text for the text attribute (a negative code: containing it).
  const int attr = number >= 1 ? std::abs(code) + kNumericCode : code;
  listMatching(mask, ranges, list, found, [&](int cls, int n) {
    int flag = number;
    Match_NGA_Value(cls, n, attr, given, length, flag);
    return flag == 1;
  });
}
