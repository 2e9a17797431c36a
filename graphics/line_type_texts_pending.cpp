/*
 * Every function runs YV_PENDING and ignores its arguments; only Direction_Angle goes on to
 * compute a result.
 */
#include <cmath>

#include "base/pending.h"
#include "graphics/symbol_line_types.h"

// Pending: the texts of line types are not built yet; they are left out.

void Prepare_Line_Type_Texts() { YV_PENDING(); }

void Set_Text_Direction_Along(double, double, double, double, double, double, double) {
  YV_PENDING();
}

void Draw_Element_Text_In_Repeat(int, double, double) { YV_PENDING(); }

void Draw_Texts_Passed(double, double) { YV_PENDING(); }

void Draw_Texts_Around_Arc() { YV_PENDING(); }

void Draw_Element_Text(int, double, double, double) { YV_PENDING(); }

void Draw_Text_At_Position(int, double, double, double) { YV_PENDING(); }

void Arc_Text_Direction(double, double) { YV_PENDING(); }

// The angle is in radians from -pi to pi. The pair need not have length 1: cosine 0 with sine 2
// gives pi/2, and (0, 0) gives 0.
double Direction_Angle(double cosine, double sine) {
  YV_PENDING();
  return std::atan2(sine, cosine);
}
