/*
 * Lets the user choose from lists shown in dialogs or in the option panel, and holds the sorting
 * and text helpers behind them. A pick comes back as a choice number and a kind, where 4 means
 * cancelled. A playing macro may answer before anything is shown, and answers given by the user
 * can be recorded. Screen_Menu_Pick and List_Panel_Pick save the macro words, turn playing off
 * while their panel is up and restore the words at the end. Option_Panel_State carries the title,
 * the grid and the last panel place from one call to the next.
 */
#include "console/option_lists.h"

#include <algorithm>
#include <array>
#include <functional>
#include <numeric>
#include <vector>

#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "base/pending.h"
#include "console/dialog_forms.h"
#include "console/macro_state.h"
#include "console/messages.h"
#include "console/output_areas.h"
#include "console/prompt_line.h"
#include "console/text_utils.h"
#include "console/prompt_form.h"
#include "bridge/panel_input.h"
#include "bridge/panels.h"
#include "console/macro_keys.h"
#include "graphics/device_output.h"
#include "graphics/panel_display.h"
#include "graphics/pen_state.h"
#include "gui/option_dialog.h"
#include "gui/option_list_dialog.h"
#include "symbols/symbol_file_names.h"

YV_ENGINE_RECORD(OptionPanelState, Option_Panel_State);

namespace {

constexpr int kWorkArraySize = 10000;
constexpr int kOutsideList = 198;
constexpr int kCancelKind = 4;

// Holds one integer beside each string given to Sort_Strings, which moves both together. Callers
// reach it through sortWorkArray, to fill it before a sort and read it afterwards.
std::array<int, kWorkArraySize>& workArray() {
  static std::array<int, kWorkArraySize> work{};
  return work;
}

void inputWait(int on) { yv::macroWord(yv::kMacroInputWait) = on; }

using Option_Dialog_Call = std::function<void(int& choice, int& kind)>;

// The option list itself: a playing macro answers first, then the user in
// the option-list dialog; the accepted answer is recorded.
void runOptionList(int& choice, int& kind, const Option_Dialog_Call& dialog) {
  int value = 0;
  if (!yv::keyAnswerFromMacro(choice, value, kind)) {
    // The drawing window leaves mouse moves alone while the list waits.
    const int was = List_Dialog_State.waiting;
    List_Dialog_State.waiting = 1;
    dialog(choice, kind);
    // The former value comes back rather than 0, so a list opened while another waits leaves the
    // outer one marked as waiting.
    List_Dialog_State.waiting = was;
  }
  // Reached for answers of the macro as well as of the user.
  Write_Mex_Button(choice, 0, kind, 0);
}

}  // namespace

// The option argument is ignored. The dialog works on a copy of the kinds, so the caller's stay as
// given, and a negative count copies none.
void Option_Dialog(int title, int count, const int* kinds, const int* flags, double* values,
                   std::string* texts, int /*option*/, const double* ranges, int& result) {
  inputWait(1);
  const int mode = Prompt_Line_State.lineMode;
  // The prompt line's own mode is kept in mode and put back after the dialog, whatever its result.
  Prompt_Line_State.lineMode = -1;
  Rubber_Band_Off();
  flushg();
  toolbox_hiding_mode(1);
  // The dialog may drop items whose prompt says nothing: it writes codes.
  std::vector<int> codes(kinds, kinds + std::max(count, 0));
  dlgOptionDialog(title, count, codes.data(), flags, values, texts, 1, 0, ranges, result);
  toolbox_hiding_mode(0);
  Prompt_Line_State.lineMode = mode;
  inputWait(0);
}

void Choose_Option(int& choice, int firstItem, int count, int& kind, int title) {
  const int wait = yv::macroWord(yv::kMacroInputWait);
  Choose_Option_Keep_Wait(choice, firstItem, count, kind, title);
  (void)wait;
  // Ends with the wait word at 0 whatever it was before; Choose_Option_Keep_Wait puts the former
  // value back instead.
  inputWait(0);
}

void Choose_Option_Keep_Wait(int& choice, int firstItem, int count, int& kind, int title) {
  const int wait = yv::macroWord(yv::kMacroInputWait);
  inputWait(1);
  Rubber_Band_Off();
  flushg();
  // Closes an option panel that is still up before the list dialog takes its place.
  Remove_Option_Panel(3);
  runOptionList(choice, kind,
                [&](int& c, int& k) { yv::showOptionList(c, firstItem, count, k, title); });
  inputWait(wait);
}

YV_ENGINE_RECORD(List_Dialog_State_Record, List_Dialog_State);

namespace yv {
// Unlike Choose_Option, this leaves an open option panel alone.
void chooseFromTexts(int& choice, std::span<const std::string> texts, int& kind, int title) {
  inputWait(1);
  Rubber_Band_Off();
  flushg();
  runOptionList(choice, kind, [&](int& c, int& k) { yv::showOptionTexts(c, texts, k, title); });
  inputWait(0);
}
}  // namespace yv

void Choose_Name_From_List(int& choice, std::span<const std::string> names, int count, int words,
                           int& kind, int title) {
  inputWait(1);
  Rubber_Band_Off();
  flushg();
  Remove_Option_Panel(3);
  Name_List_From_Columns(choice, title, names, count, words, -998, kind);
  // Two numbers just past the names have a meaning of their own: with 5 names, 7 turns into a
  // cancel and 9 into choice 0. Kinds above 2 are passed on untouched.
  if (kind <= 2) {
    if (choice == count + 2) kind = kCancelKind;
    if (choice == count + 4) choice = 0;
  }
  inputWait(0);
}

void Choose_From_List(int& choice, int& result, std::span<std::string> names, int title,
                      int preview, int count, int nameLength) {
  for (;;) {
    List_Dialog(choice, result, names, title, preview, count, nameLength);
    // A result above count is refused with a message and the list comes up again; 0 and negative
    // results end the loop too.
    if (result == 0 || result <= count) return;
    Prompt_Message(kOutsideList);
  }
}

void Select_From_List(int& choice, int& result, std::span<std::string> names, int title,
                      int preview, int listKind, int count, int nameLength) {
  // List kinds up to 1 offer at least 120 entries; the others ignore count and offer 30, or 32
  // with a preview. The last step keeps this within names: kind 0 with count 10 and 40 names goes
  // from 120 down to 40.
  int shown = count;
  if (listKind <= 1)
    shown = std::max(count, 120);
  else
    shown = preview == 0 ? 30 : 32;
  shown = std::min(shown, static_cast<int>(names.size()));
  Choose_From_List(choice, result, names, title, preview, shown, nameLength);
}

namespace {
constexpr int kUserAnswersKind = 5;
constexpr int kTypedNumberPick = 999;
constexpr int kTypedOptionResult = 9, kMacroRanResult = -19;
constexpr int kMacroSavedPlaying = 20, kMacroSavedRecording = 23;
constexpr int kRecordArea = 3;
constexpr int kTitleNameChars = 24, kTitleTailChars = 21;
constexpr int kDisplaySettingFirstMode = 5001, kDisplaySettingLastMode = 5999,
              kDisplaySettingRows = 8;

// A key answer of the playing macro for a pick: true when it settles the
// pick. A "?" answer (kind 5) hands the pick to the user; a macro file on
// unit 7 then goes on from the transcript unit with the flags it had before.
bool pickFromMacro(int& choice, int& kind) {
  // Goes round again after the change of unit, because the transcript may be playing too and hold
  // the answer. If it is not, or the macro has come to its end, the user picks.
  while (yv::macroWord(yv::kMacroPlaying) != 0) {
    int value = 0, flag = 0, end = 0;
    Read_Mex_Key(choice, value, kind, flag, end);
    if (end != 0) return false;
    if (kind != kUserAnswersKind) return true;
    // Only the macro file has something to fall back on; a "?" read from another unit goes
    // straight to the user.
    if (yv::macroWord(yv::kMacroUnit) != yv::kMacroFileUnit) return false;
    yv::macroWord(yv::kMacroUnit) = yv::kTranscriptUnit;
    yv::macroWord(yv::kMacroPlaying) = yv::macroWord(kMacroSavedPlaying);
    yv::macroWord(yv::kMacroRecording) = yv::macroWord(kMacroSavedRecording);
  }
  return false;
}

// The panel's pick as choice and kind; true when the user picked (or chose
// nothing), false when a typed number was asked for and the panel is shown
// again. A typed option number (result 9) is the pick.
bool settlePick(int& pick) {
  if (pick != kTypedNumberPick) return true;
  int result = yv::macro_keys::kPoll, done = 0;
  Run_Macro_Key(result, done);
  if (result == kTypedOptionResult) {
    pick = Option_Panel_State.typedOption;
    return true;
  }
  // A macro that ran ends the pick as if nothing was chosen: pickToChoice turns 0 into a cancel.
  if (result == kMacroRanResult) {
    pick = 0;
    return true;
  }
  return false;
}

// The sign of the pick becomes the kind: 5 gives choice 5 with kind 1, -5 gives choice 5 with kind
// 2, and 0 gives choice 0 with kind 4.
void pickToChoice(int pick, int& choice, int& kind) {
  choice = std::abs(pick);
  kind = pick == 0 ? kCancelKind : pick < 0 ? 2 : 1;
}

void recordPick(int choice, int kind) {
  if (!yv::macroRecordingOn()) return;
  // This area stays selected on return, so both callers select area 1 again afterwards.
  Select_Output_Area(kRecordArea);
  Write_Mex_Button(choice, Option_Panel_State.valueWord, kind, Option_Panel_State.flagWord);
}

// rows x columns cells of `width` characters from the text, blank where
// the text is shorter: the panel reads exactly that many.
std::string cellTexts(const std::string& text, int rows, int columns, int width) {
  std::string cells = text;
  // Without the lower bound of 0 a negative product would become a huge unsigned size. Text beyond
  // the grid is cut off.
  cells.resize(static_cast<std::size_t>(std::max(rows * columns * width, 0)), ' ');
  return cells;
}

}  // namespace

void Screen_Menu_Pick(int& choice, int& kind, int panelMode, int title) {
  OptionPanelState& panel = Option_Panel_State;
  // The title is lent to the panel state for this call only and put back at the end.
  const int keptTitle = panel.listTitle;
  panel.listTitle = title;
  toolbox_hiding_mode(1);
  inputWait(1);
  Cursor_Refresh_Hook();
  // Saved before pickFromMacro, which may move the words over to the transcript. Restoring them at
  // the end limits that change, and the stop of playing below, to this one pick.
  const int playing = yv::macroWord(yv::kMacroPlaying);
  const int recording = yv::macroWord(yv::kMacroRecording);
  const int unit = yv::macroWord(yv::kMacroUnit);
  if (!pickFromMacro(choice, kind)) {
    yv::macroWord(yv::kMacroPlaying) = 0;
    // -1 means that there is no last place, so a later List_Panel_Pick starts from the place of
    // its mode.
    panel.lastPickX = panel.lastPickY = -1;
    const std::string heading = yv::listTitleText(panel.listTitle);
    const std::string items =
        cellTexts(yv::screenMenuItems(), panel.rows, panel.columns, panel.itemWidth);
    int pick = 0;
    do {
      // Only modes 5001 to 5999 with exactly 8 rows raise the drawing flag. It is lowered again
      // before settlePick, so a macro key run there does not find it set by this panel.
      const bool setting = panelMode >= kDisplaySettingFirstMode &&
                           panelMode <= kDisplaySettingLastMode &&
                           panel.rows == kDisplaySettingRows;
      if (setting) Panel_Drawing_Flag = 1;
      // Copies made anew for each showing, so the stored place of the panel cannot be changed
      // through them.
      int x = panel.x, y = panel.y;
      Show_Option_Panel(panel.panel, panel.rows, panel.columns, items.c_str(), panel.itemWidth, x,
                        y, pick, heading.c_str(), 0, 0, 1, panel.cellWidth, panel.cellHeight,
                        panelMode);
      if (setting) Panel_Drawing_Flag = 0;
    } while (!settlePick(pick));
    pickToChoice(pick, choice, kind);
    recordPick(choice, kind);
    Select_Output_Area(1);
  }
  yv::macroWord(yv::kMacroPlaying) = playing;
  yv::macroWord(yv::kMacroRecording) = recording;
  yv::macroWord(yv::kMacroUnit) = unit;
  Restore_Attributes();
  toolbox_hiding_mode(0);
  panel.listTitle = keptTitle;
  inputWait(0);
}

namespace yv {
// Handed out by reference: callers put the item texts here before Screen_Menu_Pick pads or cuts
// them to the panel's grid.
std::string& screenMenuItems() {
  static std::string items;
  return items;
}

// A number other than 0 names a message, its sign ignored. 0 shows the current symbol file name;
// one of 30 characters keeps its last 21 after three dots, which makes 24.
std::string listTitleText(int n) {
  if (n != 0) return yv::messageUsed(std::abs(n));
  std::string name(yv::trimmedRight(Symbol_File_Names.current.view()));
  if (static_cast<int>(name.size()) > kTitleNameChars)
    name = "..." + name.substr(name.size() - kTitleTailChars);
  return "<<< " + name + " >>>";
}
}  // namespace yv

namespace yv {
void listPanelLayout(int c, int mode, int words, int& rows, int& columns) {
  // u is the number of items one column takes before more columns are used. In mode -1 it is 10,
  // so 23 items give 22 / 10 + 1 = 3 columns and (23 + 2) / 3 = 8 rows.
  int u = 6;
  if (mode == -1)
    u = 10;
  else if (mode <= -2 && mode >= -8)
    u = 8;
  else if (mode < -8)
    u = c >= 49 ? 20 : 16;
  // The general rule would give 15 items 2 columns of 8 rows in these modes.
  if (c == 15 && (mode == -2 || mode == -4)) {
    columns = 3;
    rows = 5;
    return;
  }
  if (c > u) {
    columns = (c - 1) / u + 1;
    // With the columns limited, the rows may exceed u: 40 items of 3 words in mode 0 would need 7
    // columns, get 4, and so take 10 rows instead of 6.
    if (words > 2) columns = std::min(columns, 4);
    rows = (c + columns - 1) / columns;
  } else {
    // An empty list comes out as one column with 0 rows.
    columns = 1;
    rows = c;
  }
}
}  // namespace yv

namespace {

constexpr int kNoTitle = 0;
constexpr int kWordChars = 8;
constexpr int kWideScreen = 599;
constexpr int kSampleKinds[] = {-1, -2, -4};
constexpr int kFirstPictureKind = 5000;
constexpr int kBlankItemMessage = 130;

// Where the list panel of a mode goes.
void listPanelPlace(int mode, int& x, int& y) {
  if (mode == -1) {
    x = 90, y = 50;
  } else if (mode <= -2 && mode >= -8) {
    x = 90, y = 56;
  } else if (mode < -8) {
    x = 0, y = 0;
  } else if (yv::panel_display::metrics().width > kWideScreen) {
    x = 75, y = 80;
  } else {
    x = 70, y = 60;
  }
}

// The panel identifier of a mode: the sample kind its cells show.
int listPanelIdentifier(int mode) { return mode < 0 || mode > 999 ? mode : mode + 1; }

// Decides whether List_Panel_Pick passes the sample cell size from the panel state or 0 for both
// measures.
bool showsSamples(int identifier) {
  return std::find(std::begin(kSampleKinds), std::end(kSampleKinds), identifier) !=
             std::end(kSampleKinds) ||
         identifier >= kFirstPictureKind;
}

// Gives exactly 8 characters. An index past the items reads as blank, and a lone "*" stands for an
// empty word.
std::string wordOf(std::span<const std::string> items, std::size_t index) {
  std::string word = index < items.size() ? items[index] : std::string();
  word.resize(kWordChars, ' ');
  return yv::trimmedRight(word) == "*" ? std::string(kWordChars, ' ') : word;
}

// The items as lines of one width: one word as it is, several words joined
// (and their blank runs squeezed) as the mode says, the last word of each
// line right-aligned for the modes that make a column of them.
std::vector<std::string> listLines(std::span<const std::string> items, int n, int words, int mode,
                                   int& width) {
  std::vector<std::string> lines;
  width = kWordChars;
  if (words <= 1) {
    for (int i = 0; i < n; ++i) lines.push_back(wordOf(items, static_cast<std::size_t>(i)));
    return lines;
  }
  // Starts at 1 so that a list of blank lines still has cells of some width.
  width = 1;
  for (int i = 0; i < n; ++i) {
    std::string joined;
    for (int w = 0; w < words; ++w) {
      joined += wordOf(items, static_cast<std::size_t>(w * n + i));
      if (mode != -998 && mode != -996) joined += ' ';
    }
    std::string line = joined;
    if (mode != -998) {
      // Except in mode -996 each word was followed by a blank, and the last of these is left out:
      // two words span 9 * 2 - 1 = 17 characters.
      const int span = mode == -996 ? kWordChars * words : (kWordChars + 1) * words - 1;
      // Squeeze_Blanks writes only the characters it keeps, so the line has to be blank beforehand
      // or old text would remain behind them.
      line.assign(joined.size(), ' ');
      Squeeze_Blanks(joined, span, line, static_cast<int>(line.size()));
    }
    width = std::max(width, Len_Trim(line));
    lines.push_back(line);
  }
  // This needs a second pass, because the common width is known only after all lines have been
  // measured.
  for (std::string& line : lines) {
    line.resize(static_cast<std::size_t>(width), ' ');
    if (mode != -997 && mode != -996) continue;
    int first = 0, last = 0;
    Split_Point(line, width, first, last);
    if (last <= first) continue;
    const std::string word =
        line.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(last - first));
    std::string moved = line.substr(0, static_cast<std::size_t>(first));
    moved.resize(static_cast<std::size_t>(width) - word.size(), ' ');
    line = moved + word;
  }
  return lines;
}

// The number of items shown: all for a placed panel, else up to the last
// one that is not blank.
int shownItems(const std::vector<std::string>& lines, int mode) {
  // Only blanks at the end are dropped; blank items in between stay, so that a pick still has the
  // number of its item.
  int c = static_cast<int>(lines.size());
  if (mode >= -8) return c;
  while (c > 0 && yv::trimmedRight(lines[static_cast<std::size_t>(c - 1)]).empty()) --c;
  return c;
}

}  // namespace

void List_Panel_Pick(int& choice, int message, std::span<const std::string> items, int n, int words,
                     int mode, int& kind) {
  inputWait(1);
  toolbox_hiding_mode(1);
  OptionPanelState& panel = Option_Panel_State;
  const int playing = yv::macroWord(yv::kMacroPlaying);
  const int recording = yv::macroWord(yv::kMacroRecording);
  const int unit = yv::macroWord(yv::kMacroUnit);
  if (!pickFromMacro(choice, kind)) {
    yv::macroWord(yv::kMacroPlaying) = 0;
    // A negative message keeps the place stored at the end of the previous pick, so that a series
    // of panels comes up at the same spot. Otherwise listPanelPlace decides.
    if (message >= 0) panel.lastPickX = panel.lastPickY = -1;
    const std::string title =
        panel.listTitle == kNoTitle ? "<<< >>>" : yv::listTitleText(panel.listTitle);
    int width = kWordChars;
    const std::vector<std::string> lines = listLines(items, std::max(n, 0), words, mode, width);
    const int c = shownItems(lines, mode);
    int rows = 0, columns = 0;
    yv::listPanelLayout(c, mode, words, rows, columns);
    panel.rows = rows;
    panel.columns = columns;
    std::string cells;
    for (int i = 0; i < c; ++i) cells += lines[static_cast<std::size_t>(i)];
    // The grid can have more cells than there are items: 23 items in 8 rows of 3 leave one cell to
    // be filled with blanks.
    cells = cellTexts(cells, rows, columns, width);
    const int identifier = listPanelIdentifier(mode);
    const bool samples = showsSamples(identifier);
    int x = 0, y = 0;
    listPanelPlace(mode, x, y);
    if (panel.lastPickX >= 0 && panel.lastPickY >= 0) x = panel.lastPickX, y = panel.lastPickY;
    int pick = 0;
    for (;;) {
      Show_Option_Panel(panel.panel, rows, columns, cells.c_str(), width, x, y, pick, title.c_str(),
                        0, 0, 1, samples ? panel.sampleItemWidth : 0,
                        samples ? panel.sampleItemHeight : 0, identifier);
      if (!settlePick(pick)) continue;
      pickToChoice(pick, choice, kind);
      // A cancel has to leave before the list test, which would refuse its choice 0 and show the
      // panel again.
      if (kind == kCancelKind) break;
      // The padding cells and blank items can be picked as well, so the choice must fall on a line
      // with text before it is accepted.
      const bool inList = choice >= 1 && choice <= c;
      if (inList && !yv::trimmedRight(lines[static_cast<std::size_t>(choice - 1)]).empty()) break;
      Prompt_Message(kBlankItemMessage);
    }
    panel.lastPickX = x;
    panel.lastPickY = y;
    recordPick(choice, kind);
    Select_Output_Area(1);
  }
  yv::macroWord(yv::kMacroPlaying) = playing;
  yv::macroWord(yv::kMacroRecording) = recording;
  yv::macroWord(yv::kMacroUnit) = unit;
  Restore_Attributes();
  Remove_Option_Panel(3);
  toolbox_hiding_mode(0);
  inputWait(0);
}

void Sort_Strings(std::span<std::string> strings, int count, int compareLength, int direction) {
  const int n = std::min(count, static_cast<int>(strings.size()));
  if (n < 2) return;
  const std::size_t m = static_cast<std::size_t>(std::max(compareLength, 0));
  // Compares the first m characters as unsigned bytes and reads a short string as if padded with
  // blanks, so "AB" equals "AB ". A negative direction turns the order round.
  auto compare = [&](const std::string& a, const std::string& b) {
    for (std::size_t i = 0; i < m; ++i) {
      const unsigned char ca = i < a.size() ? static_cast<unsigned char>(a[i]) : ' ';
      const unsigned char cb = i < b.size() ? static_cast<unsigned char>(b[i]) : ' ';
      if (ca != cb) return (ca < cb ? -1 : 1) * (direction < 0 ? -1 : 1);
    }
    return 0;
  };
  // Indexes are sorted instead of the strings, so that one order serves both the strings and the
  // work array. The sort is stable: equal strings keep their order in either direction.
  std::vector<int> order(static_cast<std::size_t>(n));
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return compare(strings[static_cast<std::size_t>(a)], strings[static_cast<std::size_t>(b)]) < 0;
  });
  // The new order is gathered in copies first, since writing in place would overwrite entries
  // still to be read.
  std::vector<std::string> sorted;
  std::vector<int> work;
  for (const int i : order) {
    sorted.push_back(strings[static_cast<std::size_t>(i)]);
    work.push_back(workArray()[static_cast<std::size_t>(i)]);
  }
  for (int i = 0; i < n; ++i) {
    strings[static_cast<std::size_t>(i)] = sorted[static_cast<std::size_t>(i)];
    workArray()[static_cast<std::size_t>(i)] = work[static_cast<std::size_t>(i)];
  }
}

// The sign of message is ignored, as in listTitleText.
void List_Title_Text(int message, std::string& text) {
  if (text.size() < 72) text.resize(72, ' ');
  yv::assignPadded(text, yv::messageUsed(std::abs(message)));
}

void Close_Option_Panel() { Remove_Option_Panel(3); }

void Remove_Option_Panel(int mode) {
  // Mode 1 leaves the panel up; every other value closes it.
  if (mode == 1) return;
  Close_Panel(Option_Panel_State.panel);
  flushg();
}

// Shortens each run of blanks to one, so "A   B" becomes "A B". It stops when result is full,
// never lengthens it and leaves the characters after the last one written as they were.
void Squeeze_Blanks(std::string_view text, int length, std::string& result, int resultLength) {
  const std::size_t n = std::min(text.size(), static_cast<std::size_t>(std::max(length, 0)));
  const std::size_t limit =
      std::min(result.size(), static_cast<std::size_t>(std::max(resultLength, 0)));
  std::size_t out = 0;
  bool previousBlank = false;
  for (std::size_t i = 0; i < n && out < limit; ++i) {
    const bool blank = text[i] == ' ';
    if (blank && previousBlank) continue;
    result[out++] = text[i];
    previousBlank = blank;
  }
}

// Unlike the overload above, this drops every blank and works in place: "A B C" becomes "ABC" and
// two blanks, with newLength 3. The write position never passes the read position, so nothing
// unread is lost.
void Squeeze_Blanks(std::string& text, int length, int& newLength) {
  const std::size_t n = std::min(text.size(), static_cast<std::size_t>(std::max(length, 0)));
  std::size_t out = 0;
  for (std::size_t i = 0; i < n; ++i)
    if (text[i] != ' ') text[out++] = text[i];
  for (std::size_t i = out; i < n; ++i) text[i] = ' ';
  newLength = static_cast<int>(out);
}

// Finds the last word outside quotes, from start up to but not including end, counted from 0: "AB
// CD" gives 3 and 5. Text without such a word gives 0 and 0, which listLines takes as nothing to
// move.
void Split_Point(std::string_view text, int length, int& start, int& end) {
  const std::size_t n = std::min(text.size(), static_cast<std::size_t>(std::max(length, 0)));
  start = end = 0;
  bool quoted = false;
  int lastBlank = 0;
  // Kept apart from lastBlank so that blanks after the last word do not move its start.
  int blankBeforeEnd = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const char c = text[i];
    // Quoted text is passed over together with its quotes, so a blank inside it separates nothing
    // and its characters never set the end.
    if (c == '"') {
      quoted = !quoted;
      continue;
    }
    if (quoted) continue;
    if (c == ' ') {
      lastBlank = static_cast<int>(i) + 1;
    } else {
      end = static_cast<int>(i) + 1;
      blankBeforeEnd = lastBlank;
    }
  }
  if (end == 0) return;
  // An opening bracket at the very end is a word by itself: "AB(" gives 2 and 3.
  start = text[static_cast<std::size_t>(end - 1)] == '(' ? end - 1 : blankBeforeEnd;
}

namespace yv {
int* sortWorkArray() { return workArray().data(); }
}  // namespace yv
