// The snap menu on screen: the option dialog of its items with the snap
// fraction, the angle lock and the five inline settings (written to the
// main INI file when the dialog is left), or the text list of the short
// menu of layout 3.
#include <cmath>
#include <string>

#include "console/option_lists.h"
#include "display/display_state.h"
#include "display/snap_menu_parts.h"
#include "graphics/pen_state.h"
#include "graphics/text_bridges.h"
#include "shell/engine_start.h"
#include "shell/ini_access.h"

namespace yv::snap_menu {
namespace {

constexpr int kButton = -6, kWhole = 2, kReal = 3;
constexpr int kOwnListLayout = 3;
constexpr double kLeastFactor = 1e-6, kMostFactor = 1e6, kFullTurn = 360.0;

// The inline settings of items 31 to 35, in item order, with their INI keys
// and the range the dialog admits.
struct Setting {
  const char* key;
  double Misc_Options_Record::*field;
  double low, high;
};
constexpr Setting kSettings[] = {
    {"InlineZoomFactor", &Misc_Options_Record::InlineZoomFactor, kLeastFactor, kMostFactor},
    {"InlinePanFactor", &Misc_Options_Record::InlinePanFactor, kLeastFactor, kMostFactor},
    {"InlineAngleConstraint", &Misc_Options_Record::InlineAngleConstraint, 0.0, kFullTurn},
    {"InlineMagnificationFactor", &Misc_Options_Record::InlineMagnificationFactor, kLeastFactor,
     kMostFactor},
    {"InlineRotationIncAngle", &Misc_Options_Record::InlineRotationIncAngle, 0.0, kFullTurn},
};

struct Dialog_Items {
  int codes[kItems] = {};
  int prompts[kItems] = {};
  double values[kItems] = {};
  std::string texts[kItems];
  double ranges[2 * kItems] = {};

  void set(int item, int code, int prompt, double value, double low = 0, double high = 0) {
    const int i = item - 1;
    codes[i] = prompt != 0 ? code : 0;  // an item not offered is left out
    prompts[i] = prompt;
    values[i] = value;
    ranges[2 * i] = low;
    ranges[2 * i + 1] = high;
  }
};

void fill(Dialog_Items& d, const Offer& offer, int reverse) {
  for (int item = 1; item <= offer.count; ++item) {
    d.texts[item - 1] = " ";
    const int prompt = offeredMessage(item, offer);
    if (item < kReverseItem) {
      d.set(item, kButton, prompt, item == kFractionItem ? Pen_State.snapFraction : 0.0);
    } else if (item == kReverseItem) {
      d.set(item, kWhole, prompt, reverse, 0, 1);
    } else if (item == kAngleLockItem) {
      d.set(item, kWhole, prompt, Display_State.commandLock != 0 ? 1 : 0, 0, 1);
    } else {
      const Setting& s = kSettings[item - kFirstSettingItem];
      d.set(item, kReal, prompt, Misc_Options.*s.field, s.low, s.high);
    }
  }
}

// What the dialog left: the snap fraction, the angle lock and the inline
// settings it showed; all five settings are written to the main INI file.
void takeOver(const Dialog_Items& d, const Offer& offer) {
  Pen_State.snapFraction = d.values[kFractionItem - 1];
  if (offer.count >= kAngleLockItem)
    Display_State.commandLock = static_cast<int>(std::lround(d.values[kAngleLockItem - 1]));
  for (int item = kFirstSettingItem; item <= kItems; ++item) {
    const Setting& s = kSettings[item - kFirstSettingItem];
    if (item <= offer.count) Misc_Options.*s.field = d.values[item - 1];
    Put_Misc_Real(s.key, Misc_Options.*s.field);
  }
}

int chooseFromList(const Offer& offer) {
  int choice = 0, kind = 0;
  Choose_Option(choice, kItemMessageBase + 1, offer.count, kind, offer.title);
  return kind >= kEnded || choice < 1 ? -1 : choice;
}

}  // namespace

int chooseFromMenu(const Offer& offer, int& reverse) {
  if (offer.layout == kOwnListLayout) return chooseFromList(offer);
  Dialog_Items d;
  fill(d, offer, reverse);
  int result = 0;
  Option_Dialog(offer.title, offer.count, d.codes, d.prompts, d.values, d.texts, 1, d.ranges,
                result);
  yvDlgCloseOptions();
  if (result < 0) return result;  // cancelled: the settings stay as they were
  takeOver(d, offer);
  if (offer.count >= kReverseItem)
    reverse = static_cast<int>(std::lround(d.values[kReverseItem - 1]));
  // OK without a button, or a field that ended the dialog: the free position
  // on the grid.
  return result == 0 || result >= kFirstFieldChoice ? kFieldChoiceItem : result;
}

}  // namespace yv::snap_menu
