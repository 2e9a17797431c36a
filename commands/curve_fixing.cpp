// Fixing a curve's generated points as its stored form and restoring the
// generated form; moving the generated points with the move transformation.
#include <vector>

#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "base/engine_reset.h"
#include "commands/curve_edit_support.h"
#include "commands/curve_edits.h"
#include "commands/curve_fixing.h"
#include "commands/curve_records.h"
#include "database/move_transform.h"
#include "console/prompt_line.h"
#include "database/curve_record.h"
#include "database/edit_permission.h"
#include "database/entities.h"
#include "database/journal.h"
#include "database/records.h"
#include "display/curve_draw_state.h"
#include "display/curve_points.h"
#include "display/curve_scratch_points.h"
#include "display/entity_drawing.h"
#include "display/view_transforms.h"

using namespace yv::curve_edit;

namespace {

// The list is built on first use, so it exists even when another file's start-up code reaches it.
std::vector<yv::Curve_Fixing_Call>& calls() {
  static std::vector<yv::Curve_Fixing_Call> list;
  return list;
}

// The mode has to stand in the pending slot before Journal_Record is called, because only the code
// and the curve are passed as arguments.
void journalMode(int code, int curve, int mode) {
  if (Journal_Suspended() != 0) return;
  Journal.pending[1] = mode;
  Journal.pendingCount = 1;
  Journal_Record(code, curve);
}
constexpr int kFixRecord = 308, kTransformRecord = 309;
constexpr int kFix = 1;

}  // namespace

// While undo or redo replays a fix or restore, new points must still take
// free numbers of their own (the replay would otherwise hand out the number
// it was given for another record).
// Nothing is journalled meanwhile.
struct Own_Point_Numbers {
  // These initialisers run before the constructor body, so they keep the values that were set
  // before it clears replaying. The destructor puts them back on every return path.
  int replaying = Journal.replaying, off = Journal.off;
  Own_Point_Numbers() {
    if (replaying != 0) Journal.replaying = 0, Journal.off = 1;
  }
  ~Own_Point_Numbers() { Journal.replaying = replaying, Journal.off = off; }
};

// The call is noted before any check, so refused calls show in the list too. A non-zero scratch
// half marks a curve as fixed: fixing needs it to be 0 and restoring needs it to be set.
void Fix_Or_Restore_Curve(int curve, int mode) {
  calls().push_back({'F', curve, mode});
  const Own_Point_Numbers ownNumbers;
  if (curve < 1 || curve > Drawing_Counts.highest(yv::kCurveClass)) return;
  int kind = 0, scratch = 0;
  curveKindHalves(curve, kind, scratch);
  // Reads the record that curveKindHalves has just loaded; a curve of the free style is left as it
  // is, without a message.
  if (Current.curve.rec.w[yv::curve::kStyle] == yv::curve::kFree) return;
  int count = 0;
  if (mode == kFix) {
    if (scratch != 0) {
      Prompt_Message(kFixedAlready);
      return;
    }
    Get_Curve_Points(curve, count, kind);
    // The count is of rows, markers included: 6 rows are refused, 7 go on.
    if (count < kFewestToFix) {
      Prompt_Message(kTooFewToFix);
      return;
    }
    // Store_Curve_Record returns the number of the saved rows in first, and the next call puts it
    // into the scratch half. Without that step the curve would still count as not fixed.
    int first = 0;
    Store_Curve_Record(count, first, curve);
    setCurveKindHalves(curve, kind, first);
  } else {
    if (scratch == 0) {
      Prompt_Message(kNotFixed);
      return;
    }
    // The rows have to be read before the rebuild, which makes the new chain from them. Clearing
    // the scratch half comes last.
    Get_Curve_Points(curve, count, kind);
    int n = curve;
    Rebuild_Curve_From_List(1, count, n, 0);
    setCurveKindHalves(curve, kind, 0);
  }
  // Each refusal returns earlier, so only a change that went through is journalled here.
  journalMode(kFixRecord, curve, mode);
}

void Fix_Curve_Command(int mode) {
  Window_Message(mode == kFix ? kFixMessage : kRestoreMessage);
  for (;;) {
    const int n = pickCurve();
    if (n < 0) break;
    if (n == 0) continue;
    // Each picked curve opens its own journal step, so one undo takes back one curve.
    Journal_Step(0);
    Curve_Operation(n, yv::entity_mode::kErase);
    Fix_Or_Restore_Curve(n, mode);
    Curve_Operation(n, yv::entity_mode::kShow);
  }
  if (mode == kFix) Window_Message(kFixedMessage);
}

void Transform_Curve_Scratch_Points(int operation, int curve) {
  calls().push_back({'T', curve, operation});
  journalMode(kTransformRecord, curve, operation);
  if (curve < 1 || curve > Drawing_Counts.highest(yv::kCurveClass)) return;
  int count = 0, kind = 0;
  Get_Curve_Points(curve, count, kind);
  for (int r = 1; r <= count; ++r) {
    double* p = Curve_Point_Coords.row(r);
    // A marker row holds a code in its x place, not a position, so moving it would destroy the
    // code.
    if (yv::curve_rows::isMarker(p[0])) continue;
    double x = p[0], y = p[1], z = p[2];
    // Transform 10 brings the row into the drawing's coordinates, where the move applies;
    // transform 9 takes the moved point back to the coordinates of the rows.
    Apply_Transform_10(x, y, z);
    double tx = x, ty = y, tz = z;
    Transform_Point_Move(x, y, z, tx, ty, tz);
    Apply_Transform_9(tx, ty, tz);
    p[0] = tx, p[1] = ty, p[2] = tz;
  }
  int low = 0, first = 0;
  curveKindHalves(curve, low, first);
  // Operation 1 saves the moved rows under the curve's present scratch number. Other operations
  // store them afresh and keep the kind half unchanged.
  if (operation == 1) {
    Save_Curve_Points(count, first);
    return;
  }
  int scratch = 0;
  Store_Curve_Record(count, scratch, curve);
  setCurveKindHalves(curve, low, scratch);
}

const yv::Curve_Fixing_Call* yv::curveFixingCalls(int& count) {
  count = static_cast<int>(calls().size());
  return calls().data();
}

void yv::clearCurveFixingCalls() { calls().clear(); }
YV_ENGINE_RESET_HOOK(yv::clearCurveFixingCalls);
