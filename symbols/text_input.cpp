/*
 * Gathers the characters of a symbol string, asks its height, and turns symbols that are already
 * placed. Typed lines and palette picks are two routes into one buffer: Compose_Symbol_String
 * chooses between them, can switch from picking to typing midway, and converts line breaks last,
 * whichever route was used. Text_Settings is the shared state, giving the font, the scaled-height
 * switch and the current direction. A cancelled height or rotation leaves the caller's values as
 * they were.
 */
#include "symbols/text_input.h"

#include <cmath>
#include <numbers>
#include <string>

#include "attributes/truetype_mapping.h"
#include "base/fixed_text.h"
#include "console/messages.h"
#include "console/option_lists.h"
#include "console/output_areas.h"
#include "console/pen_settings.h"
#include "console/point_prompts.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/entities.h"
#include "database/entity_operations.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "display/entity_drawing.h"
#include "geometry/drawing_scale.h"
#include "graphics/device_output.h"
#include "graphics/pen_state.h"
#include "graphics/point_wrappers.h"
#include "graphics/symbol_panel_layout.h"
#include "symbols/control_characters.h"
#include "symbols/symbol_strings.h"
#include "symbols/text_settings.h"

using namespace yv::text_input;

namespace {

constexpr int kPicked = 1, kSecondButton = 2;
constexpr int kCancelled = 3;
constexpr int kCollectMessages = 2;
// Added to a one-based palette index to give a character code: index 1 becomes 32, the blank, and
// index 34 becomes 65, "A".
constexpr int kWholeCharacterSet = 31;

// One pick from the live palette of the current symbol file.
void palettePick(int& choice, int& kind) {
  Screen_Menu_Pick(choice, kind, kFirstPaletteList + Text_Settings.fontNumber, 0);
}

// One typed line as it stands, blank-padded to 512.
std::string readLine(int& rc) {
  const std::string prompt = yv::messageText(kLinePrompt);
  Put_Prompt_Line(prompt, static_cast<int>(prompt.size()));
  std::string line(kBufferChars, ' ');
  rc = 0;
  Read_Input_Line(line, rc, 0, "", 0, ' ');
  return line;
}

void blankAfter(std::string& buffer, int length) {
  // Resizing pads a short string or cuts a long one, but leaves old characters standing after
  // length; the loop blanks those.
  buffer.resize(kBufferChars, ' ');
  for (int i = length; i < kBufferChars; ++i) buffer[static_cast<std::size_t>(i)] = ' ';
}

}  // namespace

namespace yv {
double snappedAngle(double degrees, double step) {
  if (step <= 0.0) return degrees;
  // Halves round away from zero: with a step of 15, 50 gives 45 and 52.5 gives 60.
  return std::round(degrees / step) * step;
}
}  // namespace yv

void Convert_Line_Breaks(std::string& buffer, int length, int& newLength) {
  std::string out;
  const std::string text = buffer.substr(0, static_cast<std::size_t>(std::max(length, 0)));
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Pairs are taken from the left, so "@@@" gives a break followed by a plain "@".
    if (text[i] == '@' && i + 1 < text.size() && text[i + 1] == '@') {
      out.push_back(kLineBreak);
      ++i;
    } else {
      out.push_back(text[i]);
    }
  }
  if (!out.empty() && out.back() == kLineBreak) out.pop_back();
  newLength = static_cast<int>(out.size());
  // Each pair shortens the text by one, so blanks fill the freed tail and the buffer keeps its
  // size: "A@@B" becomes three characters and a blank, with newLength 3.
  buffer.replace(0, text.size(), out + std::string(text.size() - out.size(), ' '));
}

void Read_Text_Lines(std::string& buffer, int& length, int keyboard, int& escaped, int /*spare*/) {
  escaped = 0;
  length = 0;
  std::string text;
  if (keyboard == 0) Message_Window(kCollectMessages);
  for (const int m : kFirstLineMessages) Show_Message(m);
  bool first = true;
  for (;;) {
    if (!first) Show_Message(kNextLineMessage);
    first = false;
    int rc = 0;
    const std::string line = readLine(rc);
    if (rc == 1) {
      escaped = 1;
      break;
    }
    std::string used(yv::trimmedRight(line));
    // Trimming has already run, so a line of nothing but blanks counts as empty and does not end
    // the input.
    if (used.empty()) continue;
    if (used.front() == '!') {
      escaped = 1;
      break;
    }
    bool more = false;
    // The double mark must be tested before the single one, since a line ending in "^^" also ends
    // in "^".
    if (used.ends_with("^^")) {
      used.resize(used.size() - 2);
      more = true;
    } else if (used.ends_with("^")) {
      used.pop_back();
    }
    text += used;
    // Cutting ends the input even when the line asked for another.
    if (static_cast<int>(text.size()) > kBufferChars) {
      Show_Message(kTooLongMessage);
      text.resize(kBufferChars);
      break;
    }
    if (!more) break;
  }
  // An escape on a later line also discards the lines gathered before it.
  if (escaped != 0) text.clear();
  length = static_cast<int>(text.size());
  buffer = text;
  blankAfter(buffer, length);
}

void Compose_Symbol_String(std::string& buffer, int& length, int mode, int& lastIndex, int message,
                           int messageValue, int keyboard) {
  buffer.assign(kBufferChars, ' ');
  length = 0;
  if (keyboard != 0)
    mode = -1;
  else
    Layout_Symbol_Panel();
  int escaped = 0;
  // The keyboard flag has made mode non-zero by now, so it leads to typing, but only without a
  // message; with one, the palette is used.
  if (message == 0 && mode != 0) {
    Read_Text_Lines(buffer, length, keyboard, escaped, 0);
  } else {
    const int shown = message != 0 ? message : kComposeMessage;
    if (messageValue != 0)
      Prompt_Message_Int(shown, messageValue);
    else
      Prompt_Message(shown);
    toolbox_hiding_mode(1);
    std::string picked;
    bool typed = false;
    for (;;) {
      int choice = 0, kind = 0;
      palettePick(choice, kind);
      if (kind == kPicked && choice >= 1) {
        if (static_cast<int>(picked.size()) >= kMaxPicked) {
          Show_Message(kTooLongMessage);
          break;
        }
        picked.push_back(static_cast<char>(choice + kWholeCharacterSet));
        lastIndex = choice;
        if (message != 0) break;
        continue;
      }
      if (kind == kSecondButton && message == 0) {
        // Typed text replaces earlier picks: once typed is set, picked is no longer copied into
        // the buffer below.
        Read_Text_Lines(buffer, length, keyboard, escaped, 0);
        typed = true;
      }
      break;
    }
    // Every way out of the loop is a break, so the mode set to 1 above is put back to 0.
    toolbox_hiding_mode(0);
    if (!typed) {
      length = static_cast<int>(picked.size());
      if (length > 0 && Map_TrueType_Font(Text_Settings.fontNumber) != 0) {
        // The string is widened for the expansion, so afterwards length, not its size, marks the
        // end of the text.
        picked.resize(yv::control_characters::kMaxChars, ' ');
        Expand_Control_Characters(picked, length);
      }
      buffer = picked.substr(0, static_cast<std::size_t>(length));
    }
  }
  if (escaped != 0) length = 0;
  Convert_Line_Breaks(buffer, length, length);
  blankAfter(buffer, length);
  Remove_Option_Panel(3);
  Select_Output_Area(1);
}

void Height_From_Two_Points(double& distance, int message) {
  Prompt_Message(message);
  double x1, y1, z1, x2, y2, z2;
  int status = 0;
  Ask_Two_Points(x1, y1, z1, x2, y2, z2, status, 1);
  // A cancel gives 0, which Ask_Text_Height takes as no new height.
  distance = status > 2 ? 0.0 : std::hypot(x2 - x1, y2 - y1, z2 - z1);
}

void Ask_Text_Height(double& height, int& status) {
  const double base = Drawing_Scale_Common.baseScale;
  // With a base scale of 50, a height of 100 is shown as 2 and a typed 3 gives 150. A zero scale
  // switches scaling off, which avoids dividing by it.
  const bool scaled = Text_Settings.scaledHeight != 0 && base != 0.0;
  const double shown = scaled ? height / base : height;
  std::string answer(32, ' ');
  status = 0;
  Ask_Text(kHeightPrompt, yv::fixedField(std::to_string(shown), 20), answer, 32, status);
  if (status > 2 || status == 1) {
    // Status 1 is turned into 3, so a caller need only test for above 2.
    status = kCancelled;
    return;
  }
  const std::string a(yv::trimmedRight(answer));
  double value = 0.0;
  try {
    value = a == "points" ? 0.0 : std::stod(a);
  } catch (...) { value = shown; }
  if (value == 0.0) Height_From_Two_Points(value, kHeightPointsMessage);
  if (scaled) value *= base;
  if (value != 0.0) {
    height = value;
    Set_Text_Height(value);
  }
}

void Drag_Rotate_Symbol(int n, int interactive, int font, int flag1, int flag2, int justification,
                        double& cosine, double& sine, double height, double widthRatio,
                        double spacing, double slant, int attribute, int restoreAttributes,
                        double angleStep, int toggle) {
  // The sign of font is a flag: when negative, rewrite skips the erase, and the absolute value is
  // the font number.
  const bool erased = font < 0;
  font = std::abs(font);
  double x0 = 0, y0 = 0, z0 = 0;
  Get_Symbol_Position(n, x0, y0, z0);
  const double oldCos = cosine, oldSin = sine;
  const auto rewrite = [&](double c, double s) {
    if (!erased) Symbol_Operation(n, yv::entity_mode::kErase);
    if (restoreAttributes != 0) Restore_Attributes();
    Change_Symbol_Record(-n, font, flag1, flag2, justification, c, s, height, widthRatio, spacing,
                         slant, attribute, toggle);
  };
  if (interactive != 0) {
    Prompt_Message(kRotateMessage);
    Rubber_Band_From(x0, y0, z0);
    double x = 0, y = 0, z = 0;
    int key = 0;
    Get_Point_And_Key(x, y, z, key);
    const double near = 5.0 * Drawing_Scale_Common.displaySize;
    // A point too close to the insertion point gives no dependable direction, so it is treated
    // like a cancel. Otherwise, an offset of (10, 5) lies at 26.57 degrees and a step of 15 turns
    // it into 30.
    if (key <= 2 && std::hypot(x - x0, y - y0) >= near) {
      const double degrees =
          yv::snappedAngle(std::atan2(y - y0, x - x0) * 180.0 / std::numbers::pi, angleStep);
      const double c = std::cos(degrees * std::numbers::pi / 180.0);
      const double s = std::sin(degrees * std::numbers::pi / 180.0);
      // A direction that is practically unchanged causes no erase and no new record; the symbol is
      // still drawn at the end.
      if (std::fabs(c - oldCos) + std::fabs(s - oldSin) >= 0.0001) {
        cosine = c;
        sine = s;
        rewrite(cosine, sine);
      }
    } else {
      cosine = oldCos;
      sine = oldSin;
    }
    Rubber_Band_Off();
  } else {
    rewrite(cosine, sine);
  }
  Draw_Symbol_Entity(n, 0);
}

void Drag_Rotate_Current_Symbol(int n, double angleStep) {
  int flag1 = 0, flag2 = 0, j = 0;
  double xs = 0, ys = 0, h = 0, r = 0, slant = 0, spacing = 0;
  Get_Text_Settings(flag1, flag2, j, xs, ys, h, r, slant, spacing);
  // Local copies take the new direction, so turning one symbol does not write it back to
  // Text_Settings here.
  double c = Text_Settings.cosine, s = Text_Settings.sine;
  Drag_Rotate_Symbol(n, 1, Text_Settings.fontNumber, flag1, flag2, j, c, s, h, r, spacing, slant,
                     -1, 0, angleStep, 0);
}
