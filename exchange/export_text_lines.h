#pragma once
// What the two text writers of the export share: the angle of a direction
// pair, the lines of a text (character 127 breaks a line), where the next
// line starts, and one line written as a TEXT entity.
#include <string>
#include <vector>

#include "exchange/export_writers.h"

namespace yv::export_texts {
inline constexpr int kLineBreak = 127;
inline constexpr double kLineFeed = 1.5;  // line distance in text heights

// The angle (radians) of the direction (cosine, sine), each clamped to -1..1.
double textAngle(double cosine, double sine);
std::vector<std::string> textLines(const std::string& text);
// The start of the next line: 1.5 heights down the text's frame, sheared
// with the lines by the slant.
void nextLineStart(double& x, double& y, double height, double angle, double slant);

// One line of a text in a style: measured with the current text settings
// (the export's measuring, frames and underlines left out), then written.
struct Text_Line_Entity {
  Export_Point angles = {0, 0, 0};  // the text's plane (degrees)
  double height = 1, widthRatio = 1, slant = 0, angle = 0;
  int justification = 0, underline = 0, font = 0;
  int colour = 0, lineType = 0, layer = 0, slot = 3, paper = 0;
};
void writeTextLine(const std::string& line, const Export_Point& at, const Text_Line_Entity& e);
}  // namespace yv::export_texts
