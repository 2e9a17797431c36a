// A KIRN program file as the loader reads it and the machine runs it on a
// cleared drawing in a headless drawing window: its point and pick prompts
// clicked at a few places and then cancelled, its questions left
// unanswered (cancelled). The same bytes serve as the program's .MAP file,
// which a fault report reads. A budget of instructions ends programs that
// loop.
#include "database/program_tables.h"
#include "fuzz/drawing_reading.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/pointer_answers.h"
#include "kirn/machine.h"
#include "kirn/program_loader.h"

namespace {
constexpr long long kInstructionBudget = 200000;
constexpr int kClicks = 8;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string program = yv::fuzz::writeScratchFile("FUZZ.Y2X", data, size);
  yv::fuzz::writeScratchFile("FUZZ.MAP", data, size);
  yv::fuzz::startPointerDrawingWindow();
  yv::fuzz::startFromClearedDrawing();
  Kirn_Clear_Slots();
  Kirn_Machine.budget = kInstructionBudget;
  yv::fuzz::answerPointerWaits(kClicks);
  Load_Run_Kirn(program.substr(0, program.size() - 4));
  Kirn_Machine.budget = 0;
  Kirn_Clear_Slots();
  return 0;
}
