// Opcodes 640-649: line and plane clean-up over the whole drawing.
#include <cstdlib>

#include "commands/construction_tools.h"
#include "commands/line_commands_handlers.h"
#include "commands/line_edit_steps.h"
#include "commands/line_edits.h"
#include "commands/program_group_calls.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/journal.h"
#include "database/layers.h"
#include "database/records.h"
#include "geometry/drawing_scale.h"
#include "kirn/cells.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"
#include "solids/whole_drawing_planes.h"

using namespace yv::kirn;

namespace {

// Lines whose ends lie this close count as duplicates for a program.
constexpr double kDuplicateTolerance = 5.0;
// A direction tolerance at or above this merges lines; below, the line
// drawing engine runs instead.
constexpr double kLowestMergeTolerance = -89.0;
constexpr int kLineEngineMode = 2, kBoxPointsMode = 1, kPurgeWithoutAsking = 0;

// 640: the drawing's own tolerance comes back afterwards, whatever it was.
void deleteDuplicates() {
  const int mode = getInt(Kirn_Machine.sp);
  double& tolerance = Drawing_Scale_Common.coincidenceTolerance;
  const double kept = tolerance;
  tolerance = kDuplicateTolerance;
  Remove_Duplicate_Lines(mode);
  tolerance = kept;
}

void planePass(void (*pass)(int, int&)) {
  int result = 0;
  pass(getInt(Kirn_Machine.sp), result);
  putInt(Kirn_Machine.sp, result);
}

// 643: a line outside the records is left alone; the swap is one undo
// step, so that the user can take it back.
void swapLineEnds() {
  const int line = popInt();
  if (line < 1 || line > Drawing_Counts.highest(yv::kLineClass)) return;
  int p1 = 0, p2 = 0;
  Get_Line_Points(line, p1, p2);
  if (p1 == 0 || p2 == 0) return;
  Journal_Step(0);
  yv::line_edit::reconnect(line, p2, std::abs(p1));
}

void mergeOrEngine() {
  const double t = popReal();
  const double q = popReal();
  const double p = popReal();
  if (t >= kLowestMergeTolerance)
    Merge_Collinear_Lines(p, q, t);
  else
    Line_Engine(kLineEngineMode);
}

}  // namespace

void Kirn_Ops_640() {
  switch (Kirn_Machine.opcode) {
    case 640: deleteDuplicates(); break;
    case 641: planePass(Plane_Pass_A); break;
    case 642: planePass(Plane_Pass_B); break;
    case 643: swapLineEnds(); break;
    case 644: Delete_Short_Lines(popReal()); break;
    case 645: Purge_Layers(kPurgeWithoutAsking); break;
    case 646: mergeOrEngine(); break;
    case 647: Close_Line_Corners(); break;
    case 648: Points_Of_Entities_In_Box(kBoxPointsMode); break;
    case 649: Square_Up_Lines(popReal()); break;
    default: break;
  }
}
