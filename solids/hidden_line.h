#pragma once
// The hidden-line picture as the regeneration asks for it.
#include <string>

// 1 when a hidden-line store exists and its output is not suspended.
int Hidden_Line_Output_Ready();
// Reports and clears the facet-change flag.
void Take_Facet_Change_Flag(int& changed);
// Produces the hidden-line picture (output code 11: the screen).
void Hidden_Line_Removal(int code, int mode, const std::string& name, int& stop);

// Above 0 while the hidden-line view builds its facets: the shading then
// passes over planes marked as hidden-line construction planes.
extern int Hidden_Line_Switch;

// Frees the head block and the sorted-order blocks that a hidden-line run
// keeps for its redraw (the facet cache reset does so).
void Free_Hidden_Line_Blocks();
