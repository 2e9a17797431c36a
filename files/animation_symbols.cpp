// The symbols that take part in an animation run and their placement words.
#include <cstdlib>

#include "console/prompt_line.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/visibility.h"
#include "files/animation_run.h"
#include "solids/animation_keyframes.h"
#include "solids/animation_path.h"

namespace yv::animation {

namespace {

namespace sym = yv::symbol;
constexpr int kSymbolsMessage = 2968, kMotionMessage = 3627;
// The record's words of the ten placement reals, in placement order.
constexpr int kPlacementWords[10] = {
    sym::kHeight,     sym::kPosition, sym::kPosition + 2, sym::kPosition + 4, sym::kLengthening,
    sym::kWidthRatio, sym::kDouble20, sym::kAngles,       sym::kAngles + 2,   sym::kAngles + 4};

// One hidden curve among the rows is enough; a reference of 0 or less names no curve and is passed
// over.
bool pathHidden(const Animation_Keyframes& t) {
  for (int r = 0; r < t.rowCount; ++r)
    if (t.rows[r].reference > 0 && Is_Entity_Hidden(yv::kCurveClass, t.rows[r].reference) != 0)
      return true;
  return false;
}

bool roomFor(const Animation_Placements& p) { return p.count < kMaxAnimatedSymbols; }

// Appends without testing the count, so callers check roomFor first. It also makes n the current
// symbol, because placementOf loads it.
void saveStart(int n) {
  Animation_Placements& p = Animation_Placement;
  p.symbol[p.count] = n;
  p.start[p.count] = placementOf(n);
  p.previous[p.count] = p.start[p.count];
  ++p.count;
}

// The indices follow kPlacementWords: 7 to 9 are the angles, and the scales are picked out of
// order because the height stands first there.
Frame_Start startOf(const Placement_Words& w) {
  Frame_Start s;
  for (int i = 0; i < 3; ++i) s.angles[i] = w.w[7 + i];
  s.scales[0] = w.w[5];  // width ratio: x
  s.scales[1] = w.w[0];  // height: y
  s.scales[2] = w.w[6];  // the real after the width ratio: z
  return s;
}

}  // namespace

Placement_Words placementOf(int n) {
  Load_Symbol(n);
  Placement_Words p;
  for (int i = 0; i < 10; ++i) p.w[i] = Current.symbol.rec.dbl(kPlacementWords[i]);
  return p;
}

// The record is loaded first so that its other words survive; only the ten placement reals change
// before it is put back.
void setPlacement(int n, const Placement_Words& p) {
  Load_Symbol(n);
  for (int i = 0; i < 10; ++i) Current.symbol.rec.setDbl(kPlacementWords[i], p.w[i]);
  Put_Symbol(n);
}

int collectRun(int framesPerUnit, Run_Symbols& run) {
  // The run and both shared lists start empty, so nothing of an earlier run is counted or restored
  // again.
  run = Run_Symbols{};
  Animation_Placement = Animation_Placements{};
  Motion_List = Motion_List_State{};
  const int highest = Drawing_Counts.highest(yv::kSymbolClass);
  for (int n = 1; n <= highest && roomFor(Animation_Placement); ++n) {
    Load_Symbol(n);
    if (Current.symbol.rec.w[sym::kCode] == 0 ||
        Is_Entity_Hidden(yv::visibility::kAnySymbol, n) != 0)
      continue;
    Read_Keyframes(n);
    // A copy, so that the rows used below do not depend on the shared table Read_Keyframes fills.
    const Animation_Keyframes t = Keyframe_Table;
    if (t.rowCount == 0 || pathHidden(t)) continue;
    Keyframed_Symbol k;
    k.symbol = n;
    const int status = symbolFrames(t.rows, t.rowCount, startOf(placementOf(n)), framesPerUnit,
                                    pathPoints, k.frames);
    // A failure ends the whole collection: this symbol is not saved, and the motion records are
    // not read.
    if (status != 0) return status;
    saveStart(n);
    run.keyframed.push_back(std::move(k));
  }
  for (int n = 1; n <= highest && roomFor(Animation_Placement); ++n) {
    Load_Symbol(n);
    if (Current.symbol.rec.w[sym::kCode] == 0 ||
        Is_Entity_Hidden(yv::visibility::kAnySymbol, n) != 0)
      continue;
    Motion_Record record;
    int kind = 0;
    Read_Motion_Kind(kind, n, record);
    if (kind == 0) continue;
    if (Motion_List.count >= kMaxAnimatedSymbols) break;
    Motion_Entry& e = Motion_List.entries[Motion_List.count++];
    e.symbol = n;
    e.record = record;
    if (record.kind != 1 && record.follow > 0) {
      const Placement_Words s = placementOf(n), f = placementOf(record.follow);
      // Words 1 to 3 are the position. A symbol at x = 12 that follows one at x = 10 keeps a start
      // offset of 2.
      for (int i = 0; i < 3; ++i) e.startOffset[i] = s.w[1 + i] - f.w[1 + i];
    }
    // A symbol with both keyframes and a motion record was saved by the first pass; a second entry
    // would use up another place.
    bool already = false;
    for (const Keyframed_Symbol& k : run.keyframed) already = already || k.symbol == n;
    if (!already) saveStart(n);
  }
  run.motionCount = Motion_List.count;
  Show_Message_Int(kSymbolsMessage, static_cast<int>(run.keyframed.size()));
  if (run.motionCount > 0) {
    Show_Message_Int(kMotionMessage, run.motionCount);
    if (run.motionCount > 1) Order_Motion_List();
  }
  return 0;
}

void restoreRun() {
  const Animation_Placements& p = Animation_Placement;
  for (int i = 0; i < p.count; ++i) {
    Load_Symbol(p.symbol[i]);
    // Gives the code word a positive sign again. It must be put back before setPlacement, which
    // loads the record anew and would lose the change.
    Current.symbol.rec.w[sym::kCode] = std::abs(Current.symbol.rec.w[sym::kCode]);
    Put_Symbol(p.symbol[i]);
    setPlacement(p.symbol[i], p.start[i]);
  }
}

}  // namespace yv::animation
