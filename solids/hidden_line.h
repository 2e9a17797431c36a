#pragma once
// The hidden-line picture as the regeneration asks for it.
#include <string>

// 1 when a hidden-line store exists and its output is not suspended.
int Hidden_Line_Output_Ready();
// Reports and clears the facet-change flag.
void Take_Facet_Change_Flag(int& changed);
// Produces the hidden-line picture (output code 11: the screen).
// mode 0-9 (10-99 modulo 10) with the options dialog, 1 redraws kept facets;
// 100 and above write the line file to name without asking; negative draws
// the facets as extracted. noLines: the volume enquiry (extraction only).
void Hidden_Line_Removal(int mode, int noLines, const std::string& name, int& status);

// Above 0 while the hidden-line view builds its facets: the shading then
// passes over planes marked as hidden-line construction planes.
extern int Hidden_Line_Switch;

// Frees the head block and the sorted-order blocks that a hidden-line run
// keeps for its redraw (the facet cache reset does so).
void Free_Hidden_Line_Blocks();
