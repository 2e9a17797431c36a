#include "gui/screen_layout_dialog.h"

#include <vector>

#include "console/dialog_answer_records.h"
#include "console/macro_state.h"
#include "attributes/viewport_layouts.h"
#include "graphics/device_output.h"
#include "graphics/dialog_display.h"
#include "gui/dialog_script.h"
#include "gui/dlg_keyboard.h"
#include "gui/dlg_table.h"
#include "gui/dlg_values.h"
#include "gui/dlg_widgets.h"
#include "gui/main_layout.h"
#include "gui/screen_layout_services.h"
#include "gui/toolbar.h"
#include "shell/workstation.h"

namespace {

namespace L = yv::screen_layout;
using Answers = int[kScreenLayoutAnswers];

constexpr int kTitle = 2643, kShowGroup = 2644, kCursorBox = 2650, kSwitchBox = 2653,
              kModeBox = 2656, kViewControlCaption = 2660, kLayoutBox = 2661;
constexpr int kNoChoice = -1;
constexpr int kHideForCommand = 1, kEndHiding = 0, kDropSavedImage = -9;
constexpr int kLayoutPictureSize = 32, kLayoutsPerRow = 4, kFirstLayoutPicture = 6000;

const char* const kLayoutPictures[L::kLayoutCount][2] = {
    {"view1u.icn", "view1d.icn"}, {"view2u.icn", "view2d.icn"},   {"view2au.icn", "view2ad.icn"},
    {"view3u.icn", "view3d.icn"}, {"view3au.icn", "view3ad.icn"}, {"view3bu.icn", "view3bd.icn"},
    {"view4u.icn", "view4d.icn"}, {"view4au.icn", "view4ad.icn"}};

// The check boxes the dialog reads and their places in the record.
struct Check_Answer {
  int id, answer;
};
constexpr Check_Answer kChecks[] = {{L::kStatusLine1Box, L::kStatusLine1},
                                    {L::kStatusBoxBox, L::kStatusBox},
                                    {L::kTextWindowBox, L::kTextWindow},
                                    {L::kToolbarBox, L::kToolbar},
                                    {L::kStatusLine2Box, L::kStatusLine2}};

// The record as the dialog starts: nothing chosen, the bars as shown now.
void startAnswers(Answers& a, int layout) {
  for (int& v : a) v = 0;
  a[L::kStatusLine1] = guiMenuToolbarShown() ? 1 : 0;
  a[L::kStatusBox] = guiStatusBoxShown() ? 1 : 0;
  a[L::kTextWindow] = guiTextWindowShown() ? 1 : 0;
  a[L::kToolbar] = guiSideToolbarShown() ? 1 : 0;
  a[L::kStatusLine2] = guiStatusLine2Shown() ? 1 : 0;
  a[L::kLayout] = layout;
  a[L::kModeChoice] = kNoChoice;
}

int build(const Answers& a, int modeWord) {
  const int row = dlgCreateMsg(kTitle, kDlgAtCursor, kDlgAtCursor, 272, 138, nullptr, nullptr);
  if (row < 0) return row;
  std::vector<GxHandle> boxes, cursor, switches, modes, ends;
  dlgGroupBoxMsg(row, kShowGroup, 6, 4, 144, 46);
  boxes.push_back(dlgCheckBoxMsg(row, 2645, L::kStatusLine1Box, 12, 16, 63, 10));
  boxes.push_back(dlgCheckBoxMsg(row, 2646, L::kStatusBoxBox, 12, 26, 63, 10));
  boxes.push_back(dlgCheckBoxMsg(row, 2647, L::kTextWindowBox, 12, 36, 63, 10));
  dlgCheckBoxMsg(row, 2648, L::kStatusLine2Box, 82, 16, 64, 10);
  dlgCheckBoxMsg(row, 2649, L::kToolbarBox, 82, 26, 62, 10);
  dlgCheckBox(row, "Tool Box", L::kToolBoxBox, 82, 36, 62, 10);
  for (const auto& c : kChecks) dlgSetCheck(row, c.id, a[c.answer]);

  dlgGroupBoxMsg(row, kCursorBox, 6, 54, 76, 36);
  cursor.push_back(dlgRadioButtonMsg(row, 2651, L::kCursorGroup, 1, 12, 66, 66, 10));
  cursor.push_back(dlgRadioButtonMsg(row, 2652, L::kCursorGroup, 2, 12, 76, 66, 10));
  dlgSetRadio(row, L::kCursorGroup, Workstation.smallCursor != 0 ? 2 : 1);

  dlgGroupBoxMsg(row, kSwitchBox, 88, 54, 62, 36);
  switches.push_back(dlgRadioButtonMsg(row, 2654, L::kSwitchGroup, 2, 94, 66, 42, 10));
  switches.push_back(dlgRadioButtonMsg(row, 2655, L::kSwitchGroup, 1, 94, 76, 44, 10));
  dlgSetRadio(row, L::kSwitchGroup, get_tools_switch_word() != 0 ? 1 : 2);

  dlgGroupBoxMsg(row, kModeBox, 154, 4, 111, 46);
  for (int k = 0; k < 3; ++k)
    modes.push_back(
        dlgRadioButtonMsg(row, 2657 + k, L::kModeGroup, k + 1, 160, 16 + 10 * k, 68, 10));
  dlgSetRadio(row, L::kModeGroup, modeWord == 1 ? 1 : modeWord == 2 ? 3 : 2);
  modes.push_back(
      dlgPushButtonMsg(row, kViewControlCaption, 0, L::kViewControlButton, 210, 16, 49, 14));

  dlgGroupBoxMsg(row, kLayoutBox, 154, 54, 112, 54);
  Dlg_Owner_Item pictures[L::kLayoutCount];
  for (int k = 0; k < L::kLayoutCount; ++k)
    pictures[k] = {L::kFirstLayoutButton + k, kFirstLayoutPicture + 2 * k, kLayoutPictures[k][0],
                   kLayoutPictures[k][1]};
  dlgOwnerButtonRows(row, pictures, L::kLayoutCount, 156, 64, kLayoutPictureSize,
                     kLayoutPictureSize, kLayoutsPerRow, 0, 0);
  if (a[L::kLayout] >= 1 && a[L::kLayout] <= L::kLayoutCount)
    dlgLatchOwnerButton(row, L::kFirstLayoutButton + a[L::kLayout] - 1);

  ends.push_back(
      dlgPushButtonMsg(row, kDlgOkMessage, kDlgButtonDefault, kDlgOkId, 170, 116, 40, 14));
  ends.push_back(dlgPushButtonMsg(row, kDlgCancelMessage, 0, kDlgCancelId, 224, 116, 40, 14));

  std::vector<GxHandle> groups;
  for (const auto* g : {&boxes, &cursor, &switches, &modes, &ends}) {
    groups.push_back(static_cast<GxHandle>(g->size()));
    groups.insert(groups.end(), g->begin(), g->end());
  }
  dlgSetArrowGroups(row, 5, groups.data());
  dlgShow(row, 1);
  dlgSetFocus(row, kDlgCheckBox, L::kStatusLine1Box);
  return row;
}

void viewControl(int row) {
  dlgShow(row, 0);
  Record_Subcommand_Marker();
  double factor = 1.0;
  int mode = 1;
  View_Control_Command(factor, mode);
  dlgShow(row, 1);
}

// The dialog's answers into the record; OK flag 1 on OK.
void runDialog(int row, Answers& a) {
  for (;;) {
    int value = 0, notification = 0;
    const int id = yv::dialogWaitEvent(row, value, notification, kDlgCancelId);
    if (id == kDlgOkId) {
      a[L::kOkFlag] = 1;
      return;
    }
    if (id == kDlgCancelId) {
      a[L::kOkFlag] = 0;
      return;
    }
    for (const auto& c : kChecks)
      if (id == c.id) a[c.answer] = a[c.answer] != 0 ? 0 : 1;
    if (id == L::kCursorGroup && (value == 1 || value == 2)) {
      a[L::kCursorLarge] = value == 1 ? 1 : 0;
      a[L::kCursorSmall] = value == 2 ? 1 : 0;
    } else if (id == L::kSwitchGroup && (value == 1 || value == 2)) {
      a[L::kSwitchFirst] = value == 1 ? 1 : 0;
      a[L::kSwitchSecond] = value == 2 ? 1 : 0;
    } else if (id == L::kModeGroup && value >= 1 && value <= 3) {
      constexpr int kChoiceOfButton[] = {0, 1, 0, 2};
      a[L::kModeChoice] = kChoiceOfButton[value];
    } else if (id >= L::kFirstLayoutButton && id < L::kFirstLayoutButton + L::kLayoutCount) {
      a[L::kLayout] = id - (L::kFirstLayoutButton - 1);
    } else if (id == L::kViewControlButton) {
      viewControl(row);
    }
  }
}

void tools(int code, int argument) { Tools_Command(code, argument); }

void apply(const Answers& a, int layout, int modeWord) {
  if (a[L::kSwitchFirst] != 0) tools(3, 1);
  if (a[L::kSwitchSecond] != 0) tools(4, 1);
  if (a[L::kCursorLarge] != 0) Small_Cursor(0);
  if (a[L::kCursorSmall] != 0) Small_Cursor(1);
  // The bars are the user's only in the normal display; the other modes own them.
  if (get_toolbar_mode() < kLayoutSimple)
    guiSetBars(a[L::kStatusLine1] != 0, a[L::kStatusLine2] != 0, a[L::kTextWindow] != 0,
               a[L::kStatusBox] != 0, a[L::kToolbar] != 0);
  // A replayed layout outside the eight is no layout: the viewports stay.
  if (a[L::kLayout] != layout && a[L::kLayout] >= 1 && a[L::kLayout] <= L::kLayoutCount)
    Select_Viewport_Layout(a[L::kLayout]);
  const int choice = a[L::kModeChoice];
  if (choice != kNoChoice && choice != modeWord) {
    if (choice == 0) tools(2, 1);
    if (choice == 1) tools(1, 1);
    if (choice == 2) tools(1, 2);
  }
}

}  // namespace

void dlgScreenLayout() {
  toolbox_hiding_mode(kHideForCommand);
  const int layout = current_viewport_layout();
  const int modeWord = get_tools_mode_word();
  Answers a;
  startAnswers(a, layout);
  if (yv::macroWord(yv::kMacroPlaying) != 0) {
    int end = 0;
    Replay_Layout_Answers(a, end);
    if (end != 0) a[L::kOkFlag] = 0;  // a recording cut short applies nothing
  } else {
    const int row = build(a, modeWord);
    if (row >= 0) {
      runDialog(row, a);
      dlgDestroy(row);
    }
    Record_Layout_Answers(a);
  }
  if (a[L::kOkFlag] == 1) apply(a, layout, modeWord);
  toolbox_hiding_mode(kEndHiding);
  screen_save_notice(kDropSavedImage);
  expose_drawing();
}
