#pragma once
// The small attribute samples of the screen option lists and the owner-drawn
// items: line weights, terminators, symbols, hatches, pen colours and line
// types, drawn in device pixels of the option panel's output area.

namespace yv::samples {
inline constexpr int kNothingBelow = -990;
inline constexpr int kWeights = -1, kTerminators = -2, kTerminatorsAlso = -4;
inline constexpr int kFirstSymbol = 5000, kFirstHatch = 6000, kFirstPenColour = 7000,
                     kFirstLineType = 8000;
inline constexpr int kPanelArea = 11;
// The weight list item of the construction pen.
inline constexpr int kConstructionItem = 12;
}  // namespace yv::samples

// One sample of a kind for item index i (from 0) in the item's box x, y, w,
// h (device pixels, y counted from the top of the output area).
void Draw_Attribute_Sample(int kind, int i, int x, int y, int w, int h, int flag);
// The sample of item t (line type t - 1) from device x, y.
void Draw_Line_Type_Sample(int t, int x, int y);
// Five device rows row + 3 to row + 7 from x1 to x2 in line type style,
// thin; the current line type and line-style code are kept.
void Draw_Style_Sample(int style, int x1, int row, int x2);
// The S-shaped mark of the samples of symbol line types, from device x, y.
void Draw_S_Glyph(int x, int y);

// The samples that belong to the symbol, hatch and pen-colour services.
void Draw_Symbol_Sample(int item, int x, int y, int w, int h, int flag);
void Draw_Hatch_Sample(int item, int x, int y, int w, int h);
void Draw_Pen_Colour_Sample(int item, int x, int y, int w, int h);
