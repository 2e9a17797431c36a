#pragma once
// TOLERANCE (a feature control frame): the frame in hand and the layout of
// its cells. The reader draws the frame while it reads it: its lines become
// program lines in the frame colour, its texts symbol strings in the text
// colour, the geometric-tolerance symbols in the font their switch names.
#include <string>
#include <vector>

namespace yv::tolerance {
inline constexpr int kMaxLines = 4;
// Cell kinds: an ordinary cell, the upper and the lower half of the tall
// first cell that two lines share.
inline constexpr int kCell = 0, kCompositeTop = 1, kCompositeBottom = 2;
}  // namespace yv::tolerance

struct Rdwg_Tolerance_Record {
  double insertion[3]{};  // minus the block base point
  std::vector<std::string> lines;
  double height = 0.18;  // signed: negative for a frame seen from below
  double rotation = 0;   // degrees
  int mirrored = 0;
  std::string style, font, face;  // the text style (DIMTXSTY)
  int frameColour = 256, textColour = 256;
  int composite = 0;  // the first cells of the first two lines are one
  double compositeWidth = 0;
};
extern Rdwg_Tolerance_Record Rdwg_Tolerance;

namespace yv::tolerance {

// One item of a cell: a run of text in the frame's style, or a symbol in
// the font its switch names.
struct Cell_Item {
  std::string text;
  std::string font;  // empty for a run
};

// What a frame draws, in the order it draws it.
struct Frame_Line {
  double from[3], to[3];
};
struct Frame_Text {
  std::string text, font;  // font empty: the frame's text style
  double at[3];            // the base line's start
  double height;
};
struct Frame_Drawing {
  std::vector<Frame_Line> lines;
  std::vector<Frame_Text> texts;
};

// The lines of the frame's text: split at "^J" in a DXF file, at line
// feeds in a DWG file; at most kMaxLines.
std::vector<std::string> splitLines(const std::string& text, bool dxf);
// The cells of a line: the pieces between "%%v" separators.
std::vector<std::string> splitCells(const std::string& line);
// True when two or more lines both hold a separator and their first cells
// are equal and not empty.
bool sharesFirstCell(const std::vector<std::string>& lines);
// The runs and symbols of a cell's text.
std::vector<Cell_Item> cellItems(const std::string& cell);
// The width of a run or symbol and the bearings of its first and last
// characters at text height h in font (built-in fonts by their metrics;
// measured: the width given by the caller for other fonts).
double runWidth(const std::string& text, const std::string& font, double h, double widthFactor,
                bool& measured);
double leftBearing(const std::string& text, const std::string& font, double h);
double rightBearing(const std::string& text, const std::string& font, double h);

// Lays out the frame in hand: its lines and texts. measure gives the width
// of a run in a font that is not built in (at the frame's height).
Frame_Drawing layOut(const Rdwg_Tolerance_Record& frame, double widthFactor,
                     double (*measure)(const std::string& text, const std::string& font));

}  // namespace yv::tolerance
