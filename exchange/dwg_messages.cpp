/*
 * Fetches catalogue texts, fills in values and shows them as text window lines or boxes. The lines
 * all end in textLine, and beepLine puts the beep before it. The wording comes from dwg_msg_text,
 * whose single static buffer means that a caller needing two messages has to copy the first.
 */
#include "exchange/dwg_messages.h"

#include <string>

#include "base/system_hooks.h"
#include "base/text_window.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "console/text_utils.h"
#include "exchange/catalogue_format.h"
#include "graphics/device_output.h"

namespace {

constexpr int kSkippedMessage = 2413;

void textLine(const std::string& text) {
  Write_Text_Window_Line(text, static_cast<int>(text.size()));
}

void beepLine(const std::string& text) {
  beep();
  textLine(text);
}

}  // namespace

const char* dwg_msg_text(int n) {
  static std::string buffer;
  std::string text = yv::messageText(n);
  // The string is replaced at each call, so a pointer from an earlier call must not be used
  // afterwards.
  buffer = text.substr(0, static_cast<std::size_t>(Len_Trim_Caret(text, yv::kMessageLength)));
  return buffer.c_str();
}

void dwg_msg_beep(int n, int value) { beepLine(yv::formatCatalogue(dwg_msg_text(n), {value})); }

void dwg_msg_text_line(int n, const char* text) {
  // Tested before anything else, so a null text does not even beep.
  if (!text) return;
  beepLine(std::string(dwg_msg_text(n)) + " " + text);
}

void dwg_msg_line(int n) { beepLine(dwg_msg_text(n)); }

void dwg_text_line(std::string_view text) { beepLine(std::string(text)); }

void dwg_msg_line_quiet(int n) { textLine(dwg_msg_text(n)); }

void dwg_msg_skipped(int value) { dwg_msg_beep(kSkippedMessage, value); }

void dwg_msg_skipped(const char* kind) {
  beepLine(yv::formatCatalogue(dwg_msg_text(kSkippedMessage), {kind}));
}

void dwg_msg_box(int n, int m) {
  // Copied into a string because fetching the caption overwrites the buffer that holds this text.
  const std::string text = dwg_msg_text(n);
  yv::above::showBox(text, dwg_msg_text(m), yv::box::Ok | yv::box::IconExclamation);
}

void dwg_text_box(int n, std::string_view text) {
  yv::above::showBox(std::string(text), dwg_msg_text(n), yv::box::Ok | yv::box::IconExclamation);
}

void dwg_show_lines(int count, int first, int mode) { Show_Message_Lines(count, first, mode); }
