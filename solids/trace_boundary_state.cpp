/*
 * Keeps the record that the steps of a trace share, appends outline words to it, and replays the
 * point marks from it after a repaint.
 */
#include "solids/trace_boundary_state.h"

#include "base/engine_reset.h"
#include "database/point_store.h"
#include "graphics/point_markers.h"
#include "solids/trace_boundary.h"

YV_ENGINE_RECORD(Trace_State_Record, Trace_State);

namespace {
constexpr int kNormalMode = 0, kSquare = yv::markers::kSquare;
}

void Append_Trace_Word(int word) {
  Trace_State_Record& t = Trace_State;
  // The count decides the length: words beyond it are dropped, so the new one lands at index
  // collectedCount.
  t.words.resize(static_cast<std::size_t>(t.collectedCount));
  t.words.push_back(word);
  ++t.collectedCount;
}

void Redraw_Trace_Marks() {
  const Trace_State_Record& t = Trace_State;
  if (t.active == 0) return;
  for (int i = 0; i < t.collectedCount; ++i) {
    const int w = t.words[static_cast<std::size_t>(i)];
    // Words -12, -32000, 15 mark points 12 and 15.
    if (w == yv::trace_boundary::kPieceBreak || w >= yv::trace_boundary::kArcCodeBase) continue;
    // The word after a negated point is its circle or negated curve.
    if (w < 0) ++i;
    double x = 0, y = 0, z = 0;
    Get_Point_Xyz(w < 0 ? -w : w, x, y, z);
    Mark_Point(x, y, z, kNormalMode, kSquare);
  }
  // Marking inverts, so running this over markers still visible would erase them.
  if (t.candidatesShown != 0) {
    int count = t.candidateCount;
    Mark_Trace_Candidates(count);
  }
}
