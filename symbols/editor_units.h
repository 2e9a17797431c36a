#pragma once
// Lengths as the editor bridge converts them: the editor measures its box
// and offsets in millimetres and its fonts in points (1/72 inch).

double Mm_To_Inch(double x);
double Inch_To_Mm(double x);
double Point_To_Mm(double x);
double Mm_To_Point(double x);
