#pragma once
// Set > Terminator Line Thickness: the line thickness of terminator shapes,
// kept in TERMIN.YVA.

namespace yv::terminator_thickness {
inline constexpr int kNotEditable = 1418, kSaving = 1416;
// Whether the strokes of a shape (1 to 15) take a thickness of their own.
bool editable(int shape);
}  // namespace yv::terminator_thickness

// Shape after shape picked from the terminator list, each asked its
// thickness, until the list is left; TERMIN.YVA is written in the work
// directory when a thickness changed.
void Terminator_Thickness_Command();
