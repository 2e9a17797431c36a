#include <cmath>
#include <cstdint>
#include <cstring>

#include "base/pending.h"
#include "database/entities.h"
#include "database/journal.h"
#include "database/numbering.h"
#include "database/point_operations.h"
#include "database/point_store.h"

// Pending: the entity operations are not built yet. Points and lines are
// numbered and stored (without merging, drawing or reference chains); a
// point move writes its undo record's words (old x, y, z, then new x, y, z)
// into the journal's pending words and records operation 103.
namespace {
constexpr double kFlatZ = 0.00001;
}

void Store_Point(double x, double y, double z, int& number, double /*tolerance*/) {
  YV_PENDING();
  int failed = 0;
  New_Point_Numbers(1, failed, number);
  if (failed != 0) {
    number = 0;
    return;
  }
  Put_Point_Xyz(number, x, y, std::fabs(z) < kFlatZ ? 0.0 : z);
}

void Set_Point_Position(double x, double y, double z, int& number, double tolerance) {
  YV_PENDING();
  if (number == 0) {
    Store_Point(x, y, z, number, tolerance);
    return;
  }
  double old[3] = {0, 0, 0};
  Get_Point_Xyz(number, old[0], old[1], old[2]);
  const double words[6] = {old[0], old[1], old[2], x, y, z};
  std::memcpy(&Journal.pending[1], words, sizeof words);
  constexpr int kMoveWords = 12;  // six doubles
  Journal.pendingCount = kMoveWords;
  if (Journal_Suspended() == 0) Journal_Record(yv::kJournalPointMove, number);
  Put_Point_Xyz(number, x, y, z);
}

void Add_Line_Current_Pen(const int* points, int /*word1*/, int /*word2*/) {
  YV_PENDING();
  int failed = 0, n = 0;
  New_Line_Numbers(1, failed, n);
  if (failed == 0) Put_Line_Points(n, points[0], points[1]);
}
