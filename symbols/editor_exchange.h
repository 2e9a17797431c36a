#pragma once
// The editor bridge's start and end: the TrueType mapping table is read at
// start-up and freed at close-down, when the editor is told to exit. The
// files the bridge hands the editor are declared with them.
#include "symbols/editor_exchange_files.h"
#include "symbols/editor_start_file.h"

void Editor_Start_Up();
void Editor_Close_Down();

// The hooks of the program's start and end.
void Init_Editor_Bridge();
void Close_Editor_Bridge();
