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
// The symbol text at (x, y), its measured size times factor (lengthWord
// passed on to the text drawer).
void Draw_Line_Symbol(int lengthWord, double x, double y, double factor);
// k repetitions of a symbol type's dash pattern, each step (a vector) long,
// the symbol at the start of each.
void Repeat_Symbol_Pattern(int k, double stepX, double stepY, double factor);
// Element i's text at (x, y) with its offsets along and across.
void Draw_Element_Text(int i, double x, double y, double factor);
// Element i's text at a point already offset along the line.
void Draw_Text_At_Position(int i, double x, double y, double factor);
// The text direction: the tangent of the fitted arc at (x, y).
void Arc_Text_Direction(double x, double y);
// The angle in radians of a unit direction (as atan2 (sine, cosine)).
double Direction_Angle(double cosine, double sine);
// Element i's text at the middle of the element just stepped.
void Draw_Element_Text_In_Repeat(int i, double stepX, double stepY);
// The texts whose positions a continuous piece passed, from position a to b.
void Draw_Texts_Passed(double from, double to);
// The texts of a type placed around the arc being drawn.
void Draw_Texts_Around_Arc();
