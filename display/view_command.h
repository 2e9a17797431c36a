#pragma once
// The dispatcher behind the display and settings menus: code 1 to 13 with a
// sub-code (any other code runs code 1).

void View_Command(int& code, int& sub);
// Whether the code and sub-code reach a command of the program.
bool View_Command_Built(int code, int sub);
