#pragma once
// The engine's data-driven option dialog: the caller hands over a list of
// items (a code, a prompt, a value, a text and a range each); the dialog is
// laid out from them in one or two columns, checks what is typed, writes the
// answers back and says which button or item ended it. An item that ends it
// leaves the dialog on screen, refreshed in place by the next call, until
// dlgCloseOptionDialogs. The open option dialogs are kept on a stack that
// the panel and measuring code hide and show again.
//
// Item code c: kind |c mod 100|, order key |c / 100|, an exit item when c
// is negative. Kinds: 1 check box, 2 whole number, 3 real number (with a "~"
// button that measures it in the drawing), 4 choice pair, 5 text, 6 push
// button, 7 list choice, 8 text box with a button; others are left out.
// Arrays hold one entry per item, item i (from 0) at [i]; ranges hold the
// pair low, high of item i at [2i], [2i + 1].
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace yv::option_dialog {
inline constexpr int kKinds = 8;
inline constexpr int kStackRows = 20;
inline constexpr int kMeasureFirstId = 201, kMeasureLastId = 299;
inline constexpr int kChangeMessage = 2666;
inline constexpr int kPromptChars = 72;
inline constexpr int kTitleOffset = 10000;
inline constexpr int kComboLineChars = 255;
// List choices hold at most this many entries whatever their range says.
inline constexpr int kMostListEntries = 1000;
// Result words.
inline constexpr int kOk = 0, kCancelled = -1;
}  // namespace yv::option_dialog

// result: 0 OK, -1 Cancel, i + 1 when item i ended the dialog. n below 1
// returns at once, result untouched. L is the length of one text slot; 0
// takes each slot's own length. spare is not used (callers pass 1).
void dlgOptionDialog(int title, int n, int* codes, const int* prompts, double* values,
                     std::string* texts, int spare, int L, const double* ranges, int& result);
// The catalogue text of message n, trimmed as the dialog's prompts are, in
// one buffer that the next call overwrites.
const char* dlgMessageText(int n);
void dlgPushOptionDialog(int row);
// The row removed; 0 when the stack was empty.
int dlgPopOptionDialog();
// 1 when option dialogs are open and neither hidden nor frozen.
int dlgOptionDialogsShown();
// flag non-zero shows, 0 hides every option dialog (bottom first), unless a
// measurement holds them frozen.
void dlgShowOptionDialogs(int flag);
// The window table's hook when the main window is destroyed: nothing to do;
// returns 0.
int dlgOptionDialogsMainWindowGone();

namespace yv {
struct Option_Dialog_Title {
  bool singleButton = false;
  bool closeOnChange = false;
  int message = 0;  // 0: the title "<< >>"
};
Option_Dialog_Title decodeOptionDialogTitle(int t);

struct Option_Item_Code {
  int kind = 0;
  int key = 0;
  bool exit = false;
};
Option_Item_Code decodeOptionItemCode(int c);

// The check box's state for its value and the first two characters of its
// text ("+-" and "-+" map the value; otherwise checked for a value of 1).
bool optionCheckBoxChecked(const std::string& text, double value);

// A message or prompt text as the dialog shows it: trailing blanks, carriage
// returns, NULs and character 243 gone, a trailing "^^" cut, 72 characters.
std::string optionDialogText(std::string text);

// Row height, gap below and width allowance of kinds 1 to 8 (index 0 unused).
struct Option_Kind_Metrics {
  int rowHeight, gap, allowance;
};
const std::array<Option_Kind_Metrics, yv::option_dialog::kKinds + 1>& optionKindMetrics();

// The layout of the shown items: kinds[i] 0 for an item left out.
struct Option_Dialog_Layout {
  int width = 0, height = 0;
  int contentHeight = 0;  // the taller column
  bool twoColumns = false;
  std::vector<int> order;  // the shown items in creation (tab) order
  std::vector<int> x, y;   // per item, base units of the dialog
};
// widths[k]: the width of kind k; tooTall tells whether a content height (base
// units) is taller than the screen allows for one column.
Option_Dialog_Layout layOutOptionDialog(
    int n, const std::vector<int>& kinds, const std::vector<int>& keys,
    const std::array<int, yv::option_dialog::kKinds + 1>& widths, int titleWidth,
    const std::function<bool(int)>& tooTall);
// The option dialog rows on the stack, bottom first.
std::vector<int> optionDialogStack();
// How often the window table has told the option dialogs that the main
// window is gone.
int optionDialogsMainWindowGoneCalls();
}  // namespace yv
