#include <cmath>
#include <string>

#include "base/pending.h"
#include "console/option_lists.h"
#include "console/drawing_counts.h"
#include "database/entity_class.h"
#include "database/selection.h"
#include "graphics/text_bridges.h"
#include "database/records.h"
#include "display/selection_options.h"

using namespace yv::selection_options;

namespace {

constexpr int kToggle = 1, kButton = 6;
constexpr int kLabels[kItems] = {1685, 1686, 1687, 1688, 1689, 1682, 1690, 1691, 1692};
constexpr int kCurveLabel = 1693;
constexpr int kSelectionOwner = 980;

bool on(double v) { return std::lround(v) != 0; }

}  // namespace

// Pending: taking the settings from an entity (button 7), the messages of
// item 8 and the selection behind item 9 are not built. This body runs the
// dialog and computes the result and second word from its items; item 9
// selects the entities and gives the class's number range.
void Selection_Options_Prompt(int& result, int& second, int cls, int& first, int& last,
                              int& status) {
  YV_PENDING();
  result = 0;
  second = 0;
  status = 1;
  int kinds[kItems], labels[kItems];
  double values[kItems];
  std::string texts[kItems];
  const double ranges[2 * kItems] = {};
  for (int i = 0; i < kItems; ++i) {
    kinds[i] = i == 6 ? kButton : kToggle;
    labels[i] = kLabels[i];
    values[i] = i < 6 ? 1.0 : 0.0;
    texts[i] = "YN";
  }
  // Item 5 is the lines' and curves' alone, item 8 that of the entity
  // classes.
  if (cls == yv::kCurveClass) labels[4] = kCurveLabel;
  if (cls != yv::kLineClass && cls != yv::kCurveClass) kinds[4] = 0;
  if (cls < yv::kLineClass || cls > yv::kDimensionClass) kinds[7] = 0;
  // The dialog closes on every change: each item's effect, then it shows
  // again, until OK (0) or cancel.
  bool done = false;
  while (!done) {
    int answer = 0;
    Option_Dialog(kTitle, kItems, kinds, labels, values, texts, 2, ranges, answer);
    if (answer < 0) return;
    switch (answer) {
      case 0: done = true; break;
      case 1:
        for (int i = 1; i < 6; ++i) values[i] = values[0] == 1.0 ? 1.0 : 0.0;
        break;
      case 8:
        if (on(values[8])) {
          done = true;
        } else {
          for (int i = 0; i < 6; ++i) values[i] = 0.0;
        }
        break;
      case 9: done = on(values[8]) && on(values[7]); break;
      default:
        if (answer >= 2 && answer <= 6 && !on(values[answer - 1])) values[0] = 0.0;
        break;
    }
  }
  if (on(values[7])) {
    result = kKindToggle;
  } else if (on(values[0])) {
    result = kAll;
  } else {
    const int digits[5] = {1, 2, 3, 5, 4};  // items 2, 3, 4, 6 and 5
    const int weights[5] = {1, 10, 100, 10000, 1000};
    for (int k = 0; k < 5; ++k)
      if (kinds[digits[k]] != 0 && on(values[digits[k]])) result += weights[k];
    if (cls == yv::kCurveClass && on(values[4])) result -= 1000, second += 100;
  }
  status = 0;
  if (!on(values[8])) return;
  // The entities to work on are selected; the class's number range then
  // bounds the work.
  second += 1;
  yvDlgCloseOptions();
  int active = 0, selected = 0;
  Begin_Selection(active, selected, 0, 0, kSelectionOwner);
  End_Highlight(active);
  if (selected == 1)
    Kind_Number_Range(cls, first, last);
  else
    status = 1;
}
