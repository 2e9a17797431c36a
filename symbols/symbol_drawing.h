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

// The view that fits the drawing's extents into the drawing window, handed
// to each drawing-list load; the four values set the view scale back.
struct Fitted_View_Record {
  int valid;
  double deviceX, deviceY, unit, factor;
};
void Fit_View_To_Window(Fitted_View_Record& fit);
