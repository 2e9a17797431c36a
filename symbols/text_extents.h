#pragma once
// Widths and heights of texts in the loaded stroke font, and the metrics of
// its characters: what measuring, framing and drawing a text share.
#include <string_view>

namespace yv::text_extent {
inline constexpr int kMaxLines = 512;
inline constexpr int kMaxText = 512;
inline constexpr int kUnknownCharacterMessage = 219;
}  // namespace yv::text_extent

// The widths of the lines of the last measured text, in order, each with the
// text height in force at its end; and that text's width and height.
struct Text_Line_Widths_Record {
  int count = 0;
  double width[yv::text_extent::kMaxLines] = {};
  double height[yv::text_extent::kMaxLines] = {};
  double lastWidth = 0.0, lastHeight = 0.0;
  int stackPlacement = 0;  // placement of the last stacked fraction read
};
extern Text_Line_Widths_Record Text_Line_Widths;

// Width W and height H of the first n characters of text (up to 512) in the
// current font and text settings.
void Text_Extent(std::string_view text, int n, double& W, double& H);
// Width of one character with the spacing; w2 is 0 for a character whose
// origin x digit is above 1, else w.
void Char_Width(int character, double& w, double& w2);
// Width of symbol index 1-96 in stroke units.
int Char_Width_Units(int index);
// Origin offsets of symbol index 1-96 in stroke units.
void Char_Origin_Offsets(int index, int& ox, int& oy);
// The bearing of a text's first character.
void Char_Advance(int character, double& ax, double& ay);
// The two digits of a compact origin word: L div 128 and L mod 128.
void Split_Origin_Word(int L, int& k1, int& k2);
// Reads a stacked fraction at position (0-based, just after the two "["):
// 1 when "\S" opens one, with the offsets of numerator and denominator, the
// stack width, its separator ('/' or '^') and the characters taken ("\S"
// and an optional placement "d:"). 0 otherwise, and while state says a
// stack is already open.
int Parse_Stack(std::string_view text, int n, int position, int state, double& numOffset,
                double& denOffset, double& stackWidth, char& separator, int& consumed);

// The horizontal part of justification j (j mod 3: 0 left, 1 right, 2
// centre); offset: 0 for the base line (j below 3), half the current height
// (3-5) or the full height (6 and above).
int Justify_Offset(int j, double& offset);
