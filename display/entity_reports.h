#pragma once
// The reports of one entity in the message window: what the enquiry at the
// pointer shows for the entity it found.

void Report_Line_Info(int n);
void Report_Curve_Info(int n);
void Report_Circle_Info(int n);
void Report_Symbol_Info(int n);
void Report_Plane_Info(int n);
void Report_Dimension_Info(int n);
