// A symbol's placement (insertion point, direction word, plane angles)
// changed with its undo record.
#include <cstdlib>
#include <cstring>

#include "console/output_areas.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/journal.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "display/entity_drawing.h"
#include "graphics/entity_pens.h"
#include "symbols/text_frames.h"

using namespace yv;

namespace {
// Position and angles are doubles held as pairs of 32-bit words, so they go into the journal word
// by word: six words for three doubles.
constexpr int kPlacementCode = 503;
// Two halves of 14 words, the placement before and the placement after.
constexpr int kPlacementWords = 28;
constexpr int kAfter = 14;  // the half after starts at data word 15
constexpr int kQuietFirst = -9999, kQuietLast = -9990;
constexpr int kKeepDirection = -999, kNoDraw = -9999;
constexpr double kKeepAngles = -1e18;

// Data words from..from+13 of the pending record: insertion point, direction
// word, a free word, the plane angles.
void copyPlacement(int from) {
  const Symbol_Record& r = Current.symbol.rec;
  std::memcpy(&Journal.pending[from], &r.w[symbol::kPosition], 6 * sizeof(std::int32_t));
  Journal.pending[from + 6] = r.w[symbol::kDirection];
  Journal.pending[from + 7] = 0;
  std::memcpy(&Journal.pending[from + 8], &r.w[symbol::kAngles], 6 * sizeof(std::int32_t));
}
}  // namespace

// Fills words 1 to 14 and leaves the symbol loaded in Current.symbol, which Set_Symbol_Placement
// then edits in place.
void Journal_Old_Placement(int n) {
  Load_Symbol(std::abs(n));
  copyPlacement(1);
}

void Set_Symbol_Placement(int s, double x, double y, double z, int v, int f, double a1, double a2,
                          double a3) {
  const int n = std::abs(s);
  // With the journal suspended no direction word is quiet, so the old picture is erased first.
  const bool quiet = v >= kQuietFirst && v <= kQuietLast && Journal_Suspended() == 0;
  if (!quiet) {
    Rubber_Band_Off();
    Symbol_Operation(n, entity_mode::kErase);
    Set_Pen_Colour(colour::kOwn);
    if (f >= 1) Text_Frame(n, 2);
  }
  // This has to come before the first change to the record, or the undo half would hold new
  // values.
  Journal_Old_Placement(n);
  Symbol_Record& r = Current.symbol.rec;
  if (v != kKeepDirection && v != kNoDraw) r.w[symbol::kDirection] = v;
  // A negative s makes x, y and z offsets: s = -7 with x = 5 moves symbol 7 from 10 to 15. A
  // positive s makes them the new position.
  const double base[3] = {s < 0 ? r.dbl(symbol::kPosition) : 0.0,
                          s < 0 ? r.dbl(symbol::kPosition + 2) : 0.0,
                          s < 0 ? r.dbl(symbol::kPosition + 4) : 0.0};
  r.setDbl(symbol::kPosition, base[0] + x);
  r.setDbl(symbol::kPosition + 2, base[1] + y);
  r.setDbl(symbol::kPosition + 4, base[2] + z);
  // a1 alone decides for all three angles.
  if (a1 > kKeepAngles) {
    r.setDbl(symbol::kAngles, a1);
    r.setDbl(symbol::kAngles + 2, a2);
    r.setDbl(symbol::kAngles + 4, a3);
  }
  if (Journal_Suspended() == 0) {
    // The changed placement goes to words 15 to 28, behind the old one.
    copyPlacement(1 + kAfter);
    Journal.pendingCount = kPlacementWords;
    Journal_Record(kPlacementCode, n);
  }
  r.resetExtents(symbol::kExtents);
  Put_Symbol(n);
  if (v == kNoDraw) return;
  if (v > kQuietLast) {
    Set_Pen_Colour(colour::kOwn);
    if (f == 1) Text_Frame(n, 0);
  }
  Draw_Symbol_Entity(n, colour::kOwn);
}
