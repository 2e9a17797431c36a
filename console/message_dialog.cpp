// The message dialog: the lines the message window collected, with an edit
// field for a typed answer (the keyboard dialog of the typed prompts) or as
// the wait for a key, and the answer buttons the prompt asked for.
#include <algorithm>
#include <vector>

#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "console/dialog_forms.h"
#include "console/prompt_form.h"
#include "console/prompt_line.h"
#include "console/text_utils.h"
#include "gui/dlg_table.h"
#include "gui/dlg_values.h"
#include "gui/dlg_widgets.h"
#include "gui/file_dialogs.h"
#include "gui/toolkit_icons.h"
#include "links/slideshow_state.h"

YV_ENGINE_RECORD(MessageDialogState, Message_Dialog_State);

namespace {

namespace F = yv::prompt_form;

MessageDialogState& dialog() { return Message_Dialog_State; }

std::vector<std::string>& shownLines() {
  static std::vector<std::string> lines;
  return lines;
}
void forgetShownLines() { shownLines().clear(); }
YV_ENGINE_RESET_HOOK(forgetShownLines);

constexpr int kEditId = 10;
constexpr int kListId = 3;
constexpr int kTypedTitle = 2591, kKeyTitle = 2167, kPlainTitle = 2776;
// The extra buttons and their results.
struct Extra_Button {
  int message, id, result;
};
constexpr Extra_Button kExtraButtons[] = {
    {1633, 1005, 18}, {2141, 1006, 19}, {2142, 1007, 20}, {2311, 1008, 21}};
constexpr int kFourthExtraFrom = 10;  // an extra-buttons flag above this adds 1008
// Captions of the second button: mode 1, mode 12, the others.
constexpr int kListCaption = 2593, kBrowseCaption = 2595, kHelpCaption = 2594;
constexpr int kListLinesFrom = 30;  // more lines than this go into a list box
constexpr int kAnswerChars = 512;
constexpr int kNulSearch = 80;

// The answer buttons of the message dialog's modes.
std::vector<F::Button> answerButtons(int mode, bool standard) {
  const MessageDialogState& d = dialog();
  std::vector<F::Button> b;
  b.push_back({F::kOkMessage, F::kOk, true});
  if (standard) {
    if (d.extraButtons != 0) return b;  // the extra buttons stand on the right
  } else if (mode == 11) {
    b.push_back({kHelpCaption, F::kSecond, false});
    b.push_back({kListCaption, F::kThird, false});
  } else {
    const int caption = mode == 1 ? kListCaption : mode == 12 ? kBrowseCaption : kHelpCaption;
    b.push_back({caption, F::kSecond, false});
  }
  if (d.noCancel == 0) b.push_back({F::kCancelMessage, F::kCancel, false});
  return b;
}

// The extra buttons from the right edge leftwards.
void extraButtons(int row, int width, int y) {
  const int shown = dialog().extraButtons > kFourthExtraFrom ? 4 : 3;
  int x = width - 6 - F::kButtonWidth;
  for (int i = 0; i < shown; ++i) {
    dlgPushButtonMsg(row, kExtraButtons[i].message, 0, kExtraButtons[i].id, x, y, F::kButtonWidth,
                     F::kButtonHeight);
    x -= F::kButtonWidth + 4;
  }
}

int extraResult(int id) {
  for (const Extra_Button& e : kExtraButtons)
    if (e.id == id) return e.result;
  return 0;
}

// The answer picked in the system file dialog in place of a typed one.
bool browseAnswer(std::string& answer) {
  std::string name;
  if (!gxChooseOpenFile(name, "All Files|*.*|", "")) return false;
  yv::assignPadded(answer, name);
  return true;
}

}  // namespace

void Set_Message_Dialog_Input(int mode) { dialog().inputMode = mode; }

void Reset_Message_Dialog_Modes() {
  dialog().inputMode = 0;
  dialog().buttonMode = 0;
}

void Reset_Message_Dialog() {
  Reset_Message_Dialog_Modes();
  std::fill(dialog().answer.begin(), dialog().answer.end(), ' ');
  std::fill_n(dialog().title.begin(), 80, ' ');
}

void Set_Message_Dialog_Buttons(int mode) { dialog().buttonMode = mode; }

void Add_Answer_Text(std::string_view text, int length, char key) {
  std::fill(dialog().answer.begin(), dialog().answer.end(), ' ');
  const std::size_t n = std::min(text.size(), static_cast<std::size_t>(std::max(length, 0)));
  std::copy_n(text.begin(), std::min(n, dialog().answer.size()), dialog().answer.begin());
  if (key == '^') ++dialog().buttonMode;
}

void Set_Bold_Dialog_Font(int flag) {
  dialog().bold = flag;
  dlgSetFontMode(flag);
}

void Set_No_Cancel(int flag) { dialog().noCancel = flag; }

void Set_Extra_Buttons(int flag) {
  dialog().extraButtons = flag;
  dialog().noCancel = flag;
}

void Message_Dialog(int& answered, int& result, std::string& answer) {
  MessageDialogState& d = dialog();
  answered = 0;
  result = 1;
  if (answer.size() < kAnswerChars) answer.resize(kAnswerChars, ' ');
  const int lines = Message_Window_State.count;
  const bool typed = d.inputMode == 1;
  // Nothing to show and nothing to ask: no dialog. A slide show goes on.
  if (lines == 0 && !typed) return;
  if (Slideshow_Player_Active() != 0) return;
  shownLines().clear();
  for (int i = 1; i <= lines; ++i) shownLines().push_back(yv::messageWindowLine(i));

  const int mode = d.buttonMode;
  const bool bold = d.bold != 0;
  const bool standard = mode <= 0;

  // Width: the mode's least width, widened to the widest line.
  int w = mode == 11 ? 190 : standard ? (d.wideAnswer != 0 ? 298 : 98) : 144;
  for (const std::string& l : shownLines()) w = std::max(w, F::textWidth(l, bold));
  w += 39;
  if (d.extraButtons != 0) w = std::max(w, 276);
  // Height: a list box for many lines of a plain dialog, else a label each.
  const bool listed = lines > kListLinesFrom && !typed && standard;
  int h = (listed ? kListLinesFrom : lines) * F::kLineStep + 30;
  if (typed) h += F::kLineStep + 12;
  h += 4;

  const int titleMessage = typed ? kTypedTitle : d.inputMode == -1 ? kKeyTitle : kPlainTitle;
  if (bold) dlgSetFontMode(1);
  const int x = d.inputMode == -1 ? kDlgFarEdge : kDlgCentred;
  const int y = d.inputMode == -1 ? kDlgEdgeGap : kDlgCentred;
  const int row = F::open(dlgMsgText(titleMessage), x, y, w, h);
  if (bold) dlgSetFontMode(0);
  if (row < 0) {
    result = 4;
    d.bold = 0;
    return;
  }
  if (listed) {
    dlgListBox(row, 0, kListId, 6, 6, w - 12, h - 28);
    for (const std::string& l : shownLines()) dlgListAdd(row, kListId, l.c_str(), 0);
  } else {
    dlgIcon(row, nullptr, kProgramIcon, 6, 6, 18, 20);
    for (int i = 0; i < lines; ++i)
      dlgLabel(row, shownLines()[static_cast<std::size_t>(i)].c_str(), 1, 0, 33,
               7 + i * F::kLineStep, w - 30, 8);
  }
  if (typed) {
    const std::string proposed(yv::trimmedRight(answer.substr(0, kAnswerChars)));
    int fieldWidth = d.wideAnswer != 0 ? w - 24 : 66;
    const int textW = F::textWidth(proposed, bold);
    if (textW > fieldWidth) fieldWidth = std::min(textW + 4, w - 12);
    const int fieldY = 7 + lines * F::kLineStep + 4;
    dlgEditBox(row, proposed.c_str(), 1, kEditId, (w - fieldWidth) / 2, fieldY, fieldWidth, 12);
  }
  const int buttonY = h - F::kButtonsFromBottom;
  const std::vector<F::Button> buttons = answerButtons(mode, standard);
  if (standard && d.extraButtons != 0) {
    dlgPushButtonMsg(row, F::kOkMessage, kDlgButtonDefault, F::kOk, 6, buttonY, F::kButtonWidth,
                     F::kButtonHeight);
    extraButtons(row, w, buttonY);
  } else {
    const bool cancelShown = d.noCancel == 0;
    F::buttonRow(row, buttons, w, buttonY, cancelShown ? 0 : F::kNoCancelShift);
  }
  if (typed) {
    dlgSetFocus(row, kDlgEdit, kEditId);
    dlgSelectText(row, kEditId, 0, -1);
  } else {
    dlgSetFocus(row, kDlgPushButton, F::kOk);
    dlgMoveCursorTo(row, kDlgPushButton, F::kOk, 0, 0);
  }
  F::forgetSetUpEvents(row);
  dlgShow(row, 1);
  ++d.shown;

  bool typedAnswer = false;
  for (bool done = false; !done;) {
    const int id = F::wait(row);
    switch (id) {
      case kEditId:
        if (typed) {
          yv::assignPadded(answer, F::editText(row, kEditId, kAnswerChars));
          answered = 1;
          typedAnswer = true;
        }
        break;
      case F::kOk:
        result = 1;
        done = true;
        break;
      case F::kCancel:
        result = 4;
        answered = 0;
        done = true;
        break;
      case F::kSecond:
        if (mode == 12) {
          dlgShow(row, 0);
          if (browseAnswer(answer)) {
            result = 1;
            answered = 1;
            typedAnswer = false;
            done = true;
          } else {
            dlgShow(row, 1);
          }
          break;
        }
        result = 2;
        yv::assignPadded(answer, mode == 1 ? "^" : "?");
        answered = 1;
        typedAnswer = false;
        done = true;
        break;
      case F::kThird:
        result = 2;
        yv::assignPadded(answer, "^");
        answered = 1;
        typedAnswer = false;
        done = true;
        break;
      default:
        if (const int r = extraResult(id); r != 0) {
          result = r;
          answered = 0;
          done = true;
        }
        break;
    }
  }
  F::close(row);
  d.bold = 0;
  // A typed answer ends where its text ends; the rest stays blank.
  if (answered == 1 && typedAnswer) {
    const std::size_t nul = answer.find('\0');
    if (nul != std::string::npos && nul < kNulSearch)
      std::fill(answer.begin() + static_cast<std::ptrdiff_t>(nul), answer.end(), ' ');
    return;
  }
  if (d.buttonMode == 11) d.buttonMode = 10;
}

const std::vector<std::string>& yv::lastDialogLines() { return shownLines(); }
