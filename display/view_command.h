#pragma once
#include <string>

// The dispatcher behind the display and settings menus: code 1 to 13 with a
// sub-code (any other code runs code 1).

void View_Command(int& code, int& sub);
// Whether the code and sub-code reach a command of the program.
bool View_Command_Built(int code, int sub);
// The redraw of the View command's settings: every active viewport cleared
// with its axes icon, the view window recomputed and the drawing drawn.
void Redraw_All_Views();
// Clears the sub-drawing: default line settings again, a cleared drawing in
// a plain view, no drawing name.
void Clear_Sub_Drawing();
// Asks variable names and values until a blank name or a cancel.
void Define_Variables();
// Closes the blanks out of the name; false when a character is refused.
bool Check_Variable_Name(std::string& name);
// Asks the height of the working plane along the local z axis.
void Set_Plane_Height();
// The drawing's offset point: ask non-zero shows it and, confirmed, takes
// a typed point; 0 takes the second current point. Journalled.
void Define_Offset_Point(int ask);
