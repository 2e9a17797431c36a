// The Toolbox Control dialog: the floating toolboxes and the active ones in
// two lists; activate, deactivate, rename, delete, import and export the
// chosen one; show the active toolboxes or hide them all.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "bridge/message_box.h"
#include "console/file_prompts.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/dlg_values.h"
#include "gui/dlg_widgets.h"
#include "gui/main_layout.h"
#include "gui/message_boxes.h"
#include "shell/toolbox_dialogs.h"
#include "shell/toolbox_file_parts.h"
#include "shell/toolbox_model.h"
#include "shell/toolbox_services.h"

namespace {

namespace C = yv::toolbox_control;

constexpr int kTitleMessage = 2714;
constexpr int kWidth = 270, kHeight = 153;
constexpr int kButtonX = 201, kButtonW = 61, kButtonH = 14;
constexpr int kListY = 19, kListW = 79, kListH = 99;
constexpr int kAllListX = 9, kActiveListX = 98;
constexpr int kLabelY = 8, kLabelH = 9;
// The show/hide row under the lists: its label, right-aligned, ends where
// the two radio buttons begin on the same line.
constexpr int kShowRowY = 136, kShowLabelX = 2, kShowLabelW = 70;
constexpr int kShowRadioX = 76, kHideRadioX = 130, kRadioW = 52, kRadioH = 10;
constexpr int kRightAligned = 3;
constexpr int kAlreadyActive = 2372;
constexpr int kNotActive = 2373;
constexpr int kDeleteText = 2710, kDeleteCaption = 2711;
constexpr int kRenamePrompt = 2712;
constexpr int kTitleTaken = 2371;
constexpr int kEmptyTitle = 2582;
constexpr int kTitleChars = 32;
// Limits how often a rename asks again after a refused title.
constexpr int kMostAnswers = 20;
constexpr int kImportPrompt = 2632;
constexpr int kImportType = 37;
constexpr const char* kImportDefault = "TOOLBOX.TBE";
constexpr int kNameField = 256;

struct Button_Row {
  int id, message, y;
};
constexpr Button_Row kButtons[] = {
    {C::kClose, 2715, 14},   {C::kActivate, 2716, 32}, {C::kDeactivate, 2717, 46},
    {C::kRename, 2311, 64},  {C::kDelete, 2718, 78},   {C::kImport, 2632, 96},
    {C::kExport, 2665, 110},
};

// What the dialog remembers between events. One selection is shared by both lists, and line counts
// from 0 within the list named by selecting. The titles are copies, so they must be filled again
// after a change to the toolboxes.
struct Control_State {
  int selecting = C::kAllList;  // the list that holds the selection
  int line = 0;
  std::vector<std::string> all, active;
};

bool lessIgnoringCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) <
           std::tolower(static_cast<unsigned char>(y));
  });
}

const std::vector<std::string>& listOf(const Control_State& s, int list) {
  return list == C::kActiveList ? s.active : s.all;
}

// Rebuilds both lists from the toolbox model and puts the selection back where it still fits.
// Callers may leave line out of range, even at -1, since it is corrected here.
void fill(int row, Control_State& s) {
  s.all = yv::toolboxTitles(false);
  s.active = yv::toolboxTitles(true);
  for (int list : {C::kAllList, C::kActiveList}) {
    dlgListReset(row, list);
    for (const std::string& t : listOf(s, list)) dlgListAdd(row, list, t.c_str(), 0);
  }
  // When the last active toolbox has gone, the selection moves to the full list.
  if (s.selecting == C::kActiveList && s.active.empty()) s.selecting = C::kAllList;
  const int size = static_cast<int>(listOf(s, s.selecting).size());
  s.line = std::clamp(s.line, 0, std::max(size - 1, 0));
  const int other = s.selecting == C::kAllList ? C::kActiveList : C::kAllList;
  // Clearing the other list keeps a single visible selection across the two.
  dlgListSelect(row, other, -1);
  if (size > 0) dlgListSelect(row, s.selecting, s.line);
}

// The toolbox of the selected line, -1 when nothing is selected.
int selectedToolbox(const Control_State& s) {
  const auto& list = listOf(s, s.selecting);
  if (s.line < 0 || s.line >= static_cast<int>(list.size())) return -1;
  // The lists are sorted and leave some toolboxes out, so a line number is no index into the
  // model; the title leads back to the toolbox.
  return tbFindByTitle(list[static_cast<std::size_t>(s.line)]);
}

// A title that no other floating toolbox carries (its own one may stay).
bool takenByAnother(const std::string& title, int toolbox) {
  for (std::size_t i = 0; i < Toolbox_Model.toolboxes.size(); ++i) {
    const Toolbox& t = Toolbox_Model.toolboxes[i];
    if (static_cast<int>(i) != toolbox && t.in_use && t.floating && t.title && *t.title == title)
      return true;
  }
  return false;
}

// Asks for a title until one is accepted, the user cancels or the rounds run out; in the last two
// cases the old title stays.
void rename(int toolbox) {
  Toolbox* t = yv::toolboxInUse(toolbox);
  if (!t) return;
  const std::string prompt = yv::messageUsed(kRenamePrompt);
  std::string present = t->title.value_or(std::string());
  for (int round = 0; round < kMostAnswers; ++round) {
    // The extra zeroed character ends the string, since copy() writes no terminator. A present
    // title longer than 32 characters is offered cut to 32.
    char answer[kTitleChars + 1] = {};
    present.copy(answer, kTitleChars);
    if (dlgAskText(prompt.c_str(), answer, kTitleChars) != kDlgOkId) return;
    const std::string title = answer;
    if (title.find_first_not_of(' ') == std::string::npos) {  // nothing but blanks shows no title
      Show_Message(kEmptyTitle);
      continue;
    }
    if (takenByAnother(title, toolbox)) {
      Show_Message(kTitleTaken);
      // The refused title is offered again for editing, whereas a blank answer brings back the
      // text offered before.
      present = title;
      continue;
    }
    t->title = title;
    // A toolbox that has a window is redrawn so that the new title shows.
    if (t->window > 0) gxInvalidate(t->window);
    return;
  }
}

bool confirmDelete() {
  return yv::showBox(yv::messageUsed(kDeleteText), yv::messageUsed(kDeleteCaption),
                     yv::box::OkCancel | yv::box::IconExclamation) == yv::answer::Ok;
}

void importFile() {
  std::string answer(kNameField, ' ');
  int length = 0, cancel = 0;
  Prompt_File_Name(0, kImportPrompt, kImportDefault, answer, kImportType, length, cancel);
  if (cancel != 0) return;
  std::string name(answer);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  // If nothing is left, the search finds no position and min() turns that into 0, so erase() stays
  // within the string.
  name.erase(0, std::min(name.find_first_not_of(' '), name.size()));
  if (!name.empty()) tbReadFile(1, name.c_str());
}

// Acts only when the chosen button differs from the present state, so a click on the button
// already set does nothing.
void showOrHide(int row, int radio) {
  auto& m = Toolbox_Model;
  if (radio == C::kShowActive && m.listactive == 0) {
    dlgSetRadio(row, C::kShowGroup, C::kShowActive);
    m.listactive = 1;
    m.shown = 1;
    tbShowActive(1, 0);
  } else if (radio == C::kHideAll && m.listactive != 0) {
    dlgSetRadio(row, C::kShowGroup, C::kHideAll);
    // The flag is still set during this call and is cleared after it; when showing, it is set
    // before the call. tbShowActive() therefore finds it nonzero both ways.
    tbShowActive(0, 0);
    m.listactive = 0;
  }
}

}  // namespace

// Collects the titles of floating toolboxes in use, leaving out those without a title. The stable
// sort keeps titles that differ only in case in the order of the model.
std::vector<std::string> yv::toolboxTitles(bool activeOnly) {
  std::vector<std::string> out;
  for (const Toolbox& t : Toolbox_Model.toolboxes)
    if (t.in_use && t.floating && t.title && (!activeOnly || t.active)) out.push_back(*t.title);
  std::stable_sort(out.begin(), out.end(), lessIgnoringCase);
  return out;
}

// Builds the dialog, hands control to tbControlDialog() until the user closes it, then takes it
// down. The lists are created empty here and filled by that loop before its first event.
void tbToolboxControl() {
  yv::beginDialogBox(dlgMsgText(kTitleMessage), kWidth, kHeight);
  const int row =
      dlgCreateMsg(kTitleMessage, kDlgCentred, kDlgCentred, kWidth, kHeight, nullptr, nullptr);
  if (row < 0) return;
  for (const Button_Row& b : kButtons)
    yv::dialogBoxButton(row, b.message, b.id == C::kClose ? kDlgButtonDefault : 0, b.id, kButtonX,
                        b.y, kButtonW, kButtonH);
  dlgLabelMsg(row, 2719, 1, 0, kAllListX, kLabelY, kListW, kLabelH);
  dlgLabelMsg(row, 2720, 1, 0, kActiveListX, kLabelY, kListW, kLabelH);
  dlgListBox(row, 0, C::kAllList, kAllListX, kListY, kListW, kListH);
  dlgListBox(row, 0, C::kActiveList, kActiveListX, kListY, kListW, kListH);
  dlgLabelMsg(row, 2720, kRightAligned, 0, kShowLabelX, kShowRowY, kShowLabelW, kLabelH);
  dlgRadioButtonMsg(row, 2721, C::kShowGroup, C::kShowActive, kShowRadioX, kShowRowY - 1, kRadioW,
                    kRadioH);
  dlgRadioButtonMsg(row, 2722, C::kShowGroup, C::kHideAll, kHideRadioX, kShowRowY - 1, kRadioW,
                    kRadioH);
  dlgSetRadio(row, C::kShowGroup, Toolbox_Model.listactive == 1 ? C::kShowActive : C::kHideAll);
  dlgSetFocus(row, kDlgPushButton, C::kClose);
  dlgShow(row, 1);
  tbControlDialog(row);
  yv::endDialogBox(row, C::kClose);
  // The drawing under the dialog is drawn again.
  if (Main_Layout.drawingWindow > 0) gxInvalidate(Main_Layout.drawingWindow);
}

// Runs the events of a dialog that already has its controls. In the switch below, break leads to
// the refill at the end of the loop, while continue skips it for actions that leave the lists
// unchanged.
void tbControlDialog(int dialog) {
  Control_State s;
  fill(dialog, s);
  for (;;) {
    int value = 0, notification = 0;
    const int id = yv::toolboxDialogEvent(dialog, value, notification, C::kClose);
    if (id == C::kClose || id == kDlgCancelId || id <= 0) return;
    if (id == C::kAllList || id == C::kActiveList) {
      s.selecting = id;
      s.line = dlgListSelection(dialog, id);
      // An event without a selected line is treated as the first line; if the list is empty,
      // selectedToolbox() still gives -1.
      if (s.line < 0) s.line = 0;
      dlgListSelect(dialog, id == C::kAllList ? C::kActiveList : C::kAllList, -1);
      continue;
    }
    // Handled before the selection is looked up, so showing and hiding also work when both lists
    // are empty.
    if (id == C::kShowGroup) {
      showOrHide(dialog, value);
      continue;
    }
    const int t = selectedToolbox(s);
    if (t < 0) continue;  // nothing chosen: nothing to act on
    switch (id) {
      case C::kActivate:
        // The two results read in opposite ways: nonzero from tbActivate() brings the "already
        // active" message, zero from tbDeactivate() the "not active" one.
        if (tbActivate(t)) Show_Message(kAlreadyActive);
        break;
      case C::kDeactivate:
        if (!tbDeactivate(t)) {
          Show_Message(kNotActive);
        } else if (s.selecting == C::kActiveList) {
          --s.line;
        }
        break;
      case C::kDelete:
        // This continue belongs to the event loop, so a refused deletion leaves lists and
        // selection alone.
        if (!confirmDelete()) continue;
        tbDeleteToolbox(t);
        --s.line;
        break;
      case C::kRename: rename(t); break;
      case C::kImport: importFile(); break;
      case C::kExport: tbExportToolbox(t); continue;
      default: continue;
    }
    fill(dialog, s);
  }
}
