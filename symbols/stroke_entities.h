#pragma once
// While a symbol is unpacked (the symbol draw mode is on) the pen moves and
// draws of its text become line entities instead of drawing: each draw adds
// a line from the pen's last point to the new one, both model points.

// True when the move was taken by the unpacking (nothing is drawn then).
bool Stroke_Entity_Move(double x, double y, double z);
// True when the draw became a line entity (nothing else is drawn then).
bool Stroke_Entity_Draw(double x, double y, double z);
// How many lines the unpacking has made since the count was cleared.
int Stroke_Entity_Lines();
void Clear_Stroke_Entity_Lines();
