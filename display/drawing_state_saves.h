#pragma once
// Saves of the drawing state around drawings loaded or drawn inside the
// current one: the pen colours, the pen flags, the user's drawing
// attributes with the layer-indicator flag. Every save goes on the global
// integer stack, so saves nest and are undone in reverse order.

// Pushes the 64 pen colours and restores the device line style.
void Push_Pen_Colours();
// Pops them: only pens whose colour changed are set again (table and
// device), from pen 64 down to 1; then restores the device line style.
void Pop_Pen_Colours();
void Push_Pen_Flags();
void Pop_Pen_Flags();
// The user's line-style code, pen, colour code and auxiliary style code,
// and the layer-indicator flag (which becomes 0).
void Save_Draw_Attributes();
void Restore_Draw_Attributes();
// 1 when the pointer lies inside the current viewport by the margin.
int Pointer_In_View();
// Redraws all entities and, for each drawing of the drawing list, loads and
// draws it with the fitted view (Draw > ... with Border).
void Refresh_Reference_Symbols();
