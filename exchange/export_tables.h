#pragma once
// The export's tables, header and layout viewports, decided from the
// drawing before (and, for the viewports, after) its entities are written.
#include <string>

// 1 when a symbol has a non-zero code and a curve reference as its boundary.
int Has_Clipped_References();
void Write_Active_Viewport();
void Write_Ucs_Table();
void Write_Layer_Table();
void Write_Export_Header();
void Default_Layer_Name(std::string& name);
// The boundary curves of the clipped references, in symbol order.
void Collect_Boundary_Curves();
// The list position of curve n (2, 3, ...), 0 when it is no boundary curve.
int Boundary_Curve_Index(int curve);
void Export_Layout_Viewports();
void Write_Overall_Viewport(int number, int slot);
void Write_Reference_Viewport(int number, int slot);
