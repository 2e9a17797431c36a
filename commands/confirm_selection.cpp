// The question a command asks once the user has made a selection: is this
// the selection wanted? No makes the command ask for the selection again.
#include <algorithm>

#include "commands/move_copy.h"
#include "console/typed_input.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/selection.h"
#include "database/selection_state.h"

namespace {

constexpr int kSelectionRightQuestion = 4985;
constexpr int kSymbolFilter = 75;  // the filter code that admits every symbol

bool anythingSelected() {
  if (Selection_State.count >= 1) return true;
  if (Selection_State.count == 0 && Selection_State.wholeDrawing == 0) return false;
  for (int cls = yv::kPointClass; cls <= yv::kDimensionClass; ++cls) {
    const int filter = cls == yv::kSymbolClass ? kSymbolFilter : cls;
    const int last = Drawing_Counts.highest(cls);
    for (int n = std::max(1, static_cast<int>(Drawing_Counts.first(cls))); n <= last; ++n)
      if (Entity_Passes_Filter(filter, n) == 0) return true;
  }
  return false;
}

}  // namespace

void Confirm_Selection(int ask, int& again) {
  again = 0;
  if (ask != 1 || !anythingSelected()) return;
  if (Ask_Yes_No(kSelectionRightQuestion, 1) == 0) again = 1;
}
