// The vertical spacing of the lines: each line's offset from the first
// baseline and the text's total height, from the pieces' heights, the
// stacked fractions and the line spacing factor and style.
#include <algorithm>

#include "exchange/mtext_layout.h"
#include "exchange/mtext_steps.h"

namespace {

constexpr double kStackedLine = 7.0 / 3.0;

double effectiveHeight(const Rdwg_Line& line) {
  return std::max(line.largestPieceHeight, kStackedLine * line.stackedHeight);
}
double stackDifference(const Rdwg_Line& line) {
  return effectiveHeight(line) - line.largestPieceHeight;
}
// What a stacked fraction adds above the line.
double stackExtra(const Rdwg_Line& line) {
  const double d = stackDifference(line);
  return line.stackKind == 1 ? d : line.stackKind == 2 ? d / 2 : 0;
}
// What it adds below the line.
double stackLead(const Rdwg_Line& line) {
  const double d = stackDifference(line);
  return line.stackKind == 2 ? d / 2 : line.stackKind > 2 ? d : 0;
}
double firstPieceHeight(const Rdwg_Line& line) {
  return line.pieces.empty() ? line.largestPieceHeight : line.pieces.front().height;
}
double lastPieceHeight(const Rdwg_Line& line) {
  return line.pieces.empty() ? line.largestPieceHeight : line.pieces.back().height;
}

}  // namespace

namespace yv::mtext {

double lineStackExtra(const Rdwg_Line& line) { return stackExtra(line); }

void spaceLines() {
  Rdwg_Layout_Record& l = Rdwg_Layout;
  if (l.lines.empty()) return;
  for (Rdwg_Line& line : l.lines) line.effectiveHeight = effectiveHeight(line);
  const double t = l.spacingFactor;
  const bool exact = l.spacingStyle == 2;
  const Rdwg_Line& first = l.lines.front();
  const double f = firstPieceHeight(first);
  const double e = lastPieceHeight(first);
  const double d = first.largestPieceHeight;
  l.lines.front().offset = 0;
  double carried = 0;  // B of the line before
  for (std::size_t i = 1; i < l.lines.size(); ++i) {
    Rdwg_Line& line = l.lines[i];
    const Rdwg_Line& before = l.lines[i - 1];
    const double m = exact ? l.height : line.largestPieceHeight;
    const double u = i == 1 ? (f + d) / 3 : (f + carried) / 3;
    const double g = i == 1 ? e : lastPieceHeight(before);
    const double w = u + std::max(g, m);
    const double lead = stackExtra(line) + stackLead(before) - (w - m) / 2;
    line.offset = before.offset - t * (lead > 0 ? w + lead : w);
    carried = m < w - u ? w - u : m;
  }
  const Rdwg_Line& last = l.lines.back();
  l.totalHeight = stackExtra(first) + f - last.offset + stackLead(last);
}

}  // namespace yv::mtext
