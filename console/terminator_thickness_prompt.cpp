/*
 * Puts one Ask_Int question with the caller's value as default, and folds a nonzero status or
 * negative answer into -1.
 */
#include "console/terminator_thickness_prompt.h"

#include "console/typed_input.h"

using namespace yv::terminator_thickness;

void Ask_Terminator_Thickness(int& value) {
  constexpr int kNothing = -1;
  int answer = value, status = 0;
  Ask_Int(kQuestion, value, answer, kNothing, kThickest, status);
  value = status != 0 || answer < kThinnest ? kNothing : answer;
}
