#pragma once
// One character of the current symbol file drawn straight into device
// pixels from its stroke definition (lines, moves, circular and elliptical
// arcs, fill groups, pen and dash changes), its extent, and the dot grid
// with the origin, advance and width marks of the character view.
//
// Definition words: words[k - 1] is word k; word i (the character's number,
// 1 to 96) holds the number of its first stroke word in its low half.
// Definition units are hundredths of a grid cell, x right, y up.

namespace yv::stroke_definition {
inline constexpr int kNoExtent = -99999;
inline constexpr int kMarkArea = 1;
}  // namespace yv::stroke_definition

// Draws the character with its origin at device (xOrigin, yOrigin): a
// definition unit is size * 0.01 pixels across and that times the aspect
// factor up. penMode 1 allows pen changes and draws larger dots; it is
// also added to the dash period of arcs and the area pen mode of the
// dashed-pen words. wordCount is how many definition words are held.
void Draw_Stroke_Definition(const int* words, int wordCount, int character, int xOrigin,
                            int yOrigin, double size, int penMode);
// One arc in device pixels: the pen at (currentX, currentY), x[0..3] and
// y[0..3] the centre, start, end and axis point, the ratio code (10000 a
// circle, else the axis ratio * 10000), the segment code (1 to 24 fixed),
// the dash period (1 solid, n every n-th segment), the y origin the points'
// y is measured up from, and the drawing size.
void Draw_Stroke_Arc(int currentX, int currentY, const int* x, const int* y, int ratio,
                     int segments, int dashPeriod, int yOrigin, double size);
// The largest x and y the character reaches, in definition units; -99999
// in both when it has no strokes.
void Stroke_Definition_Extent(const int* words, int wordCount, int character, int& largestX,
                              int& largestY);
// The dot grid of the character view: fontHeight rows of cells of
// cellSize pixels, framed, a cross every fifth row and column.
void Draw_Definition_Grid(int fontHeight, int cellSize);
// The character's name on the message line (when the two name words are
// not 0), the grid (unless noGrid), and the origin, advance and width
// marks from the character's metrics entry and its second entry.
void Draw_Character_Marks(int advance, int secondAdvance, int fontHeight, int cellSize,
                          const int* nameWords, int noGrid);
// n by n pixels, every second one set, centred on (x, y).
void Draw_Dot_Square(int x, int y, int n);
// nint(n * d * 0.01) in single precision, halves away from zero.
int Scale_Device_X(int n, int d);
