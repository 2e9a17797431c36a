#include "display/selection_options.h"

#include <cmath>
#include <string>

#include "console/drawing_counts.h"
#include "console/option_lists.h"
#include "database/edit_permission.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/selection.h"
#include "display/entity_settings.h"
#include "graphics/text_bridges.h"
#include "gui/option_dialog.h"

using namespace yv::selection_options;

namespace {

constexpr int kToggle = 1, kButton = 6;
constexpr int kLabels[kItems] = {1685, 1686, 1687, 1688, 1689, 1682, 1690, 1691, 1692};
constexpr int kCurveLabel = 1693;
constexpr int kSelectionOwner = 980;
// Said when the kind toggle is chosen.
constexpr int kSymbolsAndDimensionsMessage = 1581, kThisClassMessage = 1597;
// Item numbers (from 1) and their places in the arrays.
constexpr int kAllItem = 1, kLineKindItem = 5, kLayerItem = 6, kTakeItem = 7, kKindItem = 8,
              kRangeItem = 9;
constexpr int at(int item) { return item - 1; }
// The digits of the result: items 2, 3, 4, 5 and 6.
constexpr int kDigitItems[5] = {2, 3, 4, 5, 6};
constexpr int kDigitWeights[5] = {1, 10, 100, 1000, 10000};
constexpr int kCurveKindWeight = 100;  // of the second word

bool on(double v) { return std::lround(v) != 0; }

// The dialog's items, their kinds and labels for one form.
struct Options {
  int kinds[kItems];
  int labels[kItems];
  double values[kItems];
  std::string texts[kItems];
  double ranges[2 * kItems] = {};

  bool shown(int item) const { return kinds[at(item)] != 0; }
  bool isOn(int item) const { return shown(item) && on(values[at(item)]); }
  void set(int item, bool state) { values[at(item)] = state ? 1.0 : 0.0; }
  int show() {
    int answer = 0;
    Option_Dialog(kTitle, kItems, kinds, labels, values, texts, 2, ranges, answer);
    return answer;
  }
};

// Items 1 to 6 on in the class form, every item off in the class-free one;
// item 5 only for lines and curves, item 8 only for the entity classes.
Options makeOptions(int cls, bool classFree) {
  Options o;
  for (int i = 0; i < kItems; ++i) {
    o.kinds[i] = i == at(kTakeItem) ? kButton : kToggle;
    o.labels[i] = kLabels[i];
    o.values[i] = !classFree && i < at(kTakeItem) ? 1.0 : 0.0;
    o.texts[i] = "YN";
  }
  if (cls == yv::kCurveClass) o.labels[at(kLineKindItem)] = kCurveLabel;
  const bool lineKind = !classFree && (cls == yv::kLineClass || cls == yv::kCurveClass);
  if (!lineKind) o.kinds[at(kLineKindItem)] = 0;
  if (classFree || cls < yv::kLineClass || cls > yv::kDimensionClass) o.kinds[at(kKindItem)] = 0;
  return o;
}

// Item 1 sets items 2 to 6; switching one of them off switches item 1 off.
void followAll(Options& o, int item) {
  if (item == kAllItem) {
    for (int i = kAllItem + 1; i <= kLayerItem; ++i) o.set(i, o.values[at(kAllItem)] == 1.0);
  } else if (item > kAllItem && item <= kLayerItem && !o.isOn(item)) {
    o.set(kAllItem, false);
  }
}

// The button: the dialogs step aside while the user points at the entity.
void takeSettings(int cls) {
  dlgShowOptionDialogs(0);
  Take_Settings_From_Entity(cls);
  dlgShowOptionDialogs(1);
}

// -1 for all, else the digits of the items that are on; a curve's kind item
// goes to the second word.
int resultOf(const Options& o, int cls, int& second) {
  if (o.isOn(kAllItem)) return kAll;
  int result = 0;
  for (int k = 0; k < 5; ++k) {
    if (!o.isOn(kDigitItems[k])) continue;
    if (kDigitItems[k] == kLineKindItem && cls == yv::kCurveClass)
      second += kCurveKindWeight;
    else
      result += kDigitWeights[k];
  }
  return result;
}

bool anyResultItemOn(const Options& o) {
  if (o.isOn(kAllItem)) return true;
  for (int item : kDigitItems)
    if (o.isOn(item)) return true;
  return false;
}

}  // namespace

void Selection_Options_Prompt(int& result, int& second, int cls, int& first, int& last,
                              int& status) {
  result = 0;
  second = 0;
  status = 1;
  Options o = makeOptions(cls, false);
  // The dialog closes on every change: each item's effect, then it shows
  // again, until OK (0), cancel, or the kind toggle with the range.
  for (bool done = false; !done;) {
    const int answer = o.show();
    if (answer < 0) return;
    switch (answer) {
      case 0:
        result = o.isOn(kKindItem) ? kKindToggle : resultOf(o, cls, second);
        done = true;
        break;
      case kTakeItem: takeSettings(cls); break;
      case kKindItem:
        Window_Message(cls == yv::kSymbolClass || cls == yv::kDimensionClass
                           ? kSymbolsAndDimensionsMessage
                           : kThisClassMessage);
        result = kKindToggle;
        if (o.isOn(kRangeItem)) {
          done = true;
        } else {
          for (int i = kAllItem; i <= kLayerItem; ++i) o.set(i, false);
        }
        break;
      case kRangeItem:
        second -= second % 10;
        if (o.isOn(kRangeItem)) {
          second += 1;
          done = result == kKindToggle;
        }
        break;
      default: followAll(o, answer); break;
    }
  }
  status = 0;
  if (second % 100 <= 0) return;
  // The entities to work on are selected; the class's number range then
  // bounds the work.
  yvDlgCloseOptions();
  int active = 0, selected = 0;
  Begin_Selection(active, selected, 0, 0, kSelectionOwner);
  End_Highlight(active);
  if (selected == 1)
    Kind_Number_Range(cls, first, last);
  else
    status = 1;
}

void Selection_Options_Prompt_Any(int& result, int& second, int& status) {
  result = 0;
  second = 0;
  status = 1;
  Options o = makeOptions(0, true);
  for (;;) {
    const int answer = o.show();
    if (answer < 0) return;
    if (answer == kTakeItem) {
      takeSettings(0);
    } else if (answer != 0) {
      followAll(o, answer);
    } else if (anyResultItemOn(o)) {
      break;
    }
    // OK with nothing on: the dialog shows again.
  }
  int ignored = 0;
  result = resultOf(o, 0, ignored);
  status = 0;
}
