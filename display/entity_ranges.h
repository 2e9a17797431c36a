#pragma once
// The range drawers of the entity pass: lines, circle entities and planes
// from a first to a last entity number, polled for an interrupt, chained for
// pen plotters.
#include "display/entity_drawing.h"

// interrupt is 0 on return unless the user interrupted; chaining only when
// k is non-zero.
void Draw_Line_Range(int first, int last, int k, int& interrupt);
void Draw_Circle_Range(int first, int last, int& interrupt);
void Draw_Plane_Range(int first, int last, int& interrupt);
// The drawn marks of a chained pass made positive again (lines not while a
// menu zoom runs).
void Clear_Line_Drawn_Marks(int first, int last);
void Clear_Circle_Drawn_Marks(int first, int last);
// The next undrawn piece at point `from`: a line of first..last that is not
// hidden, one of the given style word or layer colour preferred, else an arc
// that starts or ends there (not one centred there). found 1 when one was
// found (preset 2: arcs only); piece a line number, or an arc's number
// negated; otherEnd the point the piece ends at, negated for an arc drawn
// from its end to its start.
void Next_Chained_Piece(int from, int& otherEnd, int& found, int& piece, int first, int last,
                        int style, int colour);
// Checks a plane without a plane code and gives it its extents. A plane
// whose frame fails or whose outline has fewer than three words is left as
// it is and reported once.
void Check_Uncoded_Plane(int n);
// Says once per plane that plane n is left out (its outline has fewer than
// three words or its frame fails); the plane stays stored.
void Report_Defective_Plane(int n);

namespace yv {
// The drawers the range drawers hand circles and planes to (Draw_Circle_Entity
// and Draw_Plane_Entity); tests put recorders here.
struct Range_Drawers {
  void (*circle)(int n, int reverse) = Draw_Circle_Entity;
  void (*plane)(int n, int colour, int& status) = Draw_Plane_Entity;
};
Range_Drawers& rangeDrawers();
}  // namespace yv
