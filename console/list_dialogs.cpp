// The list dialog of Select_From_List and the name-list dialog of
// Choose_Name_From_List: a playing macro answers first, then the user in
// the dialog's window; the answer is recorded while recording.
#include <algorithm>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "console/dialog_forms.h"
#include "console/macro_state.h"
#include "console/messages.h"
#include "console/option_lists.h"
#include "console/output_areas.h"
#include "console/prompt_form.h"
#include "console/prompt_line.h"
#include "console/text_utils.h"
#include "graphics/pen_state.h"
#include "gui/dlg_table.h"
#include "gui/dlg_values.h"
#include "gui/dlg_widgets.h"

namespace {

namespace F = yv::prompt_form;

constexpr int kBlankChosen = 130;
constexpr int kOutsideList = 198;
constexpr int kListId = 3;
constexpr int kPreviewLabel = 2590, kEntriesLabel = 2557;
constexpr int kPreviewOption1 = 705, kPreviewOption2 = 706;
constexpr int kCancelKind = 4;
constexpr int kListDoubleClick = 2;  // the list box's notification of a double click

MessageDialogState& dialog() { return Message_Dialog_State; }

// The ask-at-playback box, while the recorder is open.
void askBox(int row, int x, int y) {
  if (F::recorderOpen())
    dlgCheckBoxMsg(row, F::kAskAtPlaybackMessage, F::kAskAtPlayback, x, y, 100, 10);
}

// OK and Cancel, or OK alone with the no-cancel flag, on the bottom edge.
void okCancel(int row, int width, int height) {
  std::vector<F::Button> b = {{F::kOkMessage, F::kOk, true}};
  const bool cancelShown = dialog().noCancel == 0;
  if (cancelShown) b.push_back({F::kCancelMessage, F::kCancel, false});
  F::buttonRow(row, b, width, height - F::kButtonsFromBottom, cancelShown ? 0 : F::kNoCancelShift);
}

// The option panel layout a later screen list of these names uses.
void setScreenListLayout(int widest, int lastNonBlank, int title, int preview, int count) {
  const int columns = widest < 19 ? 4 : 2;
  const int n = std::min(lastNonBlank + (preview == 0 ? 5 : 0), count);
  int covered;
  if (title == 870)
    covered = count;
  else if (title >= 871 && title <= 873)
    covered = (n + 19) / 20 * 20;
  else
    covered = (n + columns - 1) / columns * columns;
  covered = std::min(covered, count);
  Option_Panel_State.columns = columns;
  Option_Panel_State.rows = (covered + columns - 1) / columns;
  Option_Panel_State.lastPickX = Option_Panel_State.lastPickY = -1;
}

// The list dialog itself: the chosen entry (0 cancelled) and the kind. The
// entry offered (from 1) is selected at first, so that OK alone takes it;
// without one the first entry is.
int runListDialog(std::span<std::string> names, int title, int preview, int count, int offered,
                  int& kind, int& widest, int& lastNonBlank) {
  int w = 198, h = title == 870 ? 299 : 287;
  int listW = 181, listH = title == 870 ? 259 : 255;
  if (count < 33) {
    w -= 50;
    listW -= 50;
  } else {
    listH += 3;
    h += 12;
  }
  if (F::recorderOpen()) h += 12;
  std::string titleText;
  List_Title_Text(title, titleText);
  const int row = F::open(std::string(yv::trimmedRight(titleText)), kDlgCentred, kDlgCentred, w, h);
  if (row < 0) return 0;
  dlgLabelMsg(row, preview != 0 ? kPreviewLabel : kEntriesLabel, 1, 0, 10, 6, listW, 8);
  dlgListBox(row, 0, kListId, 10, 18, listW, listH);
  const int shown = std::min(count, static_cast<int>(names.size()));
  widest = 8;
  lastNonBlank = 0;
  for (int i = 1; i <= shown; ++i) {
    const std::string name(yv::trimmedRight(names[static_cast<std::size_t>(i - 1)]));
    widest = std::max(widest, static_cast<int>(name.size()));
    if (!name.empty()) lastNonBlank = i;
    dlgListAdd(row, kListId, name.empty() ? " " : name.c_str(), 0);
  }
  if (title != 874) askBox(row, 10, h - 32);
  okCancel(row, w, h);
  const int first = offered >= 1 && offered <= shown ? offered : 1;
  dlgListSelect(row, kListId, first - 1);
  dlgSetFocus(row, kDlgList, kListId);
  F::forgetSetUpEvents(row);
  dlgShow(row, 1);
  int choice = shown >= 1 ? first : 0;
  bool ask = false;
  for (;;) {
    int value = 0, notification = 0;
    const int id = F::wait(row, value, notification);
    if (id == kListId) {
      const int picked = dlgListSelection(row, kListId);
      if (picked >= 0) choice = picked + 1;
      if (notification != kListDoubleClick) continue;
    } else if (id == F::kAskAtPlayback) {
      ask = !ask;
      continue;
    } else if (id == kPreviewOption1 || id == kPreviewOption2) {
      int& option = id == kPreviewOption1 ? dialog().previewOption1 : dialog().previewOption2;
      option = option != 0 ? 0 : 1;
      continue;
    } else if (id == F::kCancel) {
      choice = 0;
    } else if (id != F::kOk) {
      continue;
    }
    // A blank entry is refused where the names are drawings shown with their
    // preview; the dialog goes on.
    if (preview != 0 && choice >= 1 && choice <= shown &&
        yv::trimmedRight(names[static_cast<std::size_t>(choice - 1)]).empty()) {
      Prompt_Message(kOutsideList);
      continue;
    }
    break;
  }
  F::close(row);
  kind = 1;
  if (ask) {
    kind = yv::kMacroQuestionKind;
    if (F::recorderOpen()) yv::macroWord(yv::kMacroAskFileNames) = 1;
  }
  return choice;
}

// Items word by word: word w of item i at (w - 1) x count + i; "*" is blank.
std::string nameListItem(std::span<const std::string> items, int count, int words, int i) {
  std::string text;
  for (int w = 1; w <= words; ++w) {
    const std::size_t index = static_cast<std::size_t>((w - 1) * count + i - 1);
    if (index < items.size()) text += yv::fixedField(items[index], 8) + (w < words ? " " : "");
  }
  const std::string used(yv::trimmedRight(text));
  return used == "*" ? std::string() : used;
}

// The name-list dialog: the choice and its kind (4 when cancelled).
void runNameListDialog(int& choice, int& kind, int title, std::span<const std::string> items,
                       int count, int words) {
  std::vector<std::string> texts;
  int used = 0;
  for (int i = 1; i <= count; ++i) {
    texts.push_back(nameListItem(items, count, words, i));
    if (!texts.back().empty()) used = i;
  }
  const bool panelPlaced = Option_Panel_State.lastPickX >= 0;
  const int shown = panelPlaced ? count : used;
  int nonBlank = 0;
  int widestText = 0;
  for (int i = 0; i < shown; ++i) {
    if (texts[static_cast<std::size_t>(i)].empty()) continue;
    ++nonBlank;
    widestText = std::max(widestText, F::textWidth(texts[static_cast<std::size_t>(i)] + " "));
  }
  const std::string titleText = yv::messageUsed(std::abs(title));
  const int column = widestText + 15;
  const bool buttons = nonBlank < 33;
  const int columns = buttons ? (nonBlank < 10 ? 1 : 2) : 1;
  const int rows = buttons ? (nonBlank + columns - 1) / columns : 10;
  const int titleWidth = F::textWidth(titleText);
  int w = titleWidth > 112 ? titleWidth + 20 : 112;
  w = std::max(w, columns * column + 12) + 20;
  const int h = rows * 10 + 32;
  const int row = F::open(titleText, kDlgCentred, kDlgCentred, w, h);
  choice = 1;
  kind = 1;
  if (row < 0) {
    choice = title < 0 ? count + 2 : 0;
    kind = title < 0 ? kind : kCancelKind;
    return;
  }
  constexpr int kNameList = 555;
  if (buttons) {
    const int firstColumn = (nonBlank + 1) / 2;
    int k = 0;
    for (int i = 1; i <= shown; ++i) {
      const std::string& t = texts[static_cast<std::size_t>(i - 1)];
      if (t.empty()) continue;
      const int c = columns == 1 ? 0 : (k < firstColumn ? 0 : 1);
      const int r = columns == 1 ? k : (c == 0 ? k : k - firstColumn);
      const int centre = columns == 1 ? w / 2 : (c == 0 ? w / 4 : 3 * w / 4);
      dlgPushButton(row, t.c_str(), 0, i, centre - (column - 6) / 2, 6 + r * 10, column - 6, 10);
      ++k;
    }
    if (title < 0) {
      okCancel(row, w, h);
    } else if (dialog().noCancel == 0) {
      dlgPushButtonMsg(row, F::kCancelMessage, kDlgButtonDefault, F::kCancel,
                       (w - F::kButtonWidth) / 2, h - F::kButtonsFromBottom, F::kButtonWidth,
                       F::kButtonHeight);
      dlgSetFocus(row, kDlgPushButton, F::kCancel);
    }
  } else {
    dlgListBox(row, 0, kNameList, 6, 6, w - 12, rows * 10);
    for (int i = 1; i <= shown; ++i) {
      const std::string& t = texts[static_cast<std::size_t>(i - 1)];
      dlgListAdd(row, kNameList, t.empty() ? " " : t.c_str(), 0);
    }
    okCancel(row, w, h);
    dlgListSelect(row, kNameList, 0);
    dlgSetFocus(row, kDlgList, kNameList);
  }
  F::forgetSetUpEvents(row);
  dlgShow(row, 1);
  for (;;) {
    int value = 0, notification = 0;
    const int id = F::wait(row, value, notification);
    if (buttons && id >= 1 && id <= count) {
      choice = id;
      break;
    }
    if (!buttons && id == kNameList) {
      const int picked = dlgListSelection(row, kNameList);
      if (picked >= 0) choice = picked + 1;
      if (notification == kListDoubleClick) break;
      continue;
    }
    if (id == F::kOk) {
      if (buttons && title < 0) choice = count + 1;
      break;
    }
    if (id == F::kCancel) {
      if (title < 0) {
        choice = count + 2;
      } else {
        choice = 0;
        kind = kCancelKind;
      }
      break;
    }
  }
  F::close(row);
}

}  // namespace

void List_Dialog(int& choice, int& result, std::span<std::string> names, int title, int preview,
                 int count, int /*nameLength*/) {
  dialog().previewOption1 = 1;
  dialog().previewOption2 = 0;
  dialog().askAtPlayback = 0;
  Push_Macro_State();
  const int offered = choice;  // the caller's default entry
  int kind = 1;
  if (!yv::keyAnswerFromMacro(choice, result, kind)) {
    yv::macroWord(yv::kMacroPlaying) = 0;
    yv::macroWord(yv::kMacroRecording) = 0;
    int widest = 8, lastNonBlank = 0;
    const int chosen =
        runListDialog(names, title, preview, count, offered, kind, widest, lastNonBlank);
    setScreenListLayout(widest, lastNonBlank, title, preview, count);
    choice = result = chosen;
  }
  Pop_Macro_State();
  Write_Mex_Button(choice, result, kind, 0);
  Select_Output_Area(1);
}

void Name_List_Dialog(int& choice, int title, std::span<const std::string> items, int count,
                      int words, int /*mode*/, int& kind) {
  Push_Macro_State();
  int value = 0;
  if (!yv::keyAnswerFromMacro(choice, value, kind)) {
    yv::macroWord(yv::kMacroPlaying) = 0;
    yv::macroWord(yv::kMacroRecording) = 0;
    for (;;) {
      runNameListDialog(choice, kind, title, items, count, words);
      // A blank item is no answer: the dialog is shown again.
      if (title >= 0 && kind != kCancelKind && choice >= 1 && choice <= count &&
          nameListItem(items, count, words, choice).empty()) {
        Prompt_Message(kBlankChosen);
        continue;
      }
      break;
    }
  }
  Pop_Macro_State();
  Select_Output_Area(3);
  Write_Mex_Button(choice, 0, kind, 0);
  Select_Output_Area(1);
  Restore_Attributes();
}

void Name_List_From_Columns(int& choice, int title, std::span<const std::string> items, int count,
                            int words, int mode, int& kind) {
  std::vector<std::string> columns(static_cast<std::size_t>(count * words), std::string(8, ' '));
  for (int i = 1; i <= count; ++i) {
    for (int w = 1; w <= words; ++w) {
      const std::size_t from = static_cast<std::size_t>((i - 1) * words + w - 1);
      if (from < items.size())
        columns[static_cast<std::size_t>((w - 1) * count + i - 1)] = items[from];
    }
  }
  Name_List_Dialog(choice, title, columns, count, words, mode, kind);
}
