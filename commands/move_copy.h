#pragma once
// The move/copy engine: moving and copying selections and single entities,
// the copies of one entity under the current transformation, and the
// confirmation of a selection. Operations of the copies: 1 moves in place,
// 2 copies, 9 copies onto the current layer.

// With entities selected and ask 1, asks whether the selection is right;
// again 1 when it is not.
void Confirm_Selection(int ask, int& again);
// operation 1 move, 2 copy; mode: the mode asked for (below 1: its
// magnitude without the menu preset), on return the selection status;
// source 0 the selection, 1 "Translate Entities", 2 "Translate Box"; single
// the entity word of one entity to move or copy alone (0 none).
void Move_Copy_Command(int& operation, int& mode, int& source, int& single);
// Picks one entity of a class (2 line .. 7 dimension) and moves or copies
// it, until a pick is cancelled.
void Move_Copy_One_Entity(int& operation, int& cls);
// Symbol reference - 60000000 moved in place (reference above 60000000),
// symbol reference copied (positive), or symbol -reference copied by the
// offsets (negative); the new insertion point is at. orientation 1 puts the
// copy on the current layer; 0 and 2 turn its angles (2 not for symbols
// that keep them), -1 leaves them. newNumber is the result (0: none).
void Copy_Symbol_Transformed(int reference, const double* at, int& newNumber, int orientation);
// Curve n moved or copied through the point map; reverse turns its arc
// markers over.
void Copy_Curve_Transformed(int n, int operation, int& newNumber, int reverse);
// Plane n moved or copied through the point map; a first angle above -990
// turns the plane's first angle by it (all three in a 3D view).
void Copy_Plane_Transformed(int n, int operation, int& newNumber, double firstAngle, int reverse);
// Dimension n moved or copied; a copy whose point cannot be mapped is given
// up (newNumber 0).
void Copy_Dimension_Transformed(int n, int operation, int& newNumber, int mirror);
