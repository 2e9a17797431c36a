#pragma once
// The screen words a print changes, kept for the print job: the fast-draw
// flag and the drawing scale, and the drawing's name for the spooler.
#include <string>

// Saves the fast-draw flag and the drawing scale and switches fast drawing
// off for the print.
void Save_Print_View_Flags();
// Puts the saved flag and scale back.
void Restore_Print_View_Flags();
// The drawing's name (trimmed, at most 32 characters) when a drawing file is
// named; empty otherwise.
std::string Print_Drawing_Name();
