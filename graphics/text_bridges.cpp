/*
 * Passes the engine's blank-padded texts on to the dialog, status-line and tool-bar calls as
 * terminated strings, and brings edited texts back padded. Nearly all wrappers go through
 * trimmedText, with the plain or the caret rule. Status_Bridge_State is shared: the dialog
 * wrappers keep their open flag there, and status field 10 uses it to switch between the drawing's
 * own text and a prompt line.
 */
#include "graphics/text_bridges.h"

#include <algorithm>

#include "base/engine_reset.h"
#include "bridge/dialog_bridge.h"
#include "base/fixed_text.h"
#include "console/dialog_forms.h"
#include "console/messages.h"
#include "console/pen_settings.h"
#include "console/text_utils.h"
#include "database/layers.h"
#include "display/view_tables.h"
#include "graphics/grid_state.h"
#include "graphics/pen_attributes.h"
#include "gui/bar_fields.h"
#include "gui/command_path.h"
#include "symbols/symbol_services.h"

// Field 10 starts as 256 blanks, so the empty-status message is shown until a text has been given.
YV_ENGINE_RECORD(Status_Bridge_State_Record, Status_Bridge_State, 0, 0, std::string(256, ' '),
                 {0, 0}, 0);

using namespace yv::bridge;

// The text is first cut or blank-filled to 257 characters, because the length functions measure a
// field of fixed size. The clamp keeps a length outside 0 to 257 from reaching substr.
std::string yv::bridge::trimmedText(std::string_view text, Trim rule) {
  const std::string buffer = yv::fixedField(
      text.substr(0, std::min<std::size_t>(text.size(), kBufferChars)), kBufferChars);
  const int used =
      rule == Trim::Caret ? Len_Trim_Caret(buffer, kBufferChars) : Len_Trim(buffer, kBufferChars);
  return buffer.substr(0, static_cast<std::size_t>(std::clamp(used, 0, kBufferChars)));
}

namespace {
std::string plain(const std::string& t) { return trimmedText(t, Trim::Plain); }
std::string caret(const std::string& t) { return trimmedText(t, Trim::Caret); }
}  // namespace

void yvDlgCreateStr(int& dialog, const std::string& title, int x, int y, int width, int height) {
  // The bold request holds for one dialog: it is read here and cleared below, so the next dialog
  // is plain unless it asks again. The font mode is set before the dialog is created, while the
  // fixed font needs the finished dialog's number.
  const bool bold = Message_Dialog_State.bold == 1;
  if (bold) dlgSetFontMode(1);
  yvDlgCreate(dialog, caret(title).c_str(), x, y, width, height);
  if (bold) yvDlgFixedFont(dialog);
  Message_Dialog_State.bold = 0;
  Status_Bridge_State.dialogOpen = 1;
}

void yvDlgCreateMsg(int& dialog, int message, int x, int y, int width, int height) {
  std::string title(256, ' ');
  Message_Text(message, title);
  yvDlgCreateStr(dialog, title, x, y, width, height);
}

void yvDlgLabelStr(int dialog, const std::string& text, int alignment, int id, int x, int y, int w,
                   int h) {
  yvDlgLabel(dialog, plain(text).c_str(), alignment, id, x, y, w, h);
}

void yvDlgPushButtonStr(int dialog, const std::string& text, int flags, int id, int x, int y, int w,
                        int h) {
  yvDlgPushButton(dialog, plain(text).c_str(), flags, id, x, y, w, h);
}

void yvDlgEditBoxStr(int id, const std::string& text, int dialog, int style, int x, int y, int w,
                     int h) {
  // The id comes first in this wrapper but after the style in the call below. All of these are
  // ints, so the compiler would not notice a swap.
  yvDlgEditBox(dialog, caret(text).c_str(), style, id, x, y, w, h);
}

void yvDlgSetCaptionStr(int dialog, int id, const std::string& text) {
  yvDlgSetCaption(dialog, id, caret(text).c_str());
}

void yvDlgIconStr(int dialog, const std::string& name, int icon, int x, int y, int w, int h) {
  yvDlgIcon(dialog, plain(name).c_str(), icon, x, y, w, h);
}

void yvDlgListAddStr(int dialog, int id, const std::string& text) {
  yvDlgListAdd(dialog, id, caret(text).c_str());
}

void yvDlgTextWidthStr(int dialog, const std::string& text, int& width) {
  yvDlgTextWidth(dialog, plain(text).c_str(), width);
}

void yvDlgDefaultTextWidthStr(int dialog, const std::string& text, int& width) {
  width = dlgDefaultTextWidth(dialog, plain(text).c_str());
}

void yvDlgGetTextStr(int dialog, int id, std::string& text) {
  // One character more than the 512 asked for leaves room for a terminator.
  std::string buffer(kLongBufferChars + 1, '\0');
  int length = 0;
  yvDlgGetText(dialog, id, buffer.data(), kLongBufferChars, length);
  length = std::clamp(length, 0, kLongBufferChars);
  buffer.resize(kLongBufferChars);
  // Everything after the reported length becomes blank, which also removes the terminator: with
  // length 3, positions 3 to 511 are filled.
  std::fill(buffer.begin() + length, buffer.end(), ' ');
  yv::assignPadded(text, buffer);
}

void yvDlgEditTextStr(const std::string& text, std::string& result, int& status, int dialogNumber) {
  std::string in = yv::fixedField(
      text.substr(0, std::min<std::size_t>(text.size(), kLongBufferChars)), kLongBufferChars);
  std::string out(kLongBufferChars + 1, '\0');
  dlgEditText(in.c_str(), out.data(), status, dialogNumber);
  // The result ends at the first terminator, or after 512 characters if there is none. Without
  // this cut the zero bytes behind it would count as text.
  out.resize(out.find('\0') == std::string::npos ? kLongBufferChars : out.find('\0'));
  yv::assignPadded(result, out);
}

void yvDlgClose(int dialog) {
  Status_Bridge_State.dialogInputWords[0] = Status_Bridge_State.dialogInputWords[1] = 0;
  yvDlgDestroy(dialog);
  Status_Bridge_State.dialogOpen = 0;
}

void yvDlgCloseOptions() {
  dlgCloseOptionDialogs();
  Status_Bridge_State.dialogOpen = 0;
}

void status_scale_text(const std::string& text) {
  gxSetStatusField(kScaleField, plain(text).c_str());
}

void toolbar_pen_number(int pen) {
  // Two digits without leading blanks; a number too wide for them shows "**".
  const std::string shown = pen > 99 || pen < -9 ? std::string("**") : std::to_string(pen);
  gxSetToolbarField(kPenField, shown.c_str());
}

void status_field35_text(const std::string& text) {
  gxSetStatusField(kField35, plain(text).c_str());
}
void status_field20_text(const std::string& text) {
  gxSetStatusField(kField20, plain(text).c_str());
}

void toolbar_three_texts(const std::string& a, const std::string& b, const std::string& c) {
  const std::string* texts[3] = {&a, &b, &c};
  for (int i = 0; i < 3; ++i) {
    // The third field then keeps whatever it showed before.
    if (i == 2 && Status_Bridge_State.statusMode == kToolbarSkipMode) continue;
    std::string t = plain(*texts[i]);
    // Inner blanks go as well, so "1 : 50" is shown as "1:50".
    t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
    gxSetToolbarField(kThreeFields[i], t.c_str());
  }
}

namespace {
// Field 10 with the drawing's status text: the text last given, or the
// empty-status message for a blank one.
void showField10Text() {
  Status_Bridge_State.promptShown = 0;
  // Working on a copy keeps the message shown for a blank text out of field10. Only the first
  // character is tested, so a text that begins with a blank counts as blank.
  std::string shown = Status_Bridge_State.field10;
  if (shown.empty() || shown[0] == ' ') {
    shown = std::string(256, ' ');
    Message_Text(kEmptyStatusMessage, shown);
  }
  gxSetStatusField(kField10, plain(shown).c_str());
}
}  // namespace

void status_field10_text(const std::string& text) {
  // At a non-zero level the text is not stored either, so a later return from a prompt brings back
  // the text given before.
  if (Refsym_Level() != 0) return;
  yv::assignPadded(Status_Bridge_State.field10, text);
  showField10Text();
}

// When no command is busy, the field is redrawn only if a prompt still covers it, and the line
// passed in is ignored.
void status_message_line(std::string_view line) {
  if (tcIsBusy() == 0) {
    if (Status_Bridge_State.promptShown != 0) showField10Text();
    return;
  }
  std::string shown = plain(std::string(line));
  // The mark is removed only at the very start: "*** Pick a point" becomes "Pick a point".
  if (shown.rfind(kPromptMark, 0) == 0) shown.erase(0, kPromptMark.size());
  if (shown.find_first_not_of(' ') == std::string::npos) return;
  // Set only after the blank test, since a blank line has changed nothing that would need
  // restoring.
  Status_Bridge_State.promptShown = 1;
  gxSetStatusField(kField10, shown.c_str());
}

void status_layer_text(const std::string& text) {
  gxSetStatusField(kLayerField, plain(text).c_str());
}

void toolbar_layer_index() {
  int position = 0;
  Current_Layer_List_Position(position);
  // List positions count from 1 and tool-bar entries from 0; a position left at 0 selects -1.
  gxSelectToolbarEntry(kLayerListField, position - 1);
}

void set_style_from_toolbar(int code) { Set_Pen_And_Style(-1, Map_Code12_Back(code)); }

void get_grid_mode(int& mode) { mode = Grid_State.mode; }

void get_viewport_option(int& option) { option = Viewport_Option_Word; }
