#pragma once
// KIRN built-ins for geometry queries, selections and boundaries. Lists are
// the value lists of the current program slot (database/program_tables.h).
#include <string>

// The entities of the kinds of the mask in a selection window (whole flag:
// the last window again) into a new list; found 0 and no list when none.
void Kirn_Select_Entities(int& mask, int& mode, int& list, int& found, int& whole);
// As Kirn_Select_Entities, the entities whose attribute code matches the
// text (80 characters, textLength of them used).
void Kirn_Select_By_Attribute(int& mask, int& windowMode, int& code, std::string& text,
                              int& textLength, int& list, int& found);
