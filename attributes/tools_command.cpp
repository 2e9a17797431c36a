// The tools and settings command group: the table of its groups and items,
// each row naming the operation behind an Options or Set menu item, the
// display options, the grid toggle or a recorded macro.
#include "attributes/tools_command.h"

#include "attributes/session_flags.h"
#include "attributes/tools_rows.h"
#include "commands/command_end.h"
#include "graphics/grid_state.h"
#include "links/command_start.h"
#include "shell/ini_access.h"

namespace {

constexpr int kAnyItem = 0;
constexpr int kFirstGroup = 1, kLastGroup = 13, kSettingsGroup = 13;
constexpr int kGridOff = -1;

void gridMode(int item) { Set_Grid_Mode(item); }
void gridOff(int) { Set_Grid_Mode(kGridOff); }
void statusOn(int item) { yv::tools::setStatusMode(3, item); }
void statusOff(int item) { yv::tools::setStatusMode(4, item); }

struct Tools_Row {
  int group;
  int item;  // kAnyItem: every item the group has no row of its own for
  void (*run)(int item);
  bool (*setting)(int item);  // the items of group 13
  // False while the operation is another part's stand-in: the menu says so.
  bool built = true;
};

// The rows with an item of their own come before the group's kAnyItem row.
constexpr Tools_Row kRows[] = {
    {1, kAnyItem, gridMode, nullptr},
    {2, kAnyItem, gridOff, nullptr},
    {3, kAnyItem, statusOn, nullptr},
    {4, kAnyItem, statusOff, nullptr},
    {5, kAnyItem, yv::tools::selectLayout, nullptr},
    {6, 1, yv::tools::attributeItem, nullptr},
    {6, 2, yv::tools::attributeItem, nullptr},
    {6, 3, yv::tools::attributeItem, nullptr},
    {6, 4, yv::tools::attributeItem, nullptr},
    {6, 9, yv::tools::attributeItem, nullptr},
    {7, kAnyItem, yv::tools::activatePens, nullptr},
    {8, kAnyItem, yv::tools::highlightEntities, nullptr},
    {9, 2, [](int) {}, nullptr},
    {9, kAnyItem, yv::tools::runKirn, nullptr},
    {10, 2, yv::tools::executeMacroSymbols, nullptr},
    {10, kAnyItem, yv::tools::executeMacro, nullptr},
    {11, kAnyItem, yv::tools::shellMenu, nullptr},
    {12, kAnyItem, yv::tools::toggleCursorType, nullptr},
    {13, 1, nullptr, yv::tools::drawingModeOptions},
    {13, 3, nullptr, yv::tools::trueTypeFonts},
    {13, 4, nullptr, yv::tools::trueTypeFonts},
    {13, 5, nullptr, yv::tools::trueTypeFonts},
    {13, 11, nullptr, yv::tools::layerList},
    {13, 12, nullptr, yv::tools::layerList},
    {13, 17, nullptr, yv::tools::layerList},
    {13, 13, nullptr, yv::tools::viewportLink},
    {13, 14, nullptr, yv::tools::viewportLink},
    {13, 15, nullptr, yv::tools::viewportLink},
    {13, 16, nullptr, yv::tools::viewportLink},
    {13, 23, nullptr, yv::tools::viewportLink},
    {13, 24, nullptr, yv::tools::viewportLink},
    {13, 25, nullptr, yv::tools::viewportLink},
    {13, 26, nullptr, yv::tools::viewportLink},
    {13, kAnyItem, nullptr, yv::tools::drawing3DOptions},
};

// Group 6 has rows for its five items only; any group outside the thirteen
// sets the grid mode as group 1 does.
const Tools_Row* toolsRow(int group, int item) {
  if (group < kFirstGroup || group > kLastGroup) group = 1;
  for (const Tools_Row& row : kRows)
    if (row.group == group && (row.item == item || row.item == kAnyItem)) return &row;
  return nullptr;
}

// After a settings item the TrueType display becomes the default the drawing
// passes return to, and the next start begins with it.
void keepTrueTypeDisplay() {
  Session_Flags.trueTypeDefault = Session_Flags.trueTypeDisplay;
  Put_Misc_Int("TTF", Session_Flags.trueTypeDisplay);
}

}  // namespace

namespace yv {
bool toolsCommandBuilt(int group, int item) {
  const Tools_Row* row = toolsRow(group, item);
  return row != nullptr && row->built;
}
}  // namespace yv

void Tools_Command(int& code, int& argument) {
  int word = 0;
  Begin_Command(word);
  if (const Tools_Row* row = toolsRow(code, argument)) {
    if (row->setting != nullptr) {
      if (row->setting(argument) && code == kSettingsGroup) keepTrueTypeDisplay();
    } else {
      row->run(argument);
    }
  }
  End_Entity_Command();
}
