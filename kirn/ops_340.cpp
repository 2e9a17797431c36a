// Opcodes 340-349: a text panel emptied, the initialisation of a program's
// arrays in the shape the opcodes before it set, and the version the
// program was made for.
#include <algorithm>
#include <climits>

#include "base/engine_reset.h"
#include "bridge/panels.h"
#include "kirn/array_init_shape.h"
#include "kirn/cells.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"
#include "kirn/pool_texts.h"
#include "kirn/program_loader.h"
#include "kirn/version_check.h"

YV_ENGINE_RECORD(Kirn_Init_Shape_Record, Kirn_Init_Shape);

using namespace yv::kirn;

namespace {

enum class Fill { kEmptyString, kZero, kZeroReal };

// Cells initialised count as instructions against a run's budget, so that
// a budgeted run of long initialisations ends as a long loop does.
void chargeBudget(long long cells) {
  if (Kirn_Machine.budget > 0) Kirn_Machine.budget = std::max(1LL, Kirn_Machine.budget - cells);
}

// The arrays of a program whose slot was reused keep their values from the
// last run: only a fresh load, or a procedure's own frame, is initialised.
// No shape writes more cells than a slot holds (a negative gap would go
// over the same cells without end).
void initialise(Fill fill) {
  Kirn_Init_Shape_Record& shape = Kirn_Init_Shape;
  if ((Kirn_Loader.freshLoad != 0 || Kirn_Machine.fp != 0) && shape.columns > 0) {
    long long cell = local(Kirn_Machine.operand);
    long long left = kCellLimit;
    for (int row = 0; row < shape.rows && left > 0 && !Kirn_Machine.faulted; ++row) {
      for (int column = 0; column < shape.columns && left > 0 && !Kirn_Machine.faulted;
           ++column, ++cell, --left) {
        switch (fill) {
          case Fill::kEmptyString: putInt(cell, newPoolString("")); break;
          case Fill::kZero: putInt(cell, 0); break;
          case Fill::kZeroReal: putReal(cell, 0.0); break;
        }
      }
      cell += shape.gap;
    }
    chargeBudget(kCellLimit - left);
  }
  shape.columns = 1;
}

// 344: a negative version asks for no check.
void programVersion() {
  const int o = Kirn_Machine.operand;
  Kirn_Loader.programVersion =
      o < 0
          ? static_cast<int>(std::min(-static_cast<long long>(o), static_cast<long long>(INT_MAX)))
          : o;
  Kirn_Version_Check_State.suppress = o < 0 ? 1 : 0;
  Kirn_Version_Check();
}

}  // namespace

void Kirn_Ops_340() {
  const int o = Kirn_Machine.operand;
  switch (Kirn_Machine.opcode) {
    case 340: Panel_Clear(popInt()); break;
    case 341: initialise(Fill::kEmptyString); break;
    case 342: initialise(Fill::kZero); break;
    case 343: initialise(Fill::kZeroReal); break;
    case 344: programVersion(); break;
    case 345: popInt(); break;
    case 346: Kirn_Init_Shape.columns = o; break;
    case 347: Kirn_Init_Shape.rows = o; break;
    case 348: Kirn_Init_Shape = {1, Kirn_Init_Shape.columns, 0}; break;
    case 349: Kirn_Init_Shape.gap = o - 1; break;
    default: break;
  }
}
