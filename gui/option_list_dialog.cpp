// The option-list dialog: layout rules, the button and list forms, replay
// and recording of the answer.
#include "gui/option_list_dialog.h"

#include <algorithm>
#include <cstdlib>

#include "base/engine_reset.h"
#include "console/macro_state.h"
#include "console/window_macro_services.h"
#include "gui/dlg_table.h"
#include "gui/dlg_values.h"
#include "gui/dlg_widgets.h"
#include "gui/message_boxes.h"

namespace {

namespace O = yv::option_list;

// Column limits and the list threshold before the options are examined.
constexpr int kManyColumns = 4, kMediumColumns = 3, kListThreshold = 60;
// Options longer than these many characters narrow the columns.
constexpr int kLongOption = 42, kMediumOption = 30;
constexpr int kLongColumns = 2, kLongListThreshold = 48, kMediumLimitColumns = 3;
// Option counts below which one, two columns are enough.
constexpr int kOneColumnBelow = 16, kTwoColumnsUpTo = 30, kMediumUpTo = 45;

constexpr int kMargin = 6;
constexpr int kRowHeight = 12;
constexpr int kButtonExtra = 12;
constexpr int kNarrowWidth = 100, kLeastWidth = 112;
constexpr int kFrameHeight = 32;
constexpr int kEntryHeight = 10, kTallListFrom = 26, kTallList = 120;
constexpr int kListExtra = 16;
constexpr int kButtonWidth = 40, kButtonHeight = 14;
constexpr int kButtonsFromBottom = 20;

struct Memory {
  int title = 0;
  int entry = 0;  // 1-based, 0 none
};
Memory g_memory;

std::string optionText(int number) {
  std::string t = dlgMsgText(number);
  if (t.size() > static_cast<std::size_t>(O::kMaxOptionChars)) t.resize(O::kMaxOptionChars);
  return t;
}

bool blank(const std::string& t) { return t.find_first_not_of(' ') == std::string::npos; }

std::string titleText(int title) {
  if (title == 0) return "<< >>";
  std::string t = dlgMsgText(std::abs(title));
  const auto first = t.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : t.substr(first);
}

}  // namespace

yv::Option_List_Layout yv::optionListLayout(const std::vector<std::string>& options, int widest) {
  int many = kManyColumns, medium = kMediumColumns, threshold = kListThreshold;
  for (const std::string& o : options) {
    const std::size_t n =
        o.find_last_not_of(' ') == std::string::npos ? 0 : o.find_last_not_of(' ') + 1;
    if (n > static_cast<std::size_t>(kLongOption)) {
      many = medium = kLongColumns;
      threshold = kLongListThreshold;
    } else if (n > static_cast<std::size_t>(kMediumOption)) {
      many = medium = kMediumLimitColumns;
    }
  }
  Option_List_Layout l;
  const int count = static_cast<int>(options.size());
  if (count > threshold) {
    l.list = true;
    l.width = std::max(widest + kListExtra, kLeastWidth);
    l.listHeight = count >= kTallListFrom ? kTallList : count * kEntryHeight;
    l.height = l.listHeight + kFrameHeight;
    return l;
  }
  l.columns = count < kOneColumnBelow    ? 1
              : count <= kTwoColumnsUpTo ? 2
              : count <= kMediumUpTo     ? medium
                                         : many;
  l.rows = count == 0 ? 0 : (count + l.columns - 1) / l.columns;
  l.buttonWidth = widest + kButtonExtra;
  l.width = l.columns * l.buttonWidth + kButtonExtra;
  if (l.width < kNarrowWidth) l.width = kLeastWidth;
  l.height = l.rows * kRowHeight + kFrameHeight;
  const int left = l.columns == 1 ? (l.width - l.buttonWidth) / 2 : kMargin;
  for (int i = 0; i < count; ++i) {
    l.x.push_back(left + (i / l.rows) * l.buttonWidth);
    l.y.push_back(kMargin + (i % l.rows) * kRowHeight);
  }
  return l;
}

void yv::resetOptionListMemory() { g_memory = Memory{}; }
YV_ENGINE_RESET_HOOK(yv::resetOptionListMemory);

void yvOptionList(int& chosen, int first, int count, int& status, int title) {
  chosen = 0;
  status = O::kNothing;
  if (yv::macroWord(yv::kMacroPlaying) != 0) {
    int code = -1, kind = O::kNothing;  // the code stays -1 when the macro ended
    Read_Button_Answer(code, kind);
    if (code >= 0 && code <= count) {
      chosen = code;
      status = kind;
    }
    return;
  }
  yv::showOptionList(chosen, first, count, status, title);
  Record_Button_Answer(chosen, status);
}

bool yv::optionListDialogUp() { return dlgTable.up != 0; }

namespace {

// The dialog over the option texts; closeMessage captions the close button
// of the button form.
void showOptions(int& chosen, const std::vector<std::string>& options, int closeMessage,
                 int& status, int title) {
  chosen = 0;
  status = O::kNothing;
  const int count = static_cast<int>(options.size());
  if (title != g_memory.title) g_memory.entry = 0;
  g_memory.title = title;
  int widest = 0;
  for (const std::string& o : options)
    widest = std::max(widest, dlgTextWidth(kDlgBoldSet, o.c_str()));
  const yv::Option_List_Layout l = yv::optionListLayout(options, widest);
  const std::string caption = titleText(title);
  if (dlgTable.up == 0) {
    yv::dialogCannotBeShown(caption);
    return;
  }
  yv::beginDialogBox(caption.c_str(), l.width, l.height);
  const int row =
      dlgCreate(caption.c_str(), kDlgCentred, kDlgCentred, l.width, l.height, nullptr, nullptr);
  if (row < 0) return;
  if (l.list) {
    dlgListBox(row, 0, O::kListId, kMargin, kMargin, l.width - 2 * kMargin, l.listHeight);
    for (const std::string& o : options) dlgListAdd(row, O::kListId, o.c_str(), 0);
    const int c = l.width / 2, bottom = l.height - kButtonsFromBottom;
    yv::dialogBoxButton(row, kDlgOkMessage, 0, kDlgOkId, c - 50, bottom, kButtonWidth,
                        kButtonHeight);
    yv::dialogBoxButton(row, kDlgCancelMessage, 0, kDlgCancelId, c + 10, bottom, kButtonWidth,
                        kButtonHeight);
    if (g_memory.entry >= 1 && g_memory.entry <= count)
      dlgListSelect(row, O::kListId, g_memory.entry - 1);
    dlgSetFocus(row, kDlgList, O::kListId);
    for (;;) {
      const int id = yv::waitDialogBox(row, {O::kListId, kDlgOkId, kDlgCancelId}, kDlgCancelId);
      if (id != O::kListId) break;
      const int picked = dlgListSelection(row, O::kListId);
      if (picked >= 0 && picked < count) {
        chosen = picked + 1;
        status = O::kChosen;
        g_memory.entry = chosen;
        break;
      }
    }
    yv::endDialogBox(row, chosen != 0 ? O::kListId : kDlgCancelId);
    return;
  }
  std::vector<int> ids;
  for (int i = 0; i < count; ++i) {
    const std::string& o = options[static_cast<std::size_t>(i)];
    if (blank(o)) continue;
    ids.push_back(i + 1);
    yv::dialogBoxTextButton(row, o, 0, i + 1, l.x[static_cast<std::size_t>(i)],
                            l.y[static_cast<std::size_t>(i)], l.buttonWidth, kRowHeight);
  }
  ids.push_back(kDlgOkId);
  yv::dialogBoxButton(row, closeMessage, kDlgButtonDefault, kDlgOkId, l.width / 2 - 20,
                      l.height - kButtonsFromBottom, kButtonWidth, kButtonHeight);
  dlgSetFocus(row, kDlgPushButton, kDlgOkId);
  const int id = yv::endDialogBox(row, yv::waitDialogBox(row, ids, kDlgOkId));
  if (id >= 1 && id <= count) {
    chosen = id;
    status = O::kChosen;
  }
}

}  // namespace

void yv::showOptionList(int& chosen, int first, int count, int& status, int title) {
  std::vector<std::string> options;
  for (int i = 0; i < std::max(count, 0); ++i) options.push_back(optionText(std::abs(first) + i));
  showOptions(chosen, options, first < 0 ? O::kCloseMessage : kDlgCancelMessage, status, title);
}

void yv::showOptionTexts(int& chosen, std::span<const std::string> texts, int& status, int title) {
  std::vector<std::string> options;
  for (const std::string& t : texts) {
    std::string o = t.substr(0, std::min<std::size_t>(t.size(), O::kMaxOptionChars));
    while (!o.empty() && o.back() == ' ') o.pop_back();
    options.push_back(o.empty() ? std::string(" ") : o);
  }
  showOptions(chosen, options, kDlgCancelMessage, status, title);
}
