#pragma once
// The line prompts the line commands share: a picked line with its ends in
// stored order, and the equation of a stored line.

namespace yv::add_lines {
inline constexpr int kLinePrompt = 445, kZeroLineMessage = 202;
// Shows the line prompt and picks a line: status 1 picked, 2 the second
// button, 3 or more cancelled; the ends in stored order.
void askLine(int& line, double& x1, double& y1, double& z1, double& x2, double& y2, double& z2,
             int& status);
// a*x + b*y + c = 0 through the ends of the line; error 1 when the line has
// no length (message 202) or does not exist.
void lineEquation(int line, double& a, double& b, double& c, int& error);
}  // namespace yv::add_lines
