/*
 * Walks the selected entities class by class and passes each to the writer for its class. The
 * writers report no failure upward; the loops watch the shared writeFailed flag instead, so after
 * a failure no further entity is started.
 */
#include "symbols/definition_entities.h"

#include "database/circle_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/selection.h"
#include "symbols/definition_circles.h"
#include "symbols/definition_export_state.h"
#include "symbols/definition_outlines.h"
#include "symbols/definition_point_codes.h"
#include "symbols/symbol_capture.h"

namespace {
constexpr int kMoveCode = 5, kDrawCode = 4;

void writeLine(int mode, int n) {
  int p1 = 0, p2 = 0, style = 0, layer = 0;
  double x1, y1, z1 = 0.0, x2, y2, z2 = 0.0;
  // A line marked drawn or picked holds its first point negated.
  int line = n;
  Get_Line_Ends_Abs(line, p1, p2, x1, y1, z1, x2, y2, z2);
  // A zero here ends the entity before its attribute changes are written.
  if (line == 0) return;
  yv::readLineAttrs(n, style, layer);
  // Attribute changes go out before the points they apply to.
  CKWRLS(mode, style, 0, 0);
  int cx = 0, cy = 0;
  Convr8(mode, kMoveCode, x1, y1, cx, cy);
  Convr8(mode, kDrawCode, x2, y2, cx, cy);
}

void writeCircle(int mode, int n) {
  Load_Circle(n);
  // A flagged circle holds its centre negated; 0 is a free record.
  if (Current.circle.rec.w[yv::circle::kCentre] == 0) return;
  CKWRLS(mode, Current.circle.rec.w[yv::circle::kStyle], 0, 0);
  int pen = 0, colour = 0, failed = 0;
  // The pen, colour and failed results are not used here; a failed write is noticed by the loop in
  // writeClass.
  Upkcir(mode, n, 0, pen, colour, failed);
}

void writeClass(int mode, int entityClass) {
  const int highest = Drawing_Counts.highest(entityClass);
  // Numbers start at 1, and a filter result of 0 means the entity is selected.
  for (int n = 1; n <= highest && !Definition_Export.writeFailed; ++n)
    if (Entity_Passes_Filter(entityClass, n) == 0) Write_Definition_Entity(mode, entityClass, n);
}
}  // namespace

void Write_Definition_Entity(int mode, int entityClass, int number) {
  switch (entityClass) {
    case yv::kLineClass: writeLine(mode, number); return;
    case yv::kCurveClass: yv::writeDefinitionCurve(mode, number); return;
    case yv::kCircleClass: writeCircle(mode, number); return;
    case yv::kPlaneClass: yv::writeDefinitionPlane(mode, number); return;
    default: return;  // symbols and dimensions have no strokes of their own here
  }
}

void Write_Selected_Entities(int mode) {
  // This order is the order in the file. After a failure the remaining classes end at their first
  // loop test.
  writeClass(mode, yv::kPlaneClass);
  writeClass(mode, yv::kLineClass);
  writeClass(mode, yv::kCurveClass);
  writeClass(mode, yv::kCircleClass);
}
