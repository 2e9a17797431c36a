#pragma once
// The sheet of texts of the text golden tests: the same texts in four fonts
// side by side (the shipped ASCIISYM, the standard font CITYMED, and HELVET
// and OPTIMA, which the shipped TTF.INI maps to Liberation Sans and DejaVu
// Sans): underline, box, the degree, plus-minus and diameter marks, scripts,
// a stacked fraction, two centred lines, the nine justifications, a turned,
// a slanted text and a text along a circle. Kept apart from the device
// fixture, whose records share names with the kernel's.

namespace textsheet {
inline constexpr int kWidth = 640, kHeight = 420;
// A cleared drawing holding the sheet, viewed at one pixel per world unit,
// with the four fonts named in the symbol-file table.
void buildSheet();
// The symbol pass over the whole sheet, TrueType faces on or off.
void drawSheet(bool trueType);
}  // namespace textsheet
