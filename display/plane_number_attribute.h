#pragma once
// The number a plane carries under a non-graphic attribute code, for the
// surface operations that group planes by it.

// Plane n's number attribute `code` (Get_NGA_Number of class 6): 0 when it
// has none, -1 when the plane is deleted or hidden.
int Plane_Number_Attribute(int n, int code);
