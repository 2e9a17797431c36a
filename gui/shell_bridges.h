#pragma once
// The names under which the application shell calls the toolkit's command
// path, title, font and help services.
#include <string>

#include "gui/help.h"

// Codes and step texts of the pending path from word 1 up to the first 0 (at
// most max); returns the count.
int mnGetPathCodes(int* codes, std::string* names, int& count, int max);
// The path's read position back to 0.
void Reset_Path_Index();
// Closes the dialog layer (its open dialogs and fonts), then frees the
// fonts of the bars: the reverse of gxCreateFonts.
void gxFreeFonts();
// The keyboard's next command key to the macro key runner.
void Run_Typed_Key();
// Runs macro file n and keeps it as the last macro.
void Run_Macro_Number(int n);
// Makes the last macro repeatable by Enter.
void Remember_Macro();
