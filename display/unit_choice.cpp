// Set > Set Parameters > Select Unit: the drawing unit, from the menu's
// second preset or chosen from the list of units, applied at the first
// view of the history, then the unit's display variant asked in a small
// dialog.
#include <cmath>
#include <string>

#include "base/engine_reset.h"
#include "console/drawing_settings.h"
#include "console/option_lists.h"
#include "console/prompt_line.h"
#include "display/set_parameters_commands.h"
#include "display/unit_choice.h"
#include "display/view_history.h"
#include "display/view_tables.h"
#include "gui/command_path.h"

YV_ENGINE_RECORD(Unit_Choice_Record, Unit_Choice);

namespace {
constexpr int kListVariant = 4;
constexpr int kChooseMessage = 538, kFirstUnitMessage = 1952, kUnits = 5, kUnitsTitle = 2173;
constexpr int kCancelledKind = 2;
constexpr int kNoTitle = 0, kWholeMessage = 1560, kToggleMessage = 1561;
constexpr int kWholeKind = 2, kCheckKind = 1;
constexpr int kToggleOffAdds = 10;

// The unit of the preset, or the one the user picks from the list; 0 when
// the list was cancelled. A menu item without a preset unit offers the list.
int unitWanted(int unit, int variant) {
  if (variant != kListVariant && unit >= 1 && unit <= kUnits) return unit;
  Show_Message(kChooseMessage);
  int choice = 0, kind = 0;
  Choose_Option(choice, kFirstUnitMessage, kUnits, kind, kUnitsTitle);
  return kind > kCancelledKind ? 0 : choice;
}

void askDisplayVariant() {
  const int kinds[] = {kWholeKind, kCheckKind};
  const int prompts[] = {kWholeMessage, kToggleMessage};
  double values[] = {Unit_Choice.lastWhole, Unit_Choice.lastToggle};
  const double ranges[] = {-1e6, 1e6, 0.0, 1.0};
  std::string texts[2];
  int result = 0;
  Option_Dialog(kNoTitle, 2, kinds, prompts, values, texts, 1, ranges, result);
  if (result < 0) return;
  Unit_Choice.lastWhole = values[0];
  Unit_Choice.lastToggle = values[1];
  const bool toggleOn = values[1] >= 0.5;
  Unit_Choice.displayVariant =
      static_cast<int>(std::lround(values[0])) + (toggleOn ? 0 : kToggleOffAdds);
}
}  // namespace

void Choose_Unit() {
  int unit = 0, variant = 0;
  yvTakeMenuOption2(unit, variant);
  unit = unitWanted(unit, variant);
  if (unit == 0) return;
  int status = 0;
  // The history holds views at the old unit's scale: the first is put back
  // before the unit changes.
  if (Current_View_Block.nextSlot > 1) Recall_View_History(yv::view_history::kFirst, status);
  Change_Units(unit, 0);
  askDisplayVariant();
}
