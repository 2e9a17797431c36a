#pragma once
// The units combo box of the tool bar.

// Selects entry n (from 1) of the units combo box and applies its units, as
// a choice made there does.
void guiSelectUnitsEntry(int n);
