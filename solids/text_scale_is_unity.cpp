// Whether texts run unturned: the x character scale of the current text
// settings (the cosine of the text direction) is 1, as KIRN programs ask.
#include <cmath>

#include "console/pen_settings.h"
#include "solids/surface_attributes.h"

void Text_Scale_Is_Unity(int& result) {
  constexpr double kTolerance = 0.0001;
  int flag1 = 0, flag2 = 0, justification = 0;
  double xScale = 0, yScale = 0, height = 0, widthRatio = 0, slant = 0, spacing = 0;
  Get_Text_Settings(flag1, flag2, justification, xScale, yScale, height, widthRatio, slant,
                    spacing);
  result = std::abs(xScale - 1.0) <= kTolerance ? 1 : 0;
}
