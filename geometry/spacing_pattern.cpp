// The spacing pattern of a divided length: the two-choice form of the
// choice and spacing prompt (equal spacings, or spacings the user types).
#include "geometry/spacing_pattern.h"

#include <algorithm>
#include <array>

#include "geometry/spacing_prompt.h"

namespace {
constexpr int kTwoChoiceMode = 0, kAllChoicesMode = 1;
constexpr int kTwoChoiceForm = 2;
}  // namespace

void Ask_Spacing_Pattern(double* spacings, int count, int form, int& countOut, int& cancel) {
  namespace S = yv::spacing;
  std::array<double, S::kSlots> s{};
  int mode = form == kTwoChoiceForm ? kTwoChoiceMode : kAllChoicesMode;
  int asked = 0, status = 0;
  Ask_Spacing_Options(s.data(), S::kSlots, mode, asked, status);
  cancel = status != 0 ? 1 : 0;
  if (cancel != 0) {
    countOut = 0;
    return;
  }
  // The prompt fills every slot (equal spacings are 1.0, typed ones
  // repeat); the caller takes its count of them.
  countOut = std::clamp(count, 0, S::kSlots);
  std::copy_n(s.begin(), countOut, spacings);
}
