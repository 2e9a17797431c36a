/*
 * Turns message numbers, texts and values into lines, which go to the text window or are collected
 * for the message window. The line writers compose a string and hand it to Put_Message_Line, where
 * the state in Message_Window_State decides: 0 writes it out, 1 stores it, 2 stores nothing. A
 * collected report needs a fixed order: Open_Message_Window, the lines, then a show-and-wait
 * function, which shows them, waits for a key and sets the state back to 0. Prompts take these
 * steps themselves when Prompt_Needs_Window returns 1.
 */
#include "console/prompt_line.h"

#include <algorithm>
#include <cmath>

#include "base/engine_reset.h"
#include "base/text_window.h"
#include "bridge/panels.h"
#include "console/conversions.h"
#include "console/macro_state.h"
#include "console/message_no_wait.h"
#include "console/messages.h"
#include "console/output_areas.h"
#include "console/point_input.h"
#include "console/text_utils.h"
#include "console/typed_input.h"
#include "database/text_shortening.h"
#include "graphics/device_output.h"
#include "graphics/engine_hooks.h"
#include "gui/text_window_state.h"
#include "gui/toolbar.h"
#include "links/slideshow_player.h"
#include "links/slideshow_state.h"

YV_ENGINE_RECORD(MessageWindowState, Message_Window_State);
YV_ENGINE_RECORD(PromptLineState, Prompt_Line_State);

namespace {

constexpr int kLine = 256;
constexpr int kLine2 = 512;
constexpr int kCollectedUsed = 127;
constexpr int kRangeValueMessage = 223;
constexpr int kReplaceMessage = 728;
constexpr int kNumberLineMessage = 1352;
// Compared for exact equality in Show_Message_Point, so callers must pass this very value to leave
// z out.
constexpr double kNoZ = -1e19;

MessageWindowState& window() { return Message_Window_State; }
PromptLineState& prompts() { return Prompt_Line_State; }

// Cuts to length first and trims trailing blanks second, so a cut that falls just after a blank
// leaves none at the end. A negative length gives an empty string.
std::string used(std::string_view text, int length) {
  const std::size_t n = std::min(text.size(), static_cast<std::size_t>(std::max(length, 0)));
  const std::string_view part = text.substr(0, n);
  return std::string(
      part.substr(0, std::min(part.size(), static_cast<std::size_t>(Len_Trim(part)))));
}

// The message trimmed within the given width.
std::string messageWithin(int n, int width) {
  const std::string m = yv::messageText(n);
  return used(m, width);
}

void writeLine(const std::string& line) { Put_Message_Line(line, static_cast<int>(line.size())); }

void windowMessage(int n) { writeLine(yv::messageText(n)); }

// While the slide-show player runs, the window is not shown: the show's
// step delay is waited instead of a key.
bool showAndWaitSkipped() {
  // Both cases close the window, which discards the collected lines; they do not reach shownLines.
  // The step delay is waited only when waits are not suppressed as well.
  if (Slideshow_Player_Active() != 0 || Message_Wait_Suppressed() != 0) {
    Close_Message_Window();
    if (Message_Wait_Suppressed() == 0) Slideshow_Step_Wait();
    return true;
  }
  return false;
}

bool reportsSkipped() {
  return yv::macroWord(yv::kMacroPlaying) != 0 || Is_Slideshow_Running() != 0;
}

}  // namespace

// ---- prompt line ----

void Prompt_Text(std::string_view text, int length) {
  if (prompts().suppressPrompts != 0) return;
  const std::size_t n = std::min(text.size(), static_cast<std::size_t>(std::max(length, 0)));
  const std::string line = "*** " + std::string(text.substr(0, n));
  Beep_If_Enabled();
  // With the window already collecting, Prompt_Needs_Window returns 0 and the line simply joins
  // the others, without a wait of its own.
  if (Prompt_Needs_Window() != 0) {
    Open_Message_Window();
    writeLine(line);
    Show_Messages_And_Wait();
    return;
  }
  writeLine(line);
}

void Prompt_Message(int n) {
  const std::string m = yv::messageText(n);
  Prompt_Text(m, static_cast<int>(m.size()));
  // While lines are being collected this stores an empty line after the message, as a separator.
  // When Prompt_Text opened its own window, the state is normally back to 0 by now and nothing is
  // added.
  if (window().state != 0) Clear_Prompt_Line();
}

void Prompt_Message_Append(int n, std::string_view text, int length) {
  std::string line = used(yv::messageText(n), yv::kMessageLength) + " " + used(text, length);
  if (line.size() > 79) line.resize(79);
  Put_Prompt_Line(line, static_cast<int>(line.size()));
}

void Prompt_Message_Text(int n, std::string_view text, int length) {
  const std::string m = yv::messageText(n);
  // Only a text that still begins with the marker is dropped, and only from toolbar mode 4 up;
  // otherwise message 728 is prompted like the rest.
  if (n == kReplaceMessage && m.rfind("$$REPLACE$$", 0) == 0 && get_toolbar_mode() >= 4) return;
  const std::string message = used(m, yv::kMessageLength);
  const std::string t = used(text, std::min(length, static_cast<int>(text.size())));
  const std::size_t L = message.size();
  const std::size_t T = t.size();
  // Message, two blanks and text must fit the 128-character field: 126 + 2 = 128.
  if (L + T <= 126) {
    std::string line = yv::fixedField(message + "  " + t, 128);
    Prompt_Text(line, 128);
    return;
  }
  // Long form: the message on its own line, the text on further lines.
  bool opened = false;
  if (Prompt_Needs_Window() == 1) {
    // Under deferral the first long message opens the window and is counted. From then on the
    // state is 1, so later messages find that no window is needed and join it. The wait is left to
    // Defer_Messages.
    if (prompts().deferral == 0 || prompts().deferralCount == 0) {
      Open_Message_Window();
      opened = true;
    }
    if (prompts().deferral != 0) ++prompts().deferralCount;
  }
  Beep_If_Enabled();
  writeLine("*** " + message);
  if (T <= 96) {
    writeLine("    " + t);
  } else {
    // A text of 200 characters gives pieces of 97, 97 and 6. With the four leading blanks a full
    // piece is 101 long, within the 127 a collected line holds.
    for (std::size_t from = 0; from < T; from += 97) writeLine("    " + t.substr(from, 97));
  }
  if (opened && prompts().deferral == 0) Show_Messages_And_Wait();
}

namespace {
// The value line of a range error goes to the prompt line whenever the text
// window is visible: the prompt-line mode is 1 around it.
void promptWithValue(int n, const std::string& value) {
  const int mode = prompts().lineMode;
  // The old mode is put back after the call, so the change reaches this one prompt only. It does
  // not help when the text window is hidden: Prompt_Needs_Window then still asks for the message
  // window.
  if (n == kRangeValueMessage) prompts().lineMode = 1;
  Prompt_Message_Text(n, value, static_cast<int>(value.size()));
  if (n == kRangeValueMessage) prompts().lineMode = mode;
}
}  // namespace

void Prompt_Message_Int(int n, int value) { promptWithValue(n, yv::intText(value)); }

void Prompt_Message_Real(int n, double value) { promptWithValue(n, yv::realText(value)); }

void Prompt_Two_Messages(int n, int m) {
  const std::string second = yv::messageUsed(m);
  Prompt_Message_Text(n, second, static_cast<int>(second.size()));
}

// Returns 1 when no window is collecting or shown and the prompt line cannot be used, either
// because the mode is 0 or below or because the text window is hidden.
int Prompt_Needs_Window() {
  return window().state == 0 && (prompts().lineMode <= 0 || guiTextWindowVisible() == 0) ? 1 : 0;
}

void Defer_Messages(int flag) {
  if (flag == 1) {
    prompts().deferral = 1;
    prompts().deferralCount = 0;
    return;
  }
  // Read before the two fields are cleared. Ending a deferral that gathered no long message
  // therefore shows nothing and does not wait.
  const bool collected = prompts().deferral != 0 && prompts().deferralCount > 0;
  prompts().deferral = 0;
  prompts().deferralCount = 0;
  if (collected) Show_Messages_And_Wait();
}

void Clear_Prompt_Line() {
  if (Slideshow_Player_Active() != 0) return;
  Put_Message_Line(" ", 1);
}

void Put_Prompt_Line(std::string_view text, int length) {
  // At most 255 characters are copied into the 256 blanks, so the last position stays blank.
  // Put_Message_Line trims the padding again before it stores or writes the line.
  const int n = std::min({length, 255, static_cast<int>(text.size())});
  std::string line(kLine, ' ');
  std::copy_n(text.begin(), std::max(n, 0), line.begin());
  Put_Message_Line(line, kLine);
}

// ---- message line ----

void Put_Message_Line(std::string_view text, int length) {
  MessageWindowState& w = window();
  const int n = std::min(length, static_cast<int>(text.size()));
  // The hook gets the line in every state, before trimming and before the limits below, so it also
  // sees lines that are not stored.
  message_line_hook(text.substr(0, static_cast<std::size_t>(std::max(n, 0))));
  if (w.state == 1 || w.state == 2) {
    const int first = std::min(n, MessageWindowState::kLineWidth);
    // One position of the 128 stays free, because Show_Message_Window writes a terminating NUL
    // right after the used part.
    const int usedLength = std::min(Len_Trim(text, first), kCollectedUsed);
    // Lines beyond the 400th and lines that come while the window is shown are dropped without
    // notice. A blank line has used length 0 but still takes a slot.
    if (w.state == 1 && w.count < MessageWindowState::kMaxLines) {
      w.lines[static_cast<std::size_t>(w.count)].set(
          text.substr(0, static_cast<std::size_t>(usedLength)));
      ++w.count;
    }
    return;
  }
  const int usedLength = std::min(Len_Trim(text, n), kLine);
  Write_Text_Window_Line(text, usedLength);
}

void Put_Message_Line_2(std::string_view text, int length) {
  MessageWindowState& w = window();
  const int n = std::min(length, static_cast<int>(text.size()));
  // Handed over before the hook is called here, since Put_Message_Line calls it too; the hook thus
  // sees the line once.
  if (w.state == 1 || w.state == 2) {
    Put_Message_Line(text, n);
    return;
  }
  message_line_hook(text.substr(0, static_cast<std::size_t>(std::max(n, 0))));
  Write_Text_Window_Line(text, std::min(Len_Trim(text, n), kLine2));
}

void Show_Message(int n) { writeLine(yv::fixedField(yv::messageText(n), kLine)); }

void Show_Message_Indented(int n) { writeLine(yv::fixedField(" " + yv::messageText(n), kLine)); }

void Show_Two_Messages(int a, int b) { writeLine(messageWithin(a, 72) + " " + yv::messageText(b)); }

void Show_Message_Int(int n, int i) { writeLine(messageWithin(n, 71) + " " + yv::formatI(i, 8)); }

void Show_Message_Two_Ints(int n, int i, int j) {
  writeLine(messageWithin(n, 63) + " " + yv::formatI(i, 8) + yv::formatI(j, 8));
}

void Show_Message_Real(int n, double x) {
  // The format follows the size so that the value fits 12 columns: 0.5 gets six decimals, 1234.5
  // three, 2500000 one, and above 1e8 the exponent form is used. Exactly 1000000 still gets three
  // decimals, as the limits are strict.
  const double a = std::fabs(x);
  std::string value;
  if (a > 1e8)
    value = yv::formatE(x, 12, 6);
  else if (a > 1e6)
    value = yv::formatF(x, 12, 1);
  else if (a < 1.0)
    value = yv::formatF(x, 12, 6);
  else
    value = yv::formatF(x, 12, 3);
  writeLine(messageWithin(n, 67) + " " + value);
}

void Show_Message_Point(int n, double x, double y, double z) {
  if (prompts().suppressPointEcho != 0) return;
  if (z == kNoZ) {
    writeLine(messageWithin(n, 53) + " " + yv::formatF(x, 14, 3) + yv::formatF(y, 14, 3));
  } else {
    writeLine(messageWithin(n, 43) + " " + yv::formatF(x, 14, 3) + yv::formatF(y, 14, 3) +
              yv::formatF(z, 14, 3));
  }
}

void Show_Message_Text(int n, std::string_view text, int length) {
  const std::string message = messageWithin(n, 72);
  const std::string t = used(text, std::min(length, kLine));
  // With the blank between them the line is at most 79 long. A message of 30 and a text of 48
  // characters share a line; with 49 the text moves to its own line, and above 64 it is shortened
  // first.
  if (message.size() + t.size() <= 78) {
    std::string line = message + " " + t;
    if (line.size() > 79) line.resize(79);
    writeLine(line);
    return;
  }
  writeLine(message);
  if (t.size() <= 64) {
    writeLine(t);
    return;
  }
  std::string shortened(kLine, ' ');
  Shorten_Text(255, t, shortened);
  writeLine(std::string(yv::trimmedRight(shortened)));
}

void Show_Symbol_Ascii(std::string_view text) {
  constexpr int kRow = 50;
  constexpr int kRows = 7;
  const int n = Len_Trim(text, 512);
  std::string header = " ASCII Equivalent of Symbols (" + yv::formatI(n, 3);
  header += n > kRow ? " CHAR, 50 per Line) :-" : " CHAR) :-";
  writeLine(header);
  // At most 7 rows of 50, or 350 characters, are written, although the header counts within the
  // first 512. The first wholly blank row ends the listing.
  for (int r = 0; r < kRows; ++r) {
    const std::size_t from = static_cast<std::size_t>(r * kRow);
    if (from >= text.size()) break;
    const std::string_view row = text.substr(from, std::min<std::size_t>(kRow, text.size() - from));
    if (row.find_first_not_of(' ') == std::string_view::npos) break;
    std::string line = " ";
    // The character 0x7f is written as two signs, so such a row becomes longer than its 50
    // characters.
    for (const char c : row) line += c == '\x7f' ? std::string("@@") : std::string(1, c);
    writeLine(line);
  }
}

// ---- message window ----

void Open_Message_Window() {
  toolbox_hiding_mode(1);
  window().state = 1;
}

namespace {
std::vector<std::string>& shownLines() {
  static std::vector<std::string> lines;
  return lines;
}
}  // namespace

void Show_Message_Window() {
  MessageWindowState& w = window();
  // Only a collecting window can be shown. A second call finds state 2 and returns, so the lines
  // are not recorded twice.
  if (w.state != 1) return;
  if (w.panel != -1) Close_Panel(w.panel);
  w.panel = -1;
  auto& shown = shownLines();
  for (int i = 0; i < w.count; ++i) {
    auto& line = w.lines[static_cast<std::size_t>(i)];
    const int u = std::min(Len_Trim(line.view()), kCollectedUsed);
    line.chars[u] = '\0';
    // The oldest line goes before the new one is added, which keeps the record at kShownLinesKept
    // or fewer.
    if (shown.size() >= yv::kShownLinesKept) shown.erase(shown.begin());
    shown.emplace_back(line.chars, static_cast<std::size_t>(u));
  }
  w.state = 2;
}

void Close_Message_Window() {
  MessageWindowState& w = window();
  // With state 0 there is nothing to release and only the toolbox mode is reset, so closing twice
  // does no harm to the output area or the input state.
  if (w.state != 0) {
    w.state = 0;
    w.count = 0;
    if (w.panel != -1) Close_Panel(w.panel);
    w.panel = -1;
    Input_Line_State.reading = 0;
    Select_Output_Area(1);
  }
  toolbox_hiding_mode(0);
}

// The collected lines and their count stay untouched, so collection resumes where it stopped.
// There is a single slot for the saved state: a second save before the restore would overwrite it
// with 0.
void Suspend_Message_Window(int flag) {
  MessageWindowState& w = window();
  if (flag == 1) {
    w.state = w.savedState;
  } else {
    w.savedState = w.state;
    w.state = 0;
  }
  toolbox_hiding_mode(0);
}

void Message_Window(int n) {
  if (n < 2)
    Show_Messages_And_Wait();
  else
    Open_Message_Window();
}

int Message_Wait_Suppressed() { return Message_No_Wait_Word; }

void Show_Messages_And_Wait() {
  if (showAndWaitSkipped()) return;
  // The kind is set before the window is shown and stays set through the wait. The skipped case
  // above returns earlier and leaves it unchanged.
  window().kind = 1;
  Show_Message_Window();
  int key = 0;
  Pause_For_Key(key);
  Close_Message_Window();
  window().kind = 0;
}

void Show_Messages_And_Wait_2() {
  if (showAndWaitSkipped()) return;
  Show_Message_Window();
  int key = 0;
  Pause_For_Key(key);
  Close_Message_Window();
}

void Show_Messages_And_Wait_Flush() {
  if (showAndWaitSkipped()) return;
  window().kind = 1;
  Show_Message_Window();
  flushg();
  int key = 0;
  Pause_For_Key(key);
  // Ends the collection directly instead of through Close_Message_Window: the panel handle, the
  // reading flag and the toolbox mode are left alone.
  window().state = 0;
  window().count = 0;
  Select_Output_Area(1);
  window().kind = 0;
}

namespace {
// Shows the collected lines, waits in the given key mode and closes: out 1
// when the answer was the cancel code -99.
void showWaitForCancel(int mode, int& out) {
  out = 0;
  if (showAndWaitSkipped()) return;
  Show_Message_Window();
  // Pause_For_Key takes the key mode in this variable and returns the answer in the same one. A
  // skipped wait leaves out at 0, as if the user had not cancelled.
  int key = mode;
  Pause_For_Key(key);
  Close_Message_Window();
  if (key == -99) out = 1;
}
}  // namespace

void Show_Messages_Ask_Escape(int& out) { showWaitForCancel(-98, out); }

void Show_Messages_Ask_Choice(int& out, int form) {
  out = 0;
  if (showAndWaitSkipped()) return;
  window().kind = form != 0 ? 11 : 1;
  window().kind2 = window().kind;
  Show_Message_Window();
  int key = -98;
  Pause_For_Key(key);
  Close_Message_Window();
  window().kind = 0;
  window().kind2 = 0;
  // Keys -18 down to -89 become choices 1 to 72: -18 gives 18 - 17 = 1, -20 gives 3. Any other
  // key, the cancel code -99 included, leaves 0.
  if (key >= -89 && key <= -18) out = -key - 17;
}

void Show_Messages_Maybe_Choice(int& out, int form) {
  if (prompts().choiceFlag != 0) {
    out = 0;
    Show_Messages_And_Wait();
  } else {
    Show_Messages_Ask_Choice(out, form);
  }
}

void Wait_Messages_Cancel(int& out) { showWaitForCancel(-1, out); }

void Show_Messages_Ask_Cancel(int& out) {
  window().kind = 1;
  Wait_Messages_Cancel(out);
  window().kind = 0;
}

// ---- error reports and message lists ----

void Show_Message_Lines(int k, int n, int mode) {
  // A mode of 10 or more also overrides the check for a running slide show. Such a report clears
  // the macro-playing word while it is up, so the old value is saved first and put back last,
  // after macro input is resumed.
  const bool evenWhilePlaying = mode > 9;
  if (reportsSkipped() && !evenWhilePlaying) return;
  const int playing = yv::macroWord(yv::kMacroPlaying);
  if (evenWhilePlaying) yv::macroWord(yv::kMacroPlaying) = 0;
  Suspend_Macro_Input(1);
  Open_Message_Window();
  // Writes k consecutive messages: n = 500 and k = 3 give 500, 501 and 502.
  for (int i = 0; i < k; ++i) windowMessage(n + i);
  Show_Messages_And_Wait();
  Suspend_Macro_Input(0);
  if (evenWhilePlaying) yv::macroWord(yv::kMacroPlaying) = playing;
}

void Show_Three_Messages(int a, int b, int c, int mode) {
  const bool evenWhilePlaying = mode > 9;
  if (reportsSkipped() && !evenWhilePlaying) return;
  const int playing = yv::macroWord(yv::kMacroPlaying);
  if (evenWhilePlaying) yv::macroWord(yv::kMacroPlaying) = 0;
  Suspend_Macro_Input(1);
  Open_Message_Window();
  for (const int m : {a, b, c}) {
    // A number of 0 or below stands for an empty line, so callers can space the text out.
    if (m > 0)
      windowMessage(m);
    else
      writeLine(" ");
  }
  // Selected after the lines are stored and before the wait; closing the window selects area 1
  // again.
  Select_Output_Area(-1);
  Show_Messages_And_Wait();
  Suspend_Macro_Input(0);
  if (evenWhilePlaying) yv::macroWord(yv::kMacroPlaying) = playing;
}

namespace {
void messageBlock(int k, int n, int beepFlag, std::string_view text, int m) {
  Open_Message_Window();
  if (beepFlag != 0) beep();
  Show_Message_Text(m, text, static_cast<int>(text.size()));
  // The value -9999 leaves the block with its heading line only. Otherwise k chooses the form: k
  // consecutive messages from n, or for k below 1 the number n itself.
  if (n != -9999) {
    if (k < 1) {
      // These ten numbers have an explaining text 2500 lower, written ahead of the number line:
      // 6413 takes message 3913 and 6422 takes 3922.
      if (n >= 6413 && n <= 6422) windowMessage(n - 2500);
      Show_Message_Int(kNumberLineMessage, n);
    } else {
      for (int i = 0; i < k; ++i) windowMessage(n + i);
    }
  }
}
}  // namespace

void Show_Message_Block(int k, int n, int beepFlag, std::string_view text, int m) {
  if (reportsSkipped()) return;
  Suspend_Macro_Input(1);
  messageBlock(k, n, beepFlag, text, m);
  Show_Messages_And_Wait();
  Suspend_Macro_Input(0);
}

void Show_Message_Block_Ask(int k, int n, int beepFlag, std::string_view text, int m, int& out) {
  // Set before the early returns, so a report that is skipped reads as not cancelled.
  out = 0;
  if (reportsSkipped() || prompts().importRunning != 0) return;
  if ((n == 3992 || n == 3993) && prompts().reportFlags == 0) return;
  Suspend_Macro_Input(1);
  messageBlock(k, n, beepFlag, text, m);
  Show_Messages_Ask_Escape(out);
  Suspend_Macro_Input(0);
}

namespace yv {
std::string messageWindowLine(int i) {
  const MessageWindowState& w = window();
  // The count drops to 0 when the window closes, so lines can be read only while it collects or is
  // shown; after that use shownMessageLines.
  if (i < 1 || i > w.count) return {};
  const std::string_view line = w.lines[static_cast<std::size_t>(i - 1)].view();
  // Once shown, a line holds a NUL after its used part. Without one, find returns npos and the
  // whole field is taken and trimmed.
  const std::size_t nul = line.find('\0');
  return std::string(trimmedRight(line.substr(0, nul)));
}

const std::vector<std::string>& shownMessageLines() { return shownLines(); }

void resetPromptLine() {
  shownLines().clear();
  // The panel handle is overwritten with -1 and no panel is closed here.
  Message_Window_State = MessageWindowState{};
  Prompt_Line_State = PromptLineState{};
}
YV_ENGINE_RESET_HOOK(resetPromptLine);
}  // namespace yv
