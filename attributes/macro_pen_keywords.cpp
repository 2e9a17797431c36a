// The pen, line type, thickness and line ends that a macro symbol file
// sets for its following lines and circles: each is written as the current
// value and as its copy, which Restore_Attributes puts back.
#include <algorithm>

#include "attributes/macro_keyword_actions.h"
#include "attributes/macro_run_state.h"
#include "database/utilities.h"
#include "graphics/pen_attributes.h"
#include "graphics/pen_state.h"

namespace yv::macro {

namespace {

constexpr int kHighestPen = 63;
constexpr int kHighestLineType = 9, kHighestThickness = 12;
constexpr int kHighestTerminator = 15;
// Kind 2 moves the line's end instead of drawing a shape: its size is a
// quarter-step gap.
constexpr int kGapKind = 2;
constexpr double kSmallestGap = 0.25, kLargestGap = 4.0;
constexpr double kSmallestSize = 0.5, kLargestSize = 8.0;
constexpr int kUnchanged = -1;

double value(int k) { return Macro_Run_State.Value_List[static_cast<std::size_t>(k - 1)]; }

}  // namespace

void setPenKeyword() {
  const int pen = std::clamp(wholeNearest(value(1)), 0, kHighestPen);
  Set_KIRN_Attributes(pen, kUnchanged, kUnchanged, kUnchanged, kUnchanged, 0.0, 0);
}

void setStyleKeyword() {
  const int lineType = std::clamp(wholeNearest(value(1)), 1, kHighestLineType);
  Set_KIRN_Attributes(kUnchanged, kUnchanged, lineType - 1, kUnchanged, kUnchanged, 0.0, 0);
}

void setThicknessKeyword() {
  const int thickness = std::clamp(wholeNearest(value(1)), 1, kHighestThickness);
  Set_KIRN_Attributes(kUnchanged, thickness - 1, kUnchanged, kUnchanged, kUnchanged, 0.0, 0);
}

int terminatorSizeCode(int kind, double size) {
  if (kind == kGapKind)
    return Terminator_Size_Code(kind, std::clamp(size, kSmallestGap, kLargestGap));
  return Terminator_Size_Code(kind, std::clamp(size, kSmallestSize, kLargestSize));
}

int terminatorWord(double startKind, double startSize, double endKind, double endSize) {
  const int kinds[2] = {std::clamp(wholeNearest(startKind), 0, kHighestTerminator),
                        std::clamp(wholeNearest(endKind), 0, kHighestTerminator)};
  // An end without a kind keeps nothing of its size, so that a file that
  // says "no line ends" gives the word of a line without them.
  const int codes[2] = {kinds[0] == 0 ? 1 : terminatorSizeCode(kinds[0], startSize),
                        kinds[1] == 0 ? 1 : terminatorSizeCode(kinds[1], endSize)};
  int word = 0;
  Pack_Text_Style(word, kinds, codes);
  return word;
}

void setTerminatorsKeyword() {
  const int word = terminatorWord(value(1), value(2), value(3), value(4));
  Set_Aux_Style_Code(word);
  Pen_State.chosenAuxCode = word;
}

}  // namespace yv::macro
