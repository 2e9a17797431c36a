// Message-line writers for literal texts.
#include <algorithm>
#include <initializer_list>
#include <string>

#include "console/conversions.h"
#include "console/prompt_line.h"
#include "console/text_utils.h"

namespace {
// Each writer builds one message line, the used part of a text, a blank, then numbers or a second
// text, and passes it on with its length. Integer lines are cut shorter and go to
// Put_Message_Line; real and text lines go to Put_Message_Line_2. The public writers for numbers
// only choose the field layout.
constexpr int kIntTextWithin = 69;
constexpr int kLongTextWithin = 512;
constexpr int kIntWidth = 10;
constexpr int kRealWidth = 16, kRealDecimals = 4;
constexpr int kFourRealWidth = 14, kFourRealDecimals = 3;

// The used part of the text within the given width.
std::string usedWithin(std::string_view text, int width) {
  // Cutting comes before trimming, so blanks that end the cut part go too, even when more text
  // follows: "AB   CD" at width 4 gives "AB".
  const std::string_view part =
      text.substr(0, std::min(text.size(), static_cast<std::size_t>(width)));
  return std::string(
      part.substr(0, std::min(part.size(), static_cast<std::size_t>(Len_Trim(part)))));
}

void intLine(std::string_view text, std::initializer_list<int> values) {
  std::string line = usedWithin(text, kIntTextWithin) + " ";
  for (const int v : values) line += yv::formatI(v, kIntWidth);
  Put_Message_Line(line, static_cast<int>(line.size()));
}

void realLine(std::string_view text, std::initializer_list<double> values, int width,
              int decimals) {
  std::string line = usedWithin(text, kLongTextWithin) + " ";
  for (const double v : values) line += yv::formatF(v, width, decimals);
  Put_Message_Line_2(line, static_cast<int>(line.size()));
}
}  // namespace

void Show_Text_Int(std::string_view text, int i) { intLine(text, {i}); }
void Show_Text_Two_Ints(std::string_view text, int i, int j) { intLine(text, {i, j}); }
void Show_Text_Three_Ints(std::string_view text, int i, int j, int k) { intLine(text, {i, j, k}); }

void Show_Text_Real(std::string_view text, double x) {
  realLine(text, {x}, kRealWidth, kRealDecimals);
}
void Show_Text_Two_Reals(std::string_view text, double x, double y) {
  realLine(text, {x, y}, kRealWidth, kRealDecimals);
}
void Show_Text_Three_Reals(std::string_view text, double x, double y, double z) {
  realLine(text, {x, y, z}, kRealWidth, kRealDecimals);
}
void Show_Text_Four_Reals(std::string_view text, double a, double b, double c, double d) {
  // Four fields of 14 take 56 columns; at width 16 they would take 64.
  realLine(text, {a, b, c, d}, kFourRealWidth, kFourRealDecimals);
}

void Show_Text_Text(std::string_view text, std::string_view second) {
  // Only the first text is cut and trimmed; the second goes in whole, with its trailing blanks.
  const std::string line = usedWithin(text, kLongTextWithin) + " " + std::string(second);
  Put_Message_Line_2(line, static_cast<int>(line.size()));
}
