// The 64-pen panel: the pens as 8 columns of 4-character items (the pen's
// number 0 .. 63 and a mark of its entry), shown until the user ends it.
#include "files/pen_list.h"

#include <algorithm>
#include <string>

#include "console/conversions.h"
#include "console/option_lists.h"
#include "console/output_areas.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/edit_permission.h"
#include "display/entity_drawing.h"
#include "files/colour_choice.h"
#include "files/pen_colours.h"
#include "graphics/kernel_aliases.h"
#include "graphics/pen_state.h"
#include "graphics/toolbox_hiding.h"

using namespace yv::pen_list;

namespace {

constexpr int kItemChosen = 1, kAllKey = 2;  // kinds of a panel pick
constexpr int kNoDefault = -999;
constexpr int kLowestMapping = -1, kHighestMapping = kPens - 1;
constexpr int kAllOn = 1, kAllOff = 2;  // items of the "all" list

bool toggles(int mode) { return mode >= 0; }

// The item of pen p: its number, then the mode's mark of its entry.
std::string penItem(int mode, int p, int entry) {
  std::string mark = "  ";
  if (mode == kMapPens)
    mark = yv::formatI(entry, 2);
  else if (toggles(mode))
    mark = entry <= 0 ? " +" : " -";
  return yv::formatI(p - 1, 2) + mark;
}

void fillPanel(int mode, const int* table) {
  std::string items;
  for (int p = 1; p <= kPens; ++p) items += penItem(mode, p, table[p - 1]);
  yv::screenMenuItems() = items;
  Option_Panel_State.rows = kPens / kColumns;
  Option_Panel_State.columns = kColumns;
  Option_Panel_State.itemWidth = kItemWidth;
  Option_Panel_State.cellWidth = Option_Panel_State.cellHeight = 0;
}

void showFirstMessage(int mode) {
  if (mode == kMapPens) {
    Window_Message(kMapMessage);
  } else if (mode == kRecolour) {
    Window_Message(kRecolourMessage);
  } else if (toggles(mode)) {
    Window_Message(kToggleMessage);
    Show_Message(kToggleHint);
  }
}

// The pen pen maps to, asked with the previous answer (or the pen itself)
// as the default; false when the user cancels.
bool askMapping(int pen, int& mapDefault, int& entry) {
  const int offered = mapDefault != kNoDefault ? mapDefault : pen - 1;
  int answer = 0, status = 0;
  Ask_Int(kMapQuestion, offered, answer, kLowestMapping, kHighestMapping, status);
  if (status != 0) return false;
  entry = answer;
  mapDefault = answer == pen - 1 ? kNoDefault : answer;
  return true;
}

// A picked pen; false when the panel ends with it.
bool pickPen(int mode, int pen, int* table, int& changed, int& mapDefault) {
  int& entry = table[pen - 1];
  switch (mode) {
    case kChoosePen: table[0] = pen; return false;
    case kMapPens: return askMapping(pen, mapDefault, entry);
    case kRecolour: {
      int colour = entry;
      Choose_Colour(colour);
      if (colour != entry) {
        changed = 1;
        Define_Pen_Colour(pen, colour);
        entry = colour;
      }
      return true;
    }
    default:
      entry = entry >= 1 ? 0 : 1;
      changed = 1;
      return true;
  }
}

// The key for every pen at once; false when the panel ends with it.
bool setAllPens(int mode, int* table, int& changed) {
  if (mode == kMapPens) {
    int answer = 0, status = 0;
    Ask_Int(kMapQuestion, 0, answer, kLowestMapping, kHighestMapping, status);
    if (status != 0) return false;
    std::fill(table, table + kPens, answer);
    changed = 1;
    return true;
  }
  if (mode < kTogglePens) return false;
  int item = 0, kind = 0;
  Choose_Option(item, kAllList, 2, kind, kAllTitle);
  if (item != kAllOn && item != kAllOff) return true;
  std::fill(table, table + kPens, item == kAllOn ? 1 : 0);
  changed = 1;
  return true;
}

}  // namespace

void Select_Pens(int mode, int* table, int& changed) {
  int hide = yv::hiding::kLocked;
  set_toolbox_hiding(hide);
  changed = 0;
  const int keptColourCode = Pen_State.colourCode;
  if (mode == kChoosePen) table[0] = 0;
  const int menu = mode < 1 ? kMenuBelowOne : kMenuFromOne;
  const int title = mode < 1 ? kTitleBelowOne : kTitleFromOne;
  int mapDefault = kNoDefault;
  for (bool first = true, going = true; going; first = false) {
    fillPanel(mode, table);
    if (first) showFirstMessage(mode);
    int choice = 0, kind = 0;
    Screen_Menu_Pick(choice, kind, menu, title);
    if (kind == kItemChosen && choice >= 1 && choice <= kPens)
      going = pickPen(mode, choice, table, changed, mapDefault);
    else if (kind == kAllKey)
      going = setAllPens(mode, table, changed);
    else
      going = false;
  }
  Close_Option_Panel();
  Select_Output_Area(1);
  Set_Colour_Code(keptColourCode);
  Restore_Attributes();
  int show = yv::hiding::kReset;
  set_toolbox_hiding(show);
  if (mode == kMapPens) Redraw_Picture();
}
