#include <cmath>

#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/entity_operations.h"
#include "database/entity_picking.h"
#include "symbols/definition_box.h"
#include "symbols/definition_entities.h"
#include "symbols/definition_export_state.h"

namespace {
constexpr int kGateQuestion = 1239, kGateValue = 1240;
constexpr int kGateCode = 10, kGateWord = 32050, kGateBase = 30000;
constexpr int kYes = 1, kNo = 0, kCancelledFrom = 3;
// Lines, curves, circles, symbols and planes; only those with strokes are
// written.
constexpr int kStrokeKinds = 6;
// The level goes into a half word: (level * 10 - 30000) stays within it.
constexpr double kHighestLevel = 6276.7;

// Entities picked until the user ends the picks.
void pickRun(int mode) {
  while (!Definition_Export.writeFailed) {
    int status = 0, kind = 0, number = 0;
    double x = 0.0, y = 0.0, z = 0.0;
    Pick_Entity_Of_Kind(status, kStrokeKinds, kind, number, x, y, z);
    if (status >= kCancelledFrom || number <= 0) return;
    // The pick leaves the entity marked: shown plainly again, it is read
    // as it is stored.
    yv::entityOperation(kind, number, yv::entity_mode::kShow);
    Write_Definition_Entity(mode, kind, number);
  }
}

// A level-of-detail gate when the user wants one; false when not.
bool gate() {
  if (Ask_Yes_No(kGateQuestion, kNo) != kYes) return false;
  double level = 0.0;
  int status = 0;
  Ask_Real(kGateValue, 0.0, level, 0.0, kHighestLevel, status);
  if (status != 0) return false;
  const int code = static_cast<int>(std::lround(level * 10.0)) - kGateBase;
  yv::writeDefinitionLine(kGateCode, kGateWord, code, "(In YVUnpk)");
  return !Definition_Export.writeFailed;
}
}  // namespace

void Write_Picked_Entities(int mode) {
  do { pickRun(mode); } while (gate());
}
