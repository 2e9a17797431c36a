// Set > Set Parameters > Hatching Parameters: the spacings of the five hatch
// pattern words of the drawing, each word holding its spacings in base 200,
// tenths of a unit, the first spacing in the lowest digit. A cancel leaves
// all five words as they were before the command.
#include <cmath>

#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/edit_permission.h"
#include "database/records.h"
#include "display/hatch_state.h"
#include "display/set_parameters_commands.h"

namespace {
constexpr int kIntroMessage = 1057, kFirstWordMessage = 374, kSpacingMessage = 1018;
constexpr double kNarrowest = 0.1, kWidest = 30.0;
constexpr int kBase = 200;
constexpr int kWords = 5;
constexpr int kSpacingsOfWord[kWords] = {1, 1, 1, 2, 3};

int& hatchWord(int i) { return Drawing_Counts.w[yv::counts::kHatchPatternBase + i]; }
}  // namespace

void Define_Hatch_Spacings() {
  // A cancel puts every word back as it was: the spacing table was built
  // from these, so words and table keep agreeing.
  int before[kWords];
  for (int i = 1; i <= kWords; ++i) before[i - 1] = hatchWord(i);
  Open_Message_Window();
  Window_Message(kIntroMessage);
  for (int i = 1; i <= kWords; ++i) {
    Open_Message_Window();
    Window_Message(kFirstWordMessage + i);
    int digits = hatchWord(i), rebuilt = 0, place = 1;
    for (int k = 0; k < kSpacingsOfWord[i - 1]; ++k) {
      const double shown = (digits % kBase) * 0.1;
      digits /= kBase;
      double answer = shown;
      int status = 0;
      Ask_Real(kSpacingMessage, shown, answer, kNarrowest, kWidest, status);
      if (status != 0) {
        for (int j = 1; j <= kWords; ++j) hatchWord(j) = before[j - 1];
        return;
      }
      rebuilt += static_cast<int>(std::lround(10.0 * answer)) * place;
      place *= kBase;
    }
    hatchWord(i) = rebuilt;
  }
  Set_Hatch_Spacings(&hatchWord(1));
}
