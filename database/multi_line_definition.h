#pragma once
// The multi-line definition: a band of parallel lines drawn together along a
// chain of points, each line with its own attributes, closed by cross lines
// at its start and end when asked. Filled from the multi-line file by the
// line commands; the segment builder (database/multi_line_segments.h) keeps
// the chain state in it between segments.
#include <string>

namespace yv::multi_line {
inline constexpr int kMaxLines = 20;
inline constexpr int kMinLines = 2;
inline constexpr int kAttributeWords = 4;  // pen, line-style code, colour code, auxiliary code
inline constexpr int kPen = 0, kStyle = 1, kColour = 2, kAux = 3;
inline constexpr int kStartCapBit = 1;  // an odd cross-line mask: a cap at every segment's start
inline constexpr int kEndCapFrom = 2;   // a mask of 2 or more: a cap at every segment's end
inline constexpr int kNone = -1;        // no chain start, no last end point
inline constexpr char kFileName[] = "MULTILIN.MLN";
}  // namespace yv::multi_line

struct Multi_Line_Definition_Record {
  double angleIncrement = 0.0;  // degrees, of the line commands' angle constraint
  int on = 0;                   // 1: Add_Line builds multi-line segments
  int join = 1;                 // 1: corners joined, existing multi-lines sought at both ends
  int capMask = 0;              // 0 none, 1 start, 2 end, 3 both
  int lineCount = yv::multi_line::kMinLines;
  double gaps[yv::multi_line::kMaxLines + 1] = {};  // 1-based: line k at gaps 1 + ... + k
  int newChain = 0;                                 // 1: the next segment starts a chain
  int chainStart = 0;                               // point where the current chain began; -1 none
  int firstLines[yv::multi_line::kMaxLines + 1] = {};     // lines of the chain's first segment
  int previousLines[yv::multi_line::kMaxLines + 1] = {};  // lines of the last segment
  // Records 1 .. n + 2 (n + 1 the start cross line, n + 2 the end one); a
  // negative entry keeps the current attribute.
  int attributes[yv::multi_line::kMaxLines + 3][yv::multi_line::kAttributeWords] = {};
  int lastEnd = 0;  // end point of the last segment; -1 after a closed chain
  int endJoinLines[yv::multi_line::kMaxLines + 1] = {};
  std::string fileName = std::string(yv::multi_line::kFileName) + std::string(244, ' ');
};
extern Multi_Line_Definition_Record Multi_Line_Definition;
