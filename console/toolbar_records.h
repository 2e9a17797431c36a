#pragma once
// Choices made on status line 1's pickers, as a macro recording keeps them:
// key records 500 (a pen entry) and 503 (a line-width entry).

inline constexpr int kPenComboCode = 500;
inline constexpr int kWidthComboCode = 503;

// While a macro is recorded: the key record of the chosen entry; otherwise
// nothing.
void Record_Pen_Combo(int entry);
void Record_Width_Combo(int entry);
