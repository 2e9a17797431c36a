// The exit question, the About box, the choice dialog, the text editor and
// the image-dump error word.
#include "gui/application_dialogs.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "bridge/message_box.h"
#include "base/settings.h"
#include "console/macro_state.h"
#include "console/window_macro_services.h"
#include "database/journal.h"
#include "graphics/window_title.h"
#include "gui/bar_fields.h"
#include "gui/dlg_keyboard.h"
#include "gui/dlg_table.h"
#include "gui/dlg_values.h"
#include "gui/dlg_widgets.h"
#include "gui/frame_services.h"
#include "gui/main_title.h"
#include "gui/message_boxes.h"
#include "gui/toolkit_icons.h"

namespace {

namespace A = yv::app_dialogs;

constexpr int kButtonWidth = 40;
constexpr int kButtonHeight = 14;
constexpr int kIconSide = 16;
constexpr int kLineHeight = 8;

constexpr int kQuestionHeight = 66;
constexpr int kQuestionMargin = 50;
constexpr int kExitLeastWidth = 152;
constexpr int kQuestionButtonY = 46;

constexpr int kAboutHeight = 180;
constexpr int kAboutWidth = 240;
constexpr int kAboutMargin = 20;
constexpr int kAboutButtonWidth = 50;
constexpr int kAboutButtonHeight = 15;
constexpr int kAboutButtonY = 110;

constexpr int kChoiceButtonStep = 48;
constexpr int kChoiceExtra = 56;
constexpr int kTitleMargin = 20;

constexpr int kEditWidth = 298;
constexpr int kEditHeight = 68;

int g_dumpErrors = 0;

std::string message(int n) { return dlgMsgText(n); }

int width(const std::string& text) { return dlgTextWidth(kDlgBoldSet, text.c_str()); }

// The program title as the boxes show it.
std::string programTitle() {
  std::string t = Title_Base;
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return t.empty() ? std::string("Yorvane") : t;
}

// The right-click block is held while the question is up, so a right click
// on the dialog does not stand for its cancel button.
struct RightClickBlock {
  RightClickBlock() { dlgBlockRightClickCancel(1); }
  ~RightClickBlock() { dlgBlockRightClickCancel(0); }
  RightClickBlock(const RightClickBlock&) = delete;
  RightClickBlock& operator=(const RightClickBlock&) = delete;
};

}  // namespace

int guiAskExit() {
  // Nothing can be lost while no settings are written back, or while the
  // drawing holds no change since it was opened or saved (an empty drawing
  // holds nothing to save): the question is only asked about unsaved
  // changes, and says so.
  if (Ini_Write_Blocked != 0 || Journal_Has_Changes() == 0) return 1;
  const std::string title = programTitle();
  const std::string line1 = message(A::kExitLine1), line2 = message(A::kExitLine2);
  const int w = std::max(std::max(width(line1), width(line2)) + kQuestionMargin, kExitLeastWidth);
  const int row =
      dlgCreate(title.c_str(), kDlgCentred, kDlgCentred, w, kQuestionHeight, nullptr, nullptr);
  if (row < 0) {
    // Without the dialog layer the system's box asks the same question:
    // leaving unasked could lose the drawing, staying could trap the user.
    return yv::showBox(line1 + "\n" + line2, title, yv::box::YesNo | yv::box::IconQuestion) ==
                   yv::answer::Yes
               ? 1
               : 0;
  }
  yv::beginDialogBox(title.c_str(), w, kQuestionHeight);
  dlgIcon(row, nullptr, kProgramIcon, 12, 10, kIconSide, kIconSide);
  yv::dialogBoxLine(row, line1, 42, 12, w - 42, kLineHeight);
  yv::dialogBoxLine(row, line2, 42, 24, w - 42, kLineHeight);
  yv::dialogBoxButton(row, A::kLeaveMessage, 0, A::kLeaveId, 8, kQuestionButtonY, kButtonWidth,
                      kButtonHeight);
  yv::dialogBoxButton(row, A::kStayMessage, kDlgButtonDefault, A::kStayId, 58, kQuestionButtonY,
                      kButtonWidth, kButtonHeight);
  yv::dialogBoxButton(row, kDlgCancelMessage, 0, kDlgCancelId, 106, kQuestionButtonY, kButtonWidth,
                      kButtonHeight);
  dlgSetFocus(row, kDlgPushButton, A::kStayId);
  int id = 0;
  {
    RightClickBlock block;
    id = yv::endDialogBox(
        row, yv::waitDialogBox(row, {A::kLeaveId, A::kStayId, kDlgCancelId}, A::kStayId));
  }
  const int leave = id == A::kLeaveId ? 1 : 0;
  Record_Yes_No(leave);
  return leave;
}

bool Exit_Dialog() { return guiAskExit() == 1; }

void guiAboutBox() {
  if (yv::macroWord(yv::kMacroPlaying) != 0) return;
  const std::string title = programTitle();
  std::string format = message(A::kAboutCaption);
  std::string caption = format;
  if (std::size_t at = caption.find("%s"); at != std::string::npos) caption.replace(at, 2, title);
  const int w = std::max(kAboutWidth, width(caption) + kAboutMargin);
  yv::beginDialogBox(caption.c_str(), w, kAboutHeight);
  const int row =
      dlgCreate(caption.c_str(), kDlgCentred, kDlgCentred, w, kAboutHeight, nullptr, nullptr);
  if (row < 0) return;
  dlgIcon(row, nullptr, kProgramIcon, 10, 8, kIconSide, kIconSide);
  dlgLabel(row, title.c_str(), 1, 0, 44, 8, w - 50, kLineHeight);
  const std::string& version = yv::programVersionText();
  dlgLabel(row, version.c_str(), 1, 0, 44, 18, w - 50, kLineHeight);
  yv::dialogBoxButton(row, kDlgOkMessage, kDlgButtonDefault, kDlgOkId, (w - kAboutButtonWidth) / 2,
                      kAboutButtonY, kAboutButtonWidth, kAboutButtonHeight);
  dlgSetFocus(row, kDlgPushButton, kDlgOkId);
  yv::endDialogBox(row, yv::waitDialogBox(row, {kDlgOkId, kDlgCancelId}, kDlgOkId));
}

void guiChoiceDialog(int text, int title, int b1, int b2, int b3, int b4, int& result) {
  const int given[4] = {b1, b2, b3, b4};
  int count = 0;
  while (count < 4 && given[count] != 0) ++count;
  result = 1;
  if (count == 0) return;  // no button to answer with
  int focused = 0;
  for (int k = 0; k < count; ++k) {
    if (given[k] < 0) {
      focused = k;
      break;
    }
  }
  const std::string caption = message(title), line = message(text);
  const int w = std::max({count * kChoiceButtonStep + kChoiceExtra, width(line) + kQuestionMargin,
                          width(caption) + kTitleMargin});
  yv::beginDialogBox(caption.c_str(), w, kQuestionHeight);
  const int row =
      dlgCreate(caption.c_str(), kDlgCentred, kDlgCentred, w, kQuestionHeight, nullptr, nullptr);
  if (row < 0) return;
  dlgIcon(row, nullptr, kProgramIcon, 12, 10, kIconSide, kIconSide);
  yv::dialogBoxLine(row, line, 42, 12, w - 42, kLineHeight);
  // The buttons stand about the centre, 48 units apart.
  const int c = w / 2;
  const int first = c - 20 - (count - 1) * kChoiceButtonStep / 2;
  std::vector<int> ids;
  for (int k = 0; k < count; ++k) {
    const int id = A::kFirstChoiceId + k;
    ids.push_back(id);
    const int x = first + k * kChoiceButtonStep;
    yv::dialogBoxButton(row, std::abs(given[k]), k == focused ? kDlgButtonDefault : 0, id, x,
                        kQuestionButtonY, kButtonWidth, kButtonHeight);
  }
  dlgSetFocus(row, kDlgPushButton, A::kFirstChoiceId + focused);
  const int focusId = A::kFirstChoiceId + focused;
  int id = 0;
  {
    RightClickBlock block;
    // Only a button ends it (Escape does not); a box whose window went away
    // or a quit of the program ends it as the focused button.
    const int ended = yv::waitDialogBox(row, ids, focusId, false);
    id = yv::endDialogBox(row, ended == kDlgCancelId ? focusId : ended);
  }
  result = id - A::kFirstChoiceId + 1;
}

std::string yv::markToAtSigns(const std::string& text) {
  std::string out;
  for (char ch : text) {
    if (ch == A::kEngineMark)
      out += "@@";
    else
      out += ch;
  }
  return out;
}

std::string yv::atSignsToMark(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '@' && i + 1 < text.size() && text[i + 1] == '@') {
      out += A::kEngineMark;
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

namespace {
// The text editor; returns the button that ended it (the cancel id when the
// dialog could not come up). result is the edited text on OK, else text.
int editText(const std::string& text, std::string& result, int title) {
  const std::string caption = message(title);
  const std::string shown = yv::markToAtSigns(text);
  yv::beginDialogBox(caption.c_str(), kEditWidth, kEditHeight);
  result = text;
  const int row = dlgCreate(caption.c_str(), kDlgCentred, kDlgCentred, kEditWidth, kEditHeight,
                            nullptr, nullptr);
  if (row < 0) return kDlgCancelId;
  dlgEditBox(row, shown.c_str(), 1, A::kTextEditId, 12, 10, 274, 12);
  const std::string hint = message(A::kEditHint);
  dlgLabel(row, hint.c_str(), 2, 0, 12, 25, 274, kLineHeight);
  yv::dialogBoxButton(row, kDlgOkMessage, kDlgButtonDefault, kDlgOkId, 104, 48, kButtonWidth,
                      kButtonHeight);
  yv::dialogBoxButton(row, kDlgCancelMessage, 0, kDlgCancelId, 154, 48, kButtonWidth,
                      kButtonHeight);
  dlgSetFocus(row, kDlgEdit, A::kTextEditId);
  const int id = yv::waitDialogBox(row, {kDlgOkId, kDlgCancelId}, kDlgOkId);
  if (id == kDlgOkId) {
    std::vector<char> typed(A::kEditChars + 1, '\0');
    dlgGetText(row, A::kTextEditId, typed.data(), A::kEditChars);
    result = yv::atSignsToMark(std::string(typed.data(), strnlen(typed.data(), A::kEditChars)));
  }
  yv::endDialogBox(row, id);
  return id;
}
}  // namespace

void yvEditTextDialog(const std::string& text, std::string& result, int& length, int& title) {
  editText(text, result, title);
  length = static_cast<int>(result.size());
}

void dlgEditText(const char* text, char* result, int& status, int dialogNumber) {
  std::string given = text != nullptr ? std::string(text, strnlen(text, A::kEditChars)) : "";
  // The engine's field is blank-padded: the edit starts at the end of the text.
  while (!given.empty() && given.back() == ' ') given.pop_back();
  std::string edited;
  status = editText(given, edited, dialogNumber) == kDlgOkId ? 0 : 1;
  if (result == nullptr) return;
  const std::size_t n = std::min(edited.size(), static_cast<std::size_t>(A::kEditChars));
  std::memcpy(result, edited.data(), n);
  result[n] = '\0';
}

void yvStartDumpErrors() { g_dumpErrors = 1; }

int& yv::dumpErrorWord() { return g_dumpErrors; }

int yvTakeDumpErrors() {
  const int word = g_dumpErrors;
  g_dumpErrors = 0;
  return word;
}
