#pragma once
// Steps the symbol command runs share: a point typed where a client pixel
// lies, the conditions a stage waits for, and a numeric counter text placed
// at a typed point before the command under test starts.
#include <string>

#include "console/drawing_counts.h"
#include "console/prompt_form.h"
#include "database/entity_class.h"
#include "graphics/input_state.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "shell/tests/delete_undo_run.h"

namespace frametest {

// The model point under a client pixel, as it is typed at a point prompt.
inline std::string typedPoint(const int (&client)[2]) {
  double x = 0, y = 0;
  clientToModel(client[0], client[1], x, y);
  return std::to_string(x) + "," + std::to_string(y);
}

inline bool always() { return true; }
// No command waits for the pointer and every typed answer is taken.
inline bool commandIdle() {
  return Input_State.waitingForLocator == 0 && yv::test::dialogStepsLeft() == 0;
}
// One text stands in the drawing and nothing waits.
inline bool onePlaced() { return Drawing_Counts.highest(yv::kSymbolClass) == 1 && commandIdle(); }
// A command waits for the pointer with every dialog step and answer taken.
inline bool pointerWaitsAlone() {
  return Input_State.waitingForLocator != 0 && yv::test::dialogStepsLeft() == 0 &&
         yv::test::dialogStepsLeft() == 0;
}

// Symbol > Add > Counters > Numeric Counter, its dialog as it stands, one
// text at the typed point of a client pixel ("!" ends the placing).
inline void placeNumericCounterAt(const int (&client)[2]) {
  constexpr int kNumericCounter = 447, kTypedEntryWord = 24;
  Drawing_Counts.stateWord(kTypedEntryWord) = 1;
  yv::test::clickInDialog(kDlgOkId);
  yv::test::answerInDialog(typedPoint(client));
  yv::test::answerInDialog("!");
  yv::test::postMenuCommand(kNumericCounter);
}

}  // namespace frametest
