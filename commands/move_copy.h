#pragma once
// The move/copy engine: moving and copying selections and single entities,
// the copies of one entity under the current transformation, and the
// confirmation of a selection.

// With entities selected and ask 1, asks whether the selection is right;
// again 1 when it is not.
void Confirm_Selection(int ask, int& again);
// operation 1 move, 2 copy; mode -1 asks the mode, else the mode comes from
// the menu preset; box flag 1 selects, 2 takes a boundary box.
void Move_Copy_Command(int& operation, int& mode, int& boxFlag, int& flag);
// Picks one entity of a kind (2 line .. 7 dimension) and moves or copies it,
// until cancelled.
void Move_Copy_One_Entity(int& operation, int& kind);
// A copy of one entity under the current transformation; newNumber is the
// copy's number (0: no copy was made).
void Copy_Symbol_Transformed(int n, const double* offsets, int& newNumber, int flag);
void Copy_Curve_Transformed(int n, int mode, int& newNumber, int& status);
void Copy_Plane_Transformed(int n, int mode, int& newNumber, int flag, int& status);
void Copy_Dimension_Transformed(int n, int mode, int& newNumber, int& status);
