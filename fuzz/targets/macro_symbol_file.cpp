// A macro symbol file run as Options > Macro Symbols > Execute Macro
// Symbol File runs it, given by name, on a cleared drawing in a headless
// drawing window: its location and picks clicked, its questions left
// unanswered (cancelled), its lines and circles drawn through the device.
// A budget of lines ends files that loop on purpose; what the run stored
// is read back afterwards, and a position that is no number is a fault.
#include <cmath>
#include <cstdlib>
#include <string>

#include "attributes/macro_programs.h"
#include "attributes/macro_run_state.h"
#include "attributes/tests/control_file_fixture.h"
#include "attributes/variable_table.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/point_store.h"
#include "database/records.h"
#include "fuzz/drawing_reading.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/pointer_answers.h"

namespace {

constexpr long long kLineBudget = 20000;
constexpr int kClicks = 6;

// Every stored point a line or circle uses lies where the drawing can
// hold it.
void checkStoredPoints() {
  for (int n = 1; n <= Drawing_Counts.highest(yv::kPointClass); ++n) {
    if (Point_Exists(n) != 0) continue;
    double x = 0, y = 0, z = 0;
    Get_Point_Xyz(n, x, y, z);
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  yv::fuzz::writeScratchFile("FUZZ.MSY", data, size);
  yv::fuzz::startPointerDrawingWindow();
  yv::fuzz::startFromClearedDrawing();
  yv::test::useOneFolder(yv::fuzz::scratchFolder() + "/");
  Macro_Run_State = Macro_Run_State_Record{};
  Macro_Run_State.lineBudget = kLineBudget;
  Init_Variables();
  yv::fuzz::answerPointerWaits(kClicks);
  int status = 0;
  Run_Macro_Symbol_File("FUZZ.MSY", status, -1);
  checkStoredPoints();
  return 0;
}
