#pragma once
// The symbol-side drawing that the regeneration calls: symbol ranges,
// reference points, the viewport layout, entity labels and the range border.

// Draws symbols first..last in the current symbol pass; interrupt 0 unless
// the user interrupted.
void Draw_Symbol_Range(int first, int last, int& interrupt);
// Marks each defined reference point in the pen colour.
void Mark_Reference_Points(int pen);
// Redraws the drawing in each viewport of the current reference layout over
// the ranges first[k]..last[k] of classes 1..7.
void Redraw_Viewports(const int* first, const int* last, int mode);
// A label at every visible entity (nothing while the label display is off).
void Draw_Entity_Labels();
// The border of the drawing's range.
void Draw_Range_Border();

// The composition's sheet fitted into the current viewport: the device
// origin of the sheet's lower-left corner, the sheet units per pixel in x
// and y and the sheet's size in pixels. valid 0 when there is no sheet or
// no room to show it.
struct Fitted_View_Record {
  int valid = 0;
  int x0 = 0, y0 = 0;
  double ux = 1.0, uy = 1.0;
  int width = 0, height = 0;
};
// Fits the sheet and, unless printing, draws its frame.
void Fit_View_To_Window(Fitted_View_Record& fit);
