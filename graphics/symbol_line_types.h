#pragma once
// Line types that repeat a symbol or carry texts, as the pattern engine
// reaches them.

// Called at a move with a symbol line type (9 to 17): loads its symbol.
void Prepare_Line_Symbol();
// Called at a move with a user type that has texts: loads their font.
void Prepare_Line_Type_Texts();
// Draws from the pen position to (x, y) with the symbol of line types 9-17.
void Draw_Symbol_Pattern_Segment(double x, double y);
// The width of the symbol a symbol line type repeats, at scale 1.
double Line_Symbol_Width();
// Text direction along (dx, dy) from the pen position.
void Set_Text_Direction_Along(double x, double y, double penX, double penY, double dx, double dy,
                              double length);
// Element i's text at the middle of the element just stepped.
void Draw_Element_Text_In_Repeat(int i, double stepX, double stepY);
// The texts whose positions a continuous piece passed, from position a to b.
void Draw_Texts_Passed(double from, double to);
// The texts of a type placed around the arc being drawn.
void Draw_Texts_Around_Arc();
