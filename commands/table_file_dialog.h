#pragma once
// The options of Options > Table, asked before the table is drawn.

// Shows the kept settings; on OK they take the answers and rowHeight is the
// row height times the base scale (0 when a box sizes the table); status 0
// OK, negative cancelled (nothing changed).
void Ask_Table_File_Options(double& rowHeight, int& status);
