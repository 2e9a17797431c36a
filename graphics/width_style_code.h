#pragma once
// The line-style code of a line width, as imported curves of a real width
// are drawn.

// The code of the first nominal width (0.13, 0.18, 0.25, 0.35, 0.5, 0.7,
// 1.0, 1.5, 2.0, 3.0, 4.0 mm: codes 10, 11, 0, 1, 2, 3, 4, 5, 6, 7, 9) that,
// plus 0.001, is not below the width; a wider width takes the widest code.
int Width_To_Style_Code(double width);
