#pragma once
// The reports of planes (plain planes with their section properties,
// generated surfaces with their kind) and symbols (symbol strings,
// reference symbols and bitmaps), Inquire > Surface, and the marker of a
// plane's centroid.

void Report_Surface(int& n);
void Report_Symbol(int& n);
void Surface_Enquiry();
void Mark_Plane_Centroid(int n);
