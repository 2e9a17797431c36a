// The option dialog: measuring the items, making the widgets, the refresh of
// a dialog left on screen, the event loop with its checks, and the stack of
// open option dialogs.
#include "gui/option_dialog.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/directories.h"
#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "console/conversions.h"
#include "console/macro_state.h"
#include "console/option_dialog_services.h"
#include "console/prompt_line.h"
#include "console/window_macro_services.h"
#include "graphics/device_output.h"
#include "gui/bar_fields.h"
#include "gui/dialog_script.h"
#include "gui/dlg_events.h"
#include "gui/dlg_table.h"
#include "gui/dlg_values.h"
#include "gui/dlg_widgets.h"
#include "gui/message_boxes.h"
#include "gui/toolkit_handles.h"
#include "kirn/prompt_definition.h"
#include "links/command_start.h"
#include "platform/window/metrics.h"
#include "platform/window/window.h"

namespace {

namespace O = yv::option_dialog;

constexpr int kCheck = 1, kWhole = 2, kReal = 3, kPair = 4, kText = 5, kButton = 6, kList = 7,
              kTextBox = 8;
constexpr int kLeastListWidth = 60, kListEntryExtra = 14, kDroppedHeight = 106;
constexpr int kFieldWidth = 42, kTextFieldWidth = 62, kFieldHeight = 12, kLabelHeight = 8;
constexpr int kMeasureWidth = 10, kPairButtonWidth = 20;
constexpr int kTextBoxEditX = 4, kTextBoxEditY = 12, kTextBoxEditWidth = 40;
constexpr int kTextBoxButtonX = 47, kTextBoxButtonY = 10, kTextBoxButtonHeight = 14;
constexpr int kButtonWidth = 40, kButtonHeight = 14, kButtonsFromBottom = 20;
constexpr int kEntryChars = 80, kTextChars = 256;
constexpr int kRuleWidth = 2, kRuleTop = 6;
constexpr int kRangeTitle = 2669, kWholeFirstLine = 2668, kWholeRange = 2667;
constexpr int kRealFirstLine = 2670, kRealRange = 2671;
constexpr int kMeasureCommand = 3, kKeepCommand = -1;
constexpr const char* kEmptyTitle = "<< >>";

// The state the calls share: one dialog at a time.
struct Item {
  int kind = 0;  // 0: not shown
  bool invalid = false;
  std::string prompt;
  std::string shown;  // the field's text when last checked
  std::vector<std::string> entries;
  GxHandle textBox = 0;  // the text box's read-only box
};
struct Shared {
  std::vector<int> stack;
  bool persistent = false, hidden = false, frozen = false;
  int row = -1;
  std::vector<Item> items;
  int listWidth = 0;
  int comboCounter = 0;
  // What the dialog on screen was made from: a refresh is for the same dialog.
  int title = 0;
  std::vector<int> codes, prompts;
  int mainWindowGoneCalls = 0;
};
Shared g;

void resetOptionDialogs() { g = Shared{}; }
YV_ENGINE_RESET_HOOK(resetOptionDialogs);

bool definitionMode() { return Kirn_Prompt_Definition.definitionMode != 0; }

std::string messageText(int n) {
  const char* t = dlgMsgText(n);
  return yv::optionDialogText(t != nullptr ? t : "");
}

bool hasLetterOrDigit(const std::string& t) {
  return std::any_of(t.begin(), t.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// One line of a COMBO file: up to the line feed, at most 255 characters
// kept; false at the end of the file.
bool readComboLine(std::FILE* f, std::string& line) {
  line.clear();
  int c = std::fgetc(f);
  if (c == EOF) return false;
  for (; c != EOF && c != '\n'; c = std::fgetc(f))
    if (line.size() < static_cast<std::size_t>(O::kComboLineChars))
      line.push_back(static_cast<char>(c));
  return true;
}

int entryCount(const double* ranges, int i) {
  const double high = ranges[2 * i + 1];
  if (!(high > 0)) return 0;
  return static_cast<int>(std::min<double>(high, O::kMostListEntries));
}

// The entries of list choice i: the next COMBO file in definition mode,
// else the catalogue messages low, low + 1, ...; false (after the error box)
// when the file cannot be opened.
bool gatherEntries(int i, const double* ranges, std::vector<std::string>& entries) {
  entries.clear();
  const int count = entryCount(ranges, i);
  if (!definitionMode()) {
    const int first = static_cast<int>(ranges[2 * i]);
    for (int e = 0; e < count; ++e) entries.push_back(messageText(first + e));
    return true;
  }
  const int files = std::max(Kirn_Prompt_Definition.comboFiles, 1);
  g.comboCounter = g.comboCounter % files + 1;
  char name[32];
  std::snprintf(name, sizeof name, "COMBO%d.BOX", g.comboCounter);
  std::FILE* f = openWorkFile(name, "rt");
  if (f == nullptr) {
    Kirn_Prompt_Definition.comboFileFailed = 1;
    const std::string second = std::string(name) + "\n";
    dlgNoticeBox("Error", "Dialog Box not displayed : OPENING FILE ERROR: ", second.c_str());
    return false;
  }
  std::string line;
  for (int e = 0; e < count; ++e) entries.push_back(readComboLine(f, line) ? line : std::string());
  std::fclose(f);
  return true;
}

std::string promptOf(int i, const int* prompts) {
  if (definitionMode()) {
    const auto& slots = Kirn_Prompt_Definition.prompts;
    return i < static_cast<int>(slots.size())
               ? yv::optionDialogText(slots[static_cast<std::size_t>(i)])
               : std::string();
  }
  return prompts[i] >= 1 ? messageText(prompts[i]) : std::string();
}

std::string titleOf(const yv::Option_Dialog_Title& t) {
  if (definitionMode()) return yv::optionDialogText(Kirn_Prompt_Definition.title);
  return t.message == 0 ? std::string(kEmptyTitle) : messageText(t.message);
}

std::size_t slotLength(const std::string& slot, int L) {
  return L > 0 ? static_cast<std::size_t>(L) : slot.size();
}

std::string wholeText(double v) { return std::to_string(static_cast<int>(v)); }
std::string realText(double v) {
  std::string t;
  int length = 0;
  Real_To_Text(v, t, length);
  return t.substr(0,
                  static_cast<std::size_t>(std::clamp<int>(length, 0, static_cast<int>(t.size()))));
}
std::string fieldText(int kind, double v) { return kind == kWhole ? wholeText(v) : realText(v); }
std::string slotText(const std::string& slot, double v) {
  const std::size_t n = static_cast<std::size_t>(std::max(0, static_cast<int>(v)));
  return slot.substr(0, std::min(n, slot.size()));
}

// Step 4: the prompts and the kind widths; false when a COMBO file failed.
bool measureItems(int n, int* codes, const int* prompts, const double* ranges,
                  std::array<int, O::kKinds + 1>& widths) {
  const auto& m = yv::optionKindMetrics();
  g.items.assign(static_cast<std::size_t>(n), Item{});
  g.listWidth = 0;
  for (int i = 0; i < n; ++i) {
    Item& it = g.items[static_cast<std::size_t>(i)];
    it.prompt = promptOf(i, prompts);
    const bool lookedUp = definitionMode() || prompts[i] >= 1;
    if (lookedUp && !hasLetterOrDigit(it.prompt)) codes[i] = 0;
    const int kind = yv::decodeOptionItemCode(codes[i]).kind;
    const bool shown = codes[i] != 0 && (definitionMode() || prompts[i] != 0);
    if (!shown || kind < 1 || kind > O::kKinds) continue;
    it.kind = kind;
    if (kind == kList) {
      if (!gatherEntries(i, ranges, it.entries)) return false;
      g.listWidth = std::max(g.listWidth, kLeastListWidth);
      for (const std::string& e : it.entries)
        g.listWidth =
            std::max(g.listWidth, dlgTextWidth(kDlgPlainSet, e.c_str()) + kListEntryExtra);
    }
  }
  widths.fill(0);
  widths[kTextBox] = m[kTextBox].allowance;
  for (const Item& it : g.items) {
    if (it.kind == 0 || it.kind == kTextBox) continue;
    int allowance = m[static_cast<std::size_t>(it.kind)].allowance;
    if (it.kind == kList) allowance += g.listWidth;
    const std::size_t k = static_cast<std::size_t>(it.kind);
    widths[k] = std::max(widths[k], dlgTextWidth(kDlgPlainSet, it.prompt.c_str()) + allowance);
  }
  return true;
}

bool tooTallForScreen(int h) {
  int cw = 0, ch = 0;
  dlgCharSize(cw, ch);
  const int pixels = dlgYUnitsToPixels(ch, h);
  return pl::systemMetric(pl::Metric::screenHeight) * 4 < pixels * 5;
}

void label(int row, const Item& it, int x, int y, int w) {
  const std::string t = it.prompt + ": ";
  dlgLabel(row, t.c_str(), 3, 0, x, y + 2, w, kLabelHeight);
}

void fillList(int row, int id, const Item& it, double v) {
  dlgComboReset(row, id);
  for (const std::string& e : it.entries) dlgComboAdd(row, id, e.c_str());
  const int chosen = std::abs(static_cast<int>(v)) - 1;
  if (chosen >= 0) dlgComboSelect(row, id, chosen);
}

// The text box's read-only box has id 0, shared with the labels: its text
// goes to its window.
void showTextBoxText(const Item& it, const std::string& text) {
  if (it.textBox != 0) pl::setWindowText(yv::toWindow(it.textBox), text);
}

// Step 8: the widgets of item i at (x, y).
bool makeItem(int row, int i, int x, int y, const std::array<int, O::kKinds + 1>& w,
              const double* values, const std::string* texts, const double* ranges) {
  Item& it = g.items[static_cast<std::size_t>(i)];
  const int id = i + 1;
  const double v = values[i];
  const int wk = w[static_cast<std::size_t>(it.kind)];
  const auto& m = yv::optionKindMetrics();
  switch (it.kind) {
    case kCheck:
      dlgCheckBox(row, it.prompt.c_str(), id, x, y, wk, m[kCheck].rowHeight);
      dlgSetCheck(row, id, yv::optionCheckBoxChecked(texts[i], v) ? 1 : 0);
      break;
    case kWhole:
    case kReal: {
      const int field = it.kind == kWhole ? kFieldWidth : kFieldWidth + 14;
      label(row, it, x, y, wk - field);
      it.shown = fieldText(it.kind, v);
      dlgEditBox(row, it.shown.c_str(), 1, id, x + wk - field, y, kFieldWidth, kFieldHeight);
      if (it.kind == kReal)
        dlgPushButton(row, "~", 0, O::kMeasureFirstId + i, x + wk - kMeasureWidth, y, kMeasureWidth,
                      kFieldHeight);
      break;
    }
    case kPair: {
      label(row, it, x, y, wk - 44);
      const std::string first = texts[i].substr(0, 1), second = texts[i].substr(1, 1);
      dlgRadioButton(row, first.c_str(), id, 0, x + wk - 40, y, kPairButtonWidth, kFieldHeight);
      dlgRadioButton(row, second.c_str(), id, 1, x + wk - 20, y, kPairButtonWidth, kFieldHeight);
      dlgSetRadio(row, id, static_cast<int>(v) >= 1 ? 0 : 1);
      break;
    }
    case kText:
      label(row, it, x, y, wk - kTextFieldWidth);
      dlgEditBox(row, slotText(texts[i], v).c_str(), 1, id, x + wk - kTextFieldWidth, y,
                 kTextFieldWidth, kFieldHeight);
      break;
    case kButton: dlgPushButton(row, it.prompt.c_str(), 0, id, x, y, wk, kFieldHeight); break;
    case kList:
      // The creation pass reads the COMBO files again, the counter going on.
      if (definitionMode() && !gatherEntries(i, ranges, it.entries)) return false;
      label(row, it, x, y, wk - g.listWidth);
      dlgComboBox(row, 3, id, x + wk - g.listWidth, y, g.listWidth, kDroppedHeight);
      fillList(row, id, it, v);
      break;
    case kTextBox:
      dlgGroupBox(row, it.prompt.c_str(), x, y, wk, m[kTextBox].rowHeight);
      it.textBox = dlgEditBox(row, " ", 3, 0, x + kTextBoxEditX, y + kTextBoxEditY,
                              kTextBoxEditWidth, kFieldHeight);
      showTextBoxText(it, slotText(texts[i], v));
      dlgPushButton(row, messageText(O::kChangeMessage).c_str(), 0, id, x + kTextBoxButtonX,
                    y + kTextBoxButtonY, kButtonWidth, kTextBoxButtonHeight);
      break;
    default: break;
  }
  return true;
}

// Step 9: a dialog left on screen shows the new values.
// A dialog shown again refreshes its items in place. A list choice of
// catalogue messages is gathered again from the caller's range, since what
// the messages name may have changed in between (the layer dialog's own list
// after a layer was added); the entries of COMBO files stay as they were read.
void refreshItems(int row, int n, const double* values, const std::string* texts,
                  const double* ranges) {
  for (int i = 0; i < n && i < static_cast<int>(g.items.size()); ++i) {
    Item& it = g.items[static_cast<std::size_t>(i)];
    const int id = i + 1;
    const double v = values[i];
    char now[kTextChars + 1] = {};
    switch (it.kind) {
      case kCheck: dlgSetCheck(row, id, yv::optionCheckBoxChecked(texts[i], v) ? 1 : 0); break;
      case kPair: dlgSetRadio(row, id, static_cast<int>(v) >= 1 ? 0 : 1); break;
      case kWhole:
      case kReal:
      case kText: {
        const std::string t = it.kind == kText ? slotText(texts[i], v) : fieldText(it.kind, v);
        dlgGetText(row, id, now, kTextChars);
        if (t != now) dlgSetText(row, id, t.c_str());
        if (it.kind != kText) it.shown = t;
        it.invalid = false;
        break;
      }
      case kList:
        if (!definitionMode()) gatherEntries(i, ranges, it.entries);
        fillList(row, id, it, v);
        break;
      case kTextBox: showTextBoxText(it, slotText(texts[i], v)); break;
      default: break;
    }
  }
}

void setFocus(int row, int n) {
  int fields = 0, only = -1;
  for (int i = 0; i < n; ++i) {
    const int k = g.items[static_cast<std::size_t>(i)].kind;
    if (k == kWhole || k == kReal || k == kText) {
      ++fields;
      only = i;
    }
  }
  if (fields == 1) {
    dlgSetFocus(row, kDlgEdit, only + 1);
    dlgSelectText(row, only + 1, 0, -1);
  } else {
    dlgSetFocus(row, kDlgPushButton, kDlgOkId);
  }
}

// Checks the typed text of number field i; true when valid (the value then
// taken).
bool checkField(int row, int i, double* values, const double* ranges) {
  Item& it = g.items[static_cast<std::size_t>(i)];
  char buffer[kEntryChars + 1] = {};
  dlgGetText(row, i + 1, buffer, kEntryChars);
  it.shown = buffer;
  std::string text(buffer);
  text.resize(kEntryChars, ' ');
  const double low = ranges[2 * i], high = ranges[2 * i + 1];
  int error = 0;
  if (it.kind == kWhole) {
    int r = 0;
    Check_Integer_Entry(text, static_cast<int>(values[i]), r, static_cast<int>(low),
                        static_cast<int>(high), error);
    if (error == 0) values[i] = r;
  } else {
    double r = 0;
    Check_Real_Entry(text, values[i], r, low, high, error);
    if (error == 0) values[i] = r;
  }
  it.invalid = error != 0;
  return !it.invalid;
}

// Checks number field i as leaving it does; true when that changed its
// value (a field left as it was, or refused, changes nothing).
bool fieldChanged(int row, int i, double* values, const double* ranges) {
  const double before = values[i];
  return checkField(row, i, values, ranges) && values[i] != before;
}

// A field typed into without leaving it yet is checked as leaving it would;
// the id of the last one whose value that changed, else 0.
int checkUnleftFields(int row, int n, double* values, const double* ranges) {
  int changed = 0;
  for (int i = 0; i < n; ++i) {
    const Item& it = g.items[static_cast<std::size_t>(i)];
    if (it.kind != kWhole && it.kind != kReal) continue;
    char buffer[kEntryChars + 1] = {};
    dlgGetText(row, i + 1, buffer, kEntryChars);
    if (it.shown != buffer && fieldChanged(row, i, values, ranges)) changed = i + 1;
  }
  return changed;
}

// The range in a catalogue text: its first two conversions get low and high
// as the caller formatted them; the text itself is never a format.
std::string withRange(const std::string& pattern, const std::string& low, const std::string& high) {
  std::string out;
  int used = 0;
  for (std::size_t c = 0; c < pattern.size(); ++c) {
    if (pattern[c] != '%' || c + 1 >= pattern.size()) {
      out.push_back(pattern[c]);
      continue;
    }
    if (pattern[c + 1] == '%') {
      out.push_back('%');
      ++c;
      continue;
    }
    std::size_t e = c + 1;
    while (e < pattern.size() && std::strchr("0123456789.-+ #l", pattern[e]) != nullptr) ++e;
    if (e < pattern.size() && std::strchr("dieEfgG", pattern[e]) != nullptr && used < 2) {
      out += used++ == 0 ? low : high;
      c = e;
    } else {
      out.push_back(pattern[c]);
    }
  }
  return out;
}

std::string realBound(double v) {
  char t[40];
  std::snprintf(t, sizeof t, "%g", v);
  return t;
}

// The notice of the first invalid field, the focus back on it; false when
// every field is valid.
bool refuseInvalid(int row, int n, const double* ranges) {
  for (int i = 0; i < n; ++i) {
    const Item& it = g.items[static_cast<std::size_t>(i)];
    if (!it.invalid) continue;
    const double low = ranges[2 * i], high = ranges[2 * i + 1];
    const std::string title = messageText(kRangeTitle);
    const bool whole = it.kind == kWhole;
    const std::string first = messageText(whole ? kWholeFirstLine : kRealFirstLine);
    const std::string second =
        whole ? withRange(messageText(kWholeRange), std::to_string(static_cast<int>(low)),
                          std::to_string(static_cast<int>(high)))
              : withRange(messageText(kRealRange), realBound(low), realBound(high));
    dlgNoticeBox(title.c_str(), first.c_str(), second.c_str());
    dlgSetFocus(row, kDlgEdit, i + 1);
    return true;
  }
  return false;
}

// The "~" of real field i: the value measured in the drawing, the dialog
// hidden meanwhile.
void measureField(int row, int i, double* values, const double* ranges) {
  int code = kMeasureCommand;
  Begin_Command(code);
  dlgShow(row, 0);
  g.hidden = g.frozen = true;
  Suspend_Macro_Input(1);
  double v = values[i];
  int status = 0;
  Measure_Value(v, status);
  Suspend_Macro_Input(0);
  if (status <= 2) values[i] = v;
  dlgSetText(row, i + 1, realText(values[i]).c_str());
  dlgShow(row, 1);
  g.hidden = g.frozen = false;
  code = kKeepCommand;
  Begin_Command(code);
  checkField(row, i, values, ranges);
}

void releaseItems() {
  g.items.clear();
  g.listWidth = 0;
}

void closeTop() {
  if (g.row >= 0) dlgDestroy(g.row);
  dlgPopOptionDialog();
  releaseItems();
  g.row = -1;
  g.persistent = false;
}

// Steps 3 to 8: a new dialog; false when a COMBO file failed.
bool buildDialog(const yv::Option_Dialog_Title& t, int n, int* codes, const int* prompts,
                 const double* values, const std::string* texts, const double* ranges) {
  std::array<int, O::kKinds + 1> widths{};
  g.comboCounter = 0;
  if (!measureItems(n, codes, prompts, ranges, widths)) {
    releaseItems();
    return false;
  }
  const std::string title = titleOf(t);
  std::vector<int> kinds, keys;
  for (int i = 0; i < n; ++i) {
    kinds.push_back(g.items[static_cast<std::size_t>(i)].kind);
    keys.push_back(yv::decodeOptionItemCode(codes[i]).key);
  }
  const yv::Option_Dialog_Layout l = yv::layOutOptionDialog(
      n, kinds, keys, widths, dlgTextWidth(kDlgBoldSet, title.c_str()), tooTallForScreen);
  const int row =
      dlgCreate(title.c_str(), kDlgAtCursor, kDlgAtCursor, l.width, l.height, nullptr, nullptr);
  if (row < 0) {
    releaseItems();
    return false;
  }
  g.row = row;
  dlgPushOptionDialog(row);
  for (int i : l.order) {
    const std::size_t k = static_cast<std::size_t>(i);
    if (!makeItem(row, i, l.x[k], l.y[k], widths, values, texts, ranges)) {
      closeTop();
      return false;
    }
  }
  if (l.twoColumns) dlgFrame(row, 0, 0, 1, l.width / 2, kRuleTop, kRuleWidth, l.contentHeight);
  const int bottom = l.height - kButtonsFromBottom, centre = l.width / 2;
  if (t.singleButton) {
    dlgPushButtonMsg(row, kDlgOkMessage, kDlgButtonDefault, kDlgOkId, centre - 20, bottom,
                     kButtonWidth, kButtonHeight);
  } else {
    dlgPushButtonMsg(row, kDlgOkMessage, kDlgButtonDefault, kDlgOkId, centre - 50, bottom,
                     kButtonWidth, kButtonHeight);
    dlgPushButtonMsg(row, kDlgCancelMessage, 0, kDlgCancelId, centre + 10, bottom, kButtonWidth,
                     kButtonHeight);
  }
  dlgShow(row, 1);
  return true;
}

// Whether the dialog on screen was made from these items (the codes of
// items it dropped aside).
bool sameDialog(int title, int n, const int* codes, const int* prompts) {
  if (g.title != title || static_cast<int>(g.items.size()) != n) return false;
  for (int i = 0; i < n; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    if (g.prompts[k] != prompts[i]) return false;
    if (g.items[k].kind != 0 && g.codes[k] != codes[i]) return false;
  }
  return true;
}

enum class End { no, byButton, byItem };

// What one event of an item did: whether it changed the item (a field
// entered, read or left as it was changes nothing) and whether it ends the
// dialog.
struct Item_Event {
  bool changed = true;
  End end = End::no;
};

// One event of item i (id i + 1).
Item_Event itemEvent(int row, int i, int value, int notification, bool closeOnChange,
                     const int* codes, double* values, std::string* texts, std::size_t slot,
                     const double* ranges) {
  Item& it = g.items[static_cast<std::size_t>(i)];
  switch (it.kind) {
    case kCheck: values[i] = 1 - values[i]; break;
    case kPair:
      if (value == 0 || value == 1) values[i] = value == 0 ? 1 : 0;
      break;
    case kWhole:
    case kReal: {
      const bool changed = notification == kDlgLostFocus && fieldChanged(row, i, values, ranges);
      return {changed, changed && closeOnChange ? End::byItem : End::no};
    }
    case kText: {
      char buffer[kTextChars + 1] = {};
      dlgGetText(row, i + 1, buffer, kTextChars);
      values[i] = static_cast<double>(std::strlen(buffer));
      // Blank-padded or cut to the slot; a slot of no length takes the text.
      const std::string text = slot > 0 ? yv::fixedField(buffer, slot) : std::string(buffer);
      const bool changed = text != texts[i];
      texts[i] = text;
      return {changed, End::no};
    }
    case kList: values[i] = -(value + 1); break;
    default: break;
  }
  return {true, codes[i] < 0 || closeOnChange ? End::byItem : End::no};
}

}  // namespace

void dlgOptionDialog(int title, int n, int* codes, const int* prompts, double* values,
                     std::string* texts, int /*spare*/, int L, const double* ranges, int& result) {
  const yv::Option_Dialog_Title t = yv::decodeOptionDialogTitle(title);
  if (yv::macroWord(yv::kMacroPlaying) != 0) {
    int end = 0;
    Read_Dialog_Answers(std::max(n, 0), L, values, texts, result, end);
    return;
  }
  if (n < 1) return;
  if (dlgTable.up == 0) {
    yv::dialogCannotBeShown(titleOf(t));
    result = O::kCancelled;
    return;
  }
  // The slot lengths the caller gave, kept whatever is typed.
  std::vector<std::size_t> lengths;
  for (int i = 0; i < n; ++i) lengths.push_back(slotLength(texts[i], L));
  const std::vector<int> madeCodes(codes, codes + n), madePrompts(prompts, prompts + n);
  if (g.persistent && g.row >= 0 && sameDialog(title, n, codes, prompts)) {
    refreshItems(g.row, n, values, texts, ranges);
  } else {
    if (g.persistent) closeTop();
    if (!buildDialog(t, n, codes, prompts, values, texts, ranges)) {
      result = O::kCancelled;
      return;
    }
    g.title = title;
    g.codes = madeCodes;
    g.prompts = madePrompts;
  }
  const int row = g.row;
  setFocus(row, n);
  result = 0;
  End end = End::no;
  while (end == End::no) {
    int value = 0, notification = 0;
    const int id = yv::dialogWaitEvent(row, value, notification, kDlgCancelId);
    if (id == kDlgOkId) {
      if (const int typed = checkUnleftFields(row, n, values, ranges); typed > 0) result = typed;
      if (refuseInvalid(row, n, ranges)) continue;
      // What OK reports is the item changed last, when that item asks for it.
      if (result > 0 && codes[result - 1] >= 0) result = 0;
      end = End::byButton;
    } else if (id == kDlgCancelId) {
      result = O::kCancelled;
      end = End::byButton;
    } else if (id >= 1 && id <= n && g.items[static_cast<std::size_t>(id - 1)].kind != 0) {
      const Item_Event e =
          itemEvent(row, id - 1, value, notification, t.closeOnChange, codes, values, texts,
                    lengths[static_cast<std::size_t>(id - 1)], ranges);
      if (e.changed) result = id;
      end = e.end;
      // An item that ends the dialog takes what was typed into fields never
      // left, as OK does; an entry that does not read keeps the value.
      if (end == End::byItem) checkUnleftFields(row, n, values, ranges);
    } else if (id >= O::kMeasureFirstId && id <= O::kMeasureLastId && id - O::kMeasureFirstId < n &&
               g.items[static_cast<std::size_t>(id - O::kMeasureFirstId)].kind == kReal) {
      measureField(row, id - O::kMeasureFirstId, values, ranges);
    }
  }
  if (end == End::byButton)
    closeTop();
  else
    g.persistent = true;
  Record_Dialog_Answers(n, L, values, texts, result);
  Close_Message_Window();
}

const char* dlgMessageText(int n) {
  static std::string buffer;
  buffer = messageText(n);
  return buffer.c_str();
}

void dlgPushOptionDialog(int row) {
  if (static_cast<int>(g.stack.size()) < O::kStackRows) g.stack.push_back(row);
}

int dlgPopOptionDialog() {
  if (g.stack.empty()) return 0;
  const int row = g.stack.back();
  g.stack.pop_back();
  return row;
}

int dlgOptionDialogsShown() { return !g.stack.empty() && !g.hidden && !g.frozen ? 1 : 0; }

void dlgShowOptionDialogs(int flag) {
  if (g.frozen) return;
  g.hidden = flag == 0;
  for (int row : g.stack) dlgShow(row, flag != 0 ? 1 : 0);
}

void dlgCloseOptionDialogs() {
  g.frozen = g.persistent = g.hidden = false;
  if (!g.stack.empty()) {
    for (int row : g.stack) dlgDestroy(row);
    g.stack.clear();
    releaseItems();
    g.row = -1;
  }
  flushg();
}

// The option dialogs go with the main window that owns them: nothing is left
// to release here.
int dlgOptionDialogsMainWindowGone() {
  ++g.mainWindowGoneCalls;
  return 0;
}

int yv::optionDialogsMainWindowGoneCalls() { return g.mainWindowGoneCalls; }

std::vector<int> yv::optionDialogStack() { return g.stack; }
