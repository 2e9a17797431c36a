#pragma once
// The engine's blank-padded, by-reference forms of the window layer's dialog
// and status-line operations: each wrapper copies the engine's text into its
// own 257-character buffer, trims it at the used length (or before a
// trailing "^^") and hands the terminated text on.
#include <string>
#include <string_view>

namespace yv::bridge {
inline constexpr int kBufferChars = 257;
inline constexpr int kLongBufferChars = 512;
inline constexpr int kEmptyStatusMessage = 2749;
inline constexpr std::string_view kPromptMark = "*** ";  // in front of a prompt line
inline constexpr int kToolbarSkipMode = 31;
// Status-line and tool-bar fields.
inline constexpr int kScaleField = 90, kPenField = 30, kField35 = 35, kField20 = 20, kField10 = 10,
                     kLayerField = 15, kLayerListField = 40;
inline constexpr int kThreeFields[3] = {50, 60, 70};
enum class Trim { Plain, Caret };
// The used part of the text as the wrapper hands it on.
std::string trimmedText(std::string_view text, Trim rule);
}  // namespace yv::bridge

struct Status_Bridge_State_Record {
  int dialogOpen;       // 1 between yvDlgCreateStr and yvDlgClose
  int statusMode;       // the status-line mode word (31: field 70 is skipped)
  std::string field10;  // the text last given to status field 10
  int dialogInputWords[2];
  int promptShown;  // 1 while field 10 shows a prompt line instead
};
extern Status_Bridge_State_Record Status_Bridge_State;

void yvDlgCreateStr(int& dialog, const std::string& title, int x, int y, int width, int height);
void yvDlgCreateMsg(int& dialog, int message, int x, int y, int width, int height);
void yvDlgLabelStr(int dialog, const std::string& text, int alignment, int id, int x, int y, int w,
                   int h);
void yvDlgPushButtonStr(int dialog, const std::string& text, int flags, int id, int x, int y, int w,
                        int h);
void yvDlgEditBoxStr(int id, const std::string& text, int dialog, int style, int x, int y, int w,
                     int h);
void yvDlgSetCaptionStr(int dialog, int id, const std::string& text);
void yvDlgIconStr(int dialog, const std::string& name, int icon, int x, int y, int w, int h);
void yvDlgListAddStr(int dialog, int id, const std::string& text);
void yvDlgTextWidthStr(int dialog, const std::string& text, int& width);
void yvDlgDefaultTextWidthStr(int dialog, const std::string& text, int& width);
// The control's text into the caller's field (blank-padded or cut).
void yvDlgGetTextStr(int dialog, int id, std::string& text);
void yvDlgEditTextStr(const std::string& text, std::string& result, int& status, int dialogNumber);
void yvDlgClose(int dialog);
void yvDlgCloseOptions();

void status_scale_text(const std::string& text);
void toolbar_pen_number(int pen);
void status_field35_text(const std::string& text);
void status_field20_text(const std::string& text);
void toolbar_three_texts(const std::string& a, const std::string& b, const std::string& c);
void status_field10_text(const std::string& text);
// A prompt or message line as status field 10 shows it: while a command
// runs, the line itself (without its "*** "; a blank line leaves the field
// as it is); between commands, the text status_field10_text was last given.
void status_message_line(std::string_view line);
void status_layer_text(const std::string& text);
void toolbar_layer_index();
void set_style_from_toolbar(int code);
void get_grid_mode(int& mode);
void get_viewport_option(int& option);
