#pragma once
// A point that served the program itself (the import's attribute holder)
// taken out of the drawing at the end of its use.

// Removes point n from the drawing; its attribute chain goes with it.
void Park_Point(int n);
