#pragma once
// The prompt line, the message line and the message window.
//
// Prompt and message lines go to the text window; while the message window
// collects (state 1) every line goes into the window instead, up to 400 lines
// of at most 127 characters, shown together with a wait for a key.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/fixed_text.h"

// The message window's collection state.
struct MessageWindowState {
  static constexpr int kMaxLines = 400;
  static constexpr int kLineWidth = 128;
  int state = 0;  // 0 not collecting, 1 collecting, 2 shown
  int count = 0;  // lines stored
  std::array<yv::FixedChars<kLineWidth>, kMaxLines> lines{};
  int panel = -1;  // on-screen panel handle, -1 none
  int savedState = 0;
  int kind = 0;  // 0 normally, 1 in a show-and-wait, 11 the choice form
  int kind2 = 0;
};
extern MessageWindowState Message_Window_State;

// Prompt settings.
struct PromptLineState {
  int lineMode = 1;  // 0 or below: prompts go to the message window
  int deferral = 0;  // long messages deferred into one window
  int deferralCount = 0;
  int suppressPrompts = 0;    // Prompt_Text writes nothing
  int suppressPointEcho = 0;  // Show_Message_Point writes nothing
  int choiceFlag = 0;         // Show_Messages_Maybe_Choice waits plainly
  int reportFlags = 1;        // error reports 3992 and 3993 shown when set (the default)
  int importRunning = 0;      // a drawing import runs: error reports skipped
  int secondBaseline = 0;     // device y of the second prompt line in the drawing area
};
extern PromptLineState Prompt_Line_State;

// Prompt line.
void Prompt_Message(int n);
void Prompt_Text(std::string_view text, int length);
void Prompt_Message_Append(int n, std::string_view text, int length);
void Prompt_Message_Text(int n, std::string_view text, int length);
void Prompt_Message_Int(int n, int value);
void Prompt_Message_Real(int n, double value);
void Prompt_Two_Messages(int n, int m);
int Prompt_Needs_Window();
void Defer_Messages(int flag);
void Clear_Prompt_Line();
void Put_Prompt_Line(std::string_view text, int length);

// Message line.
void Put_Message_Line(std::string_view text, int length);
void Put_Message_Line_2(std::string_view text, int length);
void Show_Message(int n);
void Show_Message_Indented(int n);
void Show_Two_Messages(int a, int b);
void Show_Message_Int(int n, int i);
void Show_Message_Two_Ints(int n, int i, int j);
void Show_Message_Real(int n, double x);
// z of -1e19 marks a two-dimensional point: only x and y are written.
void Show_Message_Point(int n, double x, double y, double z);
void Show_Message_Text(int n, std::string_view text, int length);
void Show_Symbol_Ascii(std::string_view text);
// Writers that put a literal text where the others put a message: the text's
// used part (within 69 characters for the integer forms, 512 for the others)
// and one blank, then the values: integers "(i10)" each through
// Put_Message_Line; reals "(f16.4)" each, four reals "(f14.3)" each and a
// second text through Put_Message_Line_2.
void Show_Text_Int(std::string_view text, int i);
void Show_Text_Two_Ints(std::string_view text, int i, int j);
void Show_Text_Three_Ints(std::string_view text, int i, int j, int k);
void Show_Text_Real(std::string_view text, double x);
void Show_Text_Two_Reals(std::string_view text, double x, double y);
void Show_Text_Three_Reals(std::string_view text, double x, double y, double z);
void Show_Text_Four_Reals(std::string_view text, double a, double b, double c, double d);
void Show_Text_Text(std::string_view text, std::string_view second);

// Message window.
void Open_Message_Window();
void Show_Message_Window();
void Close_Message_Window();
// 1 restores the saved state; other values save it and stop collecting.
// (Callers also know it as Suspend_Message_Collection.)
void Suspend_Message_Window(int flag);
// n below 2 shows and waits; 2 or more opens the window.
void Message_Window(int n);
void Show_Messages_And_Wait();
void Show_Messages_And_Wait_2();
void Show_Messages_And_Wait_Flush();
void Show_Messages_Ask_Escape(int& out);
void Show_Messages_Ask_Choice(int& out, int form);
// The collected lines with the entity-action buttons (Delete, Move, Copy;
// set 1 adds Edit): out the button chosen (1 to 4), 0 when the window was
// closed without one.
void Show_Messages_With_Actions(int& out, int buttonSet);
void Show_Messages_Maybe_Choice(int& out, int form);
void Show_Messages_Ask_Cancel(int& out);
void Wait_Messages_Cancel(int& out);
// Message_No_Wait_Word: the show-and-wait steps only close the window.
int Message_Wait_Suppressed();

// Error reports and message lists.
void Show_Message_Lines(int k, int n, int mode);
void Show_Three_Messages(int a, int b, int c, int mode);
void Show_Message_Block(int k, int n, int beep, std::string_view text, int m);
void Show_Message_Block_Ask(int k, int n, int beep, std::string_view text, int m, int& out);

// Rewrites the status fields of the main window.
void Update_Status_Line();

namespace yv {
// The used part of stored message-window line i (1-based).
std::string messageWindowLine(int i);
// The lines of the message windows shown since the last reset, oldest first
// (at most the last kShownLinesKept), for checking what the user was shown.
inline constexpr std::size_t kShownLinesKept = 4096;
const std::vector<std::string>& shownMessageLines();
// Back to the start-up state (tests).
void resetPromptLine();
}  // namespace yv
