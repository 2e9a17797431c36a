#pragma once
// The sheet of dimensions of the dimension golden test: a dimension of every
// kind in the settings of a new drawing (single, standard, multiple, running
// and external, angular, radius, diameter, arc length, area, perimeter and
// bearing), single dimensions with deviations, a line broken at its text
// and an in-line text, an angle whose arc is broken at its text, and a single
// dimension in feet and inches. Kept apart from the device fixture, whose
// records share names with the kernel's.

namespace dimsheet {
inline constexpr int kWidth = 640, kHeight = 420;
// A cleared drawing holding the sheet, viewed at one pixel per world unit,
// drawn in the shipped symbol font.
void buildSheet();
// The dimension pass over the whole sheet.
void drawSheet();
}  // namespace dimsheet
