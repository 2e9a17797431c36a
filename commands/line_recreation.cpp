/*
 * Replaces a line by a fresh record between the same points with the same style, layer and
 * non-graphic attributes, then deletes the old one and hands back the new number.
 */
#include "commands/line_recreation.h"

#include <cstdlib>

#include "attributes/nga_copy.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/journal.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "database/style_words.h"

void Recreate_Line(int& line) {
  if (line < 1 || line > Drawing_Counts.highest(yv::kLineClass)) return;
  int points[2] = {0, 0};
  Get_Line_Points(line, points[0], points[1]);
  if (points[0] == 0) return;
  points[0] = std::abs(points[0]);
  points[1] = std::abs(points[1]);
  // Opened after the checks, so a call refused above adds no undo step.
  Journal_Step(0);
  const int keptLayerWord = Current.attrLayerWord;
  int style = 0, colour = 0, layerWord = 0;
  Get_Line_Attr_Full(line, style, colour, layerWord);
  int fresh = 0, status = 0;
  constexpr int kDraw = 1, kOwnLayer = 0;
  New_Line_Record(fresh, points, style, kDraw, kOwnLayer, status);
  // Restored before the status test, so a failed creation also leaves the current layer word as it
  // was.
  Current.attrLayerWord = keptLayerWord;
  if (status != 0) return;
  Copy_Entity_NGA(yv::kLineClass, line, fresh);
  Line_Operation(line, yv::entity_mode::kDeleteJournalled);
  line = fresh;
}
