// View > Recall View, Store View and Delete View: the drawing's named views
// listed, stored from the current view, recalled into it and deleted, and
// the previous, first and swapped views of the history offered beside them.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "console/drawing_settings.h"
#include "console/messages.h"
#include "console/option_lists.h"
#include "console/output_areas.h"
#include "console/typed_input.h"
#include "database/edit_permission.h"
#include "database/pens.h"
#include "display/menu_view_commands.h"
#include "display/stored_views.h"
#include "display/view_history.h"
#include "display/view_tables.h"
#include "display/viewports.h"
#include "geometry/view_records.h"
#include "graphics/redraw_timing.h"
#include "graphics/world_coordinates.h"
#include "solids/facet_cache.h"

namespace {

using yv::kStoredNameChars;
using yv::kStoredViewSlots;

// Codes above this run without the list (position kNoListPosition); from it
// on the store takes the offered name without asking.
constexpr int kNoListBase = 1000;
constexpr int kNoListPosition = 3;
constexpr int kPickCancelledFrom = 2;
constexpr int kRecallNote = 495;
constexpr int kRecallTitle = 870, kDeleteTitle = 871, kStoreTitle = 875;
constexpr int kPreviousEntry = 1209, kFirstEntry = 1210;
constexpr int kNamePrompt = 953;
// The recall list: the previous and the first view, then the names.
constexpr int kHistoryEntries = 2;
// Slot choices of the recall below 1: the history.
constexpr int kPreviousChoice = -1, kFirstChoice = 0;
constexpr int kListKind = 2;
constexpr int kListedRedraw = 2;
constexpr int kHistoryViews = 2;  // a zoom level count up to this: no history beyond the first

enum class Action { kRecall, kStore, kDelete };

struct Run {
  int code;
  int c;  // the code without the no-list mark
  bool listed;
  Action action;
  int window = 1;  // the output window the command works in
};

// 1 and -1 recall, 2 stores, any other code deletes.
Action actionOf(int c) {
  if (std::abs(c) == 1) return Action::kRecall;
  return c == 2 ? Action::kStore : Action::kDelete;
}

std::string nameField(std::string_view text) { return yv::fixedField(text, kStoredNameChars); }

// The list of the action: for the recall the two history entries first. The
// named slots are packed to the front on the way.
std::vector<std::string> listing(Action action) {
  yv::packStoredViews();
  std::vector<std::string> list;
  if (action == Action::kRecall) {
    for (int m : {kPreviousEntry, kFirstEntry})
      list.push_back(nameField(yv::trimmedRight(yv::messageText(m))));
  }
  for (int i = 1; i <= kStoredViewSlots; ++i) {
    const Stored_View_Slot& slot = Stored_View_Table.slots[i];
    list.push_back(yv::storedViewNamed(slot) ? slot.name.str() : nameField(""));
  }
  return list;
}

// The list position chosen, 0 when none. The recall list refuses its blank
// entries (a preview list does), so that no empty slot is recalled, and
// shows all 32 entries.
int choosePosition(const Run& run, std::vector<std::string>& list) {
  if (!run.listed) return kNoListPosition;
  const bool recall = run.action == Action::kRecall;
  const int title = recall                         ? kRecallTitle
                    : run.action == Action::kStore ? kStoreTitle
                                                   : kDeleteTitle;
  int choice = 1, result = 0;
  Select_From_List(choice, result, list, title, recall ? 1 : 0, kListKind, kStoredViewSlots,
                   kStoredNameChars);
  return choice;
}

void finish() {
  Close_Option_Panel();
  Enable_All_Viewports();
}

// The name for slot n: the listed name, "VIEW" and the slot number for an
// empty slot, asked unless the code takes it as offered. False when the
// question was cancelled.
bool askName(const Run& run, int n, const std::string& listed, std::string& name) {
  name = listed;
  if (yv::trimmedRight(name).empty()) {
    char offered[16];
    std::snprintf(offered, sizeof offered, "VIEW%4d", n);
    name = nameField(offered);
  }
  if (run.code >= kNoListBase) return true;
  std::string answer(kStoredNameChars, ' ');
  int status = 0;
  Ask_Text(kNamePrompt, name, answer, kStoredNameChars, status);
  if (status != 0) return false;
  name = nameField(answer);
  return true;
}

void storeView(int n, const std::string& name) {
  Stored_View_Slot& slot = Stored_View_Table.slots[n];
  if (yv::trimmedRight(name).empty()) {
    slot.name.clear();
    return;
  }
  slot.name.set(name);
  // A stored view keeps no option words: the layout of the drawing's files
  // has no place for them.
  int options[yv::kViewHistoryWords];
  Get_3D_View(slot.matrix, slot.eyeDistance, slot.eye, slot.target, slot.up, slot.viewMode,
              options);
  Get_2D_View(slot.xOrigin, slot.yOrigin, slot.xScale, slot.angle);
  Store_View_Area(n);
  Get_Pen_Off_Masks(slot.penOffMasks[0], slot.penOffMasks[1]);
}

// Slot n made the current view. The view has no option words of its own:
// the words in force stay.
void recallSlot(int n) {
  Push_View_History(0);
  const Stored_View_Slot view = Stored_View_Table.slots[n];
  int options[yv::kViewHistoryWords];
  std::copy(std::begin(View3D_State.currentHistoryWords),
            std::end(View3D_State.currentHistoryWords), options);
  Set_3D_View(view.matrix, view.eyeDistance, view.eye, view.target, view.up, view.viewMode,
              options);
  Set_2D_View(view.xOrigin, view.yOrigin, view.xScale, view.angle);
  Recall_View_Area(n);
  Set_Pen_Off_Masks(view.penOffMasks[0], view.penOffMasks[1]);
  Set_Drawing_Scale(-1, view.xScale);
}

// The recall of choice n (the swap when swap is set); false when there was
// nothing to recall.
bool recall(int n, bool swap) {
  if (swap || n < 1) {
    using namespace yv::view_history;
    const int mode = swap ? kSwap : n == kPreviousChoice ? kPrevious : kFirst;
    int status = 0;
    Recall_View_History(mode, status);
    return status == 0;
  }
  if (!yv::storedViewNamed(Stored_View_Table.slots[n])) return false;
  recallSlot(n);
  return true;
}

void redrawRecalled(const Run& run) {
  Close_Option_Panel();
  Select_Output_Area(run.window);
  Save_Viewport_State();
  Reset_3D_Facet_Cache();
  int mode = kListedRedraw;
  redraw_timed(mode);
}

}  // namespace

void Stored_Views_Command(int& code) {
  int status = 0;
  Pick_Viewport(status);
  if (status >= kPickCancelledFrom) return;
  const int c = code > kNoListBase ? code - kNoListBase : code;
  Run run{code, c, code <= kNoListBase, actionOf(c)};
  Limit_To_Current_Viewport(0);
  run.window = Viewport_Output_State.currentWindow;

  // The recall of Revert to Last View swaps with the last view; with no
  // stored view and no history beyond the first view it takes the first.
  bool direct = false, swap = false;
  int n = 0;
  if (run.action == Action::kRecall) {
    Window_Message(kRecallNote);
    if (run.c == -1) {
      direct = swap = true;
    } else if (Get_Zoom_Level_Count() <= kHistoryViews && yv::namedStoredViews().empty()) {
      direct = true;
      n = kFirstChoice;
    }
  }

  bool stored = false;
  for (;;) {
    std::string listed = nameField("");
    if (!direct) {
      std::vector<std::string> list = listing(run.action);
      if (stored) break;
      const int position = choosePosition(run, list);
      if (position <= 0 || position > static_cast<int>(list.size())) break;
      listed = list[static_cast<std::size_t>(position - 1)];
      n = run.action == Action::kRecall ? position - kHistoryEntries : position;
    }
    Select_Output_Area(run.window);
    if (run.action == Action::kStore) {
      std::string name;
      if (!askName(run, n, listed, name)) break;
      storeView(n, name);
      stored = true;
      continue;
    }
    if (run.action == Action::kDelete) {
      Stored_View_Table.slots[n].name.clear();
      // Without the list the same position would be deleted over and over.
      if (!run.listed) {
        yv::packStoredViews();
        break;
      }
      continue;
    }
    if (!recall(n, swap)) break;
    redrawRecalled(run);
    // Stepping back from the list goes on until the user closes it.
    if (direct || !run.listed || n != kPreviousChoice) break;
  }
  finish();
}
