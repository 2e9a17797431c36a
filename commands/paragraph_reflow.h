#pragma once
// The paragraph reflow: selected texts, taken in reading order as the words
// of one paragraph, set again as lines of a column width, left-aligned with
// an indent on every line after the first or right-aligned to the column's
// edge. The command is Reflow_Text_Paragraph (commands/options_menu_commands.h).
#include <string_view>

namespace yv::paragraph {
inline constexpr int kAlignMessage = 1216, kWidthQuestion = 1217, kSpacingQuestion = 1218,
                     kIndentQuestion = 1220, kAlignmentItems = 2256, kAlignmentTitle = 2188;
inline constexpr int kAlignmentCount = 2;
inline constexpr int kLeftWithIndent = 1, kRight = 2;
inline constexpr double kSpacingFactor = 1.5;  // of the first text's height
inline constexpr double kSpacingRange = 10.0;
inline constexpr double kIndentRange = 0.75;  // of the width
}  // namespace yv::paragraph

// What the reflow keeps from one use to the next.
struct Paragraph_Reflow_Settings_Record {
  double width = 0.0;  // 0: the first text's width is the default
  int alignment = yv::paragraph::kLeftWithIndent;
  double indent = 0.0;
};
extern Paragraph_Reflow_Settings_Record Paragraph_Reflow_Settings;

// Adds the first `length` characters of `line` as a text in the settings
// for new texts, beginning at x (right-aligned, alignment 2: ending at
// x + width) on the height y, z 0; its insertion point is where the
// justification of new texts puts it along the line.
void Place_Paragraph_Line(std::string_view line, int length, double x, double y, int alignment,
                          double width);
