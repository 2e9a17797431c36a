/*
 * Fetches catalogue messages by number and writes them to the message line, the message window or
 * the prompt line. One helper words the text for all of them, and the line outputs then share
 * another that brings it to a fixed width. The suppression flag silences only Put_Dxf_Message; the
 * other calls write regardless.
 */
#include "exchange/dxf_messages.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "base/engine_reset.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "console/text_utils.h"

int Dwg_Input = 0;
int Dxf_Message_Suppressed = 0;

namespace {

YV_ENGINE_RESET_HOOK([] {
  Dwg_Input = 0;
  Dxf_Message_Suppressed = 0;
});

constexpr int kMessageLineWidth = 256;
constexpr int kWindowLineWidth = 80;

// Message n in its 72 characters, worded for the file in hand.
std::string worded(int n) {
  std::string text = yv::messageText(n);
  if (Dwg_Input == 1) {
    const std::size_t at = text.find("DXF");
    if (at != std::string::npos && at + 3 <= static_cast<std::size_t>(yv::kMessageLength))
      text.replace(at, 3, "DWG");
  }
  return text;
}

void messageLine(const std::string& text, int width) {
  std::string line(static_cast<std::size_t>(width), ' ');
  // Short text leaves blanks up to the width; longer text is cut, so the line has exactly width
  // characters.
  line.replace(0, std::min(text.size(), line.size()), text.substr(0, line.size()));
  Put_Message_Line(line, width);
}

}  // namespace

void Put_Dxf_Message(int n) {
  if (Dxf_Message_Suppressed != 0) return;
  messageLine(worded(n), kMessageLineWidth);
}

void Dxf_Show_Message(int n) { messageLine(worded(n), kWindowLineWidth); }

void Dxf_Prompt_Message(int n) {
  // Prompt_Text puts the "*** " in front.
  const std::string text = worded(n);
  Prompt_Text(text, static_cast<int>(text.size()));
  if (Message_Window_State.state == 1) Clear_Prompt_Line();
}

void Dxf_Error_Message(int n, int code) {
  std::string text = worded(n);
  text.resize(static_cast<std::size_t>(Len_Trim(text)));
  char number[16];
  // Right-aligned: 42 becomes six blanks and "42".
  std::snprintf(number, sizeof number, "%8d", code);
  messageLine(text + " " + number, kMessageLineWidth);
}
