#pragma once
// The two-point translation pick: the user picks where a move starts and
// where it ends. While the second point is picked a rubber line runs from the
// first point to the pointer and the caller's preview follows the pointer;
// status line 2 shows the vector.

// The caller's preview: draws what is moved shifted by current - from. It is
// called once to show the preview at a point and once more, with the same
// points, to take it away again (it draws in the inverting highlight mode).
using Translation_Preview_Routine = int (*)(const double* from, const double* current, void* data);

// The prompts of the pick: 0, 1 and 2; other numbers give an error text.
const char* edit_locale(int n);

// 1 when both points were picked (from and to hold them), 0 when the user
// cancelled either pick. preview may be null; data is handed to it unchanged.
int Pick_Translation(Translation_Preview_Routine preview, void* data, double* from, double* to);

// The output hook of the second pick: shows the preview at the pointer,
// after taking away the one shown at the last pointer position.
int Translation_Preview(double x, double y, double z, void* hookData);
