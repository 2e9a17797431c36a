#include <vector>

#include "base/engine_reset.h"
#include "base/pending.h"
#include "commands/curve_fixing.h"
#include "database/journal.h"

namespace {
std::vector<yv::Curve_Fixing_Call>& calls() {
  static std::vector<yv::Curve_Fixing_Call> list;
  return list;
}

void journalMode(int code, int curve, int mode) {
  if (Journal_Suspended() != 0) return;
  Journal.pending[1] = mode;
  Journal.pendingCount = 1;
  Journal_Record(code, curve);
}
constexpr int kFixRecord = 308, kTransformRecord = 309;
}  // namespace

// Pending: the point scratch file of curves is not built, so there are no
// generated points to fix, restore or move; the change is journalled.
void Fix_Or_Restore_Curve(int curve, int mode) {
  YV_PENDING();
  calls().push_back({'F', curve, mode});
  journalMode(kFixRecord, curve, mode);
}

void Transform_Curve_Scratch_Points(int operation, int curve) {
  YV_PENDING();
  calls().push_back({'T', curve, operation});
  journalMode(kTransformRecord, curve, operation);
}

const yv::Curve_Fixing_Call* yv::curveFixingCalls(int& count) {
  count = static_cast<int>(calls().size());
  return calls().data();
}

void yv::clearCurveFixingCalls() { calls().clear(); }
YV_ENGINE_RESET_HOOK(yv::clearCurveFixingCalls);
