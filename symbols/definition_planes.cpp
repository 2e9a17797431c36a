#include "database/plane_record.h"
#include "database/entities.h"
#include "database/records.h"
#include "database/utilities.h"
#include "display/plane_outlines.h"
#include "display/plane_points.h"
#include "symbols/compound_records.h"
#include "symbols/definition_export_state.h"
#include "symbols/definition_outlines.h"
#include "symbols/definition_point_codes.h"
#include "symbols/symbol_capture.h"

namespace {
constexpr int kMoveCode = 5, kDrawCode = 4, kStartCode = 9, kEndCode = 10;
constexpr int kCompoundMode = 2, kPolygonEnd = 32000;
constexpr int kOutline = 1, kLastPolygonFill = 49;
constexpr double kSeparatorBelow = -1e18;
// Arc pieces of the outline at the fixed count of chords a turn.
constexpr double kFixedCountChord = 2.8;

const double* row(int r) { return &Plane_Points_Common.xyz[3 * static_cast<std::size_t>(r)]; }

// The fill pattern of a plane's kind word; 0 for an outline or a compound
// entity.
int fillPattern(int kindWord) {
  if (kindWord == yv::plane::kPlain || kindWord < yv::plane_outline::kPlainCodesFrom) return 0;
  int fill = 0, hatch = 0;
  Split_Halves(kindWord, fill, hatch);
  return fill >= 1 && fill <= kLastPolygonFill ? fill : 0;
}

// The rows of the outline, each loop closed on its own first point: a
// separator row lifts the pen, so the next point is a move.
void writeRows(int mode, int count) {
  int cx = 0, cy = 0;
  bool move = true;
  const double* first = nullptr;
  const double* last = nullptr;
  auto closeLoop = [&] {
    if (first != nullptr && last != nullptr && (last[0] != first[0] || last[1] != first[1]))
      Convr8(mode, kDrawCode, first[0], first[1], cx, cy);
  };
  for (int r = 1; r <= count && !Definition_Export.writeFailed; ++r) {
    const double* p = row(r);
    if (p[0] < kSeparatorBelow) {
      closeLoop();
      move = true;
      first = last = nullptr;
      continue;
    }
    Convr8(mode, move ? kMoveCode : kDrawCode, p[0], p[1], cx, cy);
    if (move) first = p;
    last = p;
    move = false;
  }
  closeLoop();
}
}  // namespace

int yv::definitionFillCode(int kindWord) {
  const int fill = fillPattern(kindWord);
  return fill != 0 ? -fill : kOutline;
}

void yv::writeDefinitionPlane(int mode, int n) {
  Load_Plane(n);
  const Plane_Record r = Current.plane.rec;
  if (r.w[plane::kStyle] == plane::kFree) return;
  int count = 0, status = 0;
  Read_Plane_Points(n, plane_outline::kMeasure, count, kFixedCountChord, status);
  if (count < 2) return;
  const int kindWord = r.w[plane::kKindHatch];
  CKWRLS(mode, r.w[plane::kStyle], 0, fillPattern(kindWord));
  if (mode == kCompoundMode) {
    const int start[3] = {kStartCode, r.w[plane::kStyle], kindWord};
    Write_Compound_Record(3, start);
  } else {
    writeDefinitionLine(kStartCode, 0, definitionFillCode(kindWord), "(In YVUnpk)");
  }
  writeRows(mode, count);
  if (mode == kCompoundMode) {
    const int end[3] = {kEndCode, kPolygonEnd, kPolygonEnd};
    Write_Compound_Record(3, end);
  } else {
    writeDefinitionLine(kEndCode, kPolygonEnd, 0, "(In YVUnpk)");
  }
}
