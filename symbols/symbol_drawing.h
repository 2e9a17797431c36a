#pragma once
// The display passes for symbols, point markers, reference points, the
// drawing's extents and attribute labels, and the sheet fitted into the
// drawing window.

// Draws symbols first..last in the current symbol pass (last below 0: from
// |last| down to first); interrupt 1 when the user interrupted, else 0.
void Draw_Symbol_Range(int first, int last, int& interrupt);
// A crossed square at each of the drawing's reference points, in pen
// colour pen (0 normal, 1 erase, 2 inverse).
void Mark_Reference_Points(int pen);
// A small diagonal cross at each existing, visible point first..last in
// every viewport that is on, in pen colour pen (2, inverse, one pixel
// longer at its lower ends).
void Redraw_Viewports(int first, int last, int pen);
// The box of the drawing's extents drawn dotted, its corners on the
// message line; nothing while the drawing is empty or off the screen.
void Show_Drawing_Extents();
// The attribute labels of every shown entity (nothing while the labels
// are off).
void Draw_Attribute_Labels();
// The attribute texts of entity n of the kind (1-7) in lines of the given
// height beside it; create non-zero makes each line a symbol string of the
// drawing instead of drawing it. interrupt 1 when the user interrupted.
void Attribute_Label_Entity(int create, int kind, int n, double size, int& interrupt);
// The same under the name the attribute commands call it by: store 1 writes
// the lines as new texts, 0 only draws them; status 1 when interrupted.
void Show_Entity_NGA_Text(int store, int kind, int n, double height, int& status);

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
// The same fit as its six results: device origin, units per pixel in x and
// y, the sheet's size in pixels.
void Fit_View_To_Window(int& x0, int& y0, double& ux, double& uy, int& w, int& h);
