/*
 * Walks the entity numbers above a mark, class by class, and writes a creation record for each.
 * Points and lines fill the journal's pending words here, while the other classes go through a
 * table of load and put routines. Pending words and their count must be set before the record is
 * written.
 */
#include "symbols/unpacked_entities_journal.h"

#include <cstring>

#include "database/entities.h"
#include "database/entity_class.h"
#include "database/journal.h"
#include "database/journalled_puts.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "database/records.h"

namespace {

using namespace yv;

void journalPoint(int n) {
  double xyz[3] = {0, 0, 0};
  Get_Point_Xyz(n, xyz[0], xyz[1], xyz[2]);
  // Three doubles fill six pending words, starting at index 1, hence the count of 6.
  std::memcpy(&Journal.pending[1], xyz, sizeof xyz);
  Journal.pendingCount = 6;
  Journal_Record(kPointClass * journal::kClassFactor + journal::kCreated, n);
}

void journalLine(int n) {
  int p1 = 0, p2 = 0, style = 0, layerWord = 0;
  Get_Line_Points(n, p1, p2);
  if (p1 == 0) return;  // a number the reader left free
  readLineAttrs(n, style, layerWord);
  Journal.pending[1] = p1;
  Journal.pending[2] = p2;
  Journal.pending[3] = style;
  Journal.pending[4] = layerWord;
  Journal.pendingCount = 4;
  Journal_Record(kJournalLineNew, n);
}

// The other classes: the record loaded and journalled as new by its own put.
struct Record_Journal {
  int cls;
  void (*load)(int);
  void (*put)(int, int);
};
constexpr Record_Journal kRecords[] = {
    {kCurveClass, Load_Curve, Put_Curve_J},
    {kCircleClass, Load_Circle, Put_Circle_J},
    {kSymbolClass, Load_Symbol, Put_Symbol_J},
    {kPlaneClass, Load_Plane, Put_Plane_J},
    {kDimensionClass, Load_Dimension, Put_Dimension_J},
};
constexpr int kNewEntity = 0;

}  // namespace

void yv::unpack::journalEntitiesSince(const Drawing_Mark_Record& mark) {
  if (Journal_Suspended() != 0) return;
  // With 10 as the marked highest and 12 now, points 11 and 12 are journalled; equal numbers
  // journal none.
  for (int n = mark.highest[kPointClass] + 1; n <= Drawing_Counts.highest(kPointClass); ++n)
    journalPoint(n);
  for (int n = mark.highest[kLineClass] + 1; n <= Drawing_Counts.highest(kLineClass); ++n)
    journalLine(n);
  for (const Record_Journal& r : kRecords) {
    for (int n = mark.highest[r.cls] + 1; n <= Drawing_Counts.highest(r.cls); ++n) {
      // The put receives just the number and a flag, so the record must be loaded right before it.
      r.load(n);
      r.put(n, kNewEntity);
    }
  }
}
