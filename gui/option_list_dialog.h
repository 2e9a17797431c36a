#pragma once
// The option-list dialog through which the engine lets the user pick one of
// a list of options (catalogue messages): a dialog of buttons in columns, or
// a list when the options are too many for buttons. A replayed recording
// answers instead of the user; a recorded macro keeps the answer.
#include <span>
#include <string>
#include <vector>

namespace yv::option_list {
inline constexpr int kListId = 1;
inline constexpr int kCloseMessage = 1539;  // the close button of a negative first number
inline constexpr int kMaxOptionChars = 80;
inline constexpr int kChosen = 1;
inline constexpr int kNothing = 4;
}  // namespace yv::option_list

// chosen: the option's number (1-based, 0 none); status 1 chosen, 4 closed.
// Options are messages |first| .. |first| + count - 1; title message 0 shows
// "<< >>".
void yvOptionList(int& chosen, int first, int count, int& status, int title);

namespace yv {
// Where the dialog puts its parts, in base units.
struct Option_List_Layout {
  bool list = false;  // a list box instead of buttons
  int width = 0, height = 0;
  int columns = 0, rows = 0, buttonWidth = 0;
  int listHeight = 0;
  // Upper-left corner of option i's button (button dialogs).
  std::vector<int> x, y;
};
// The layout for these option texts, the widest of them `widest` base units.
Option_List_Layout optionListLayout(const std::vector<std::string>& options, int widest);
// Forgets the remembered title and entry.
void resetOptionListMemory();
// The dialog alone, for callers that replay and record the answer
// themselves; the arguments as yvOptionList's.
void showOptionList(int& chosen, int first, int count, int& status, int title);
// The same over option texts the caller made (trailing blanks dropped, 80
// characters at most); a blank text gets no button.
void showOptionTexts(int& chosen, std::span<const std::string> texts, int& status, int title);
// True while the dialog layer is up to show the dialog.
bool optionListDialogUp();
}  // namespace yv
