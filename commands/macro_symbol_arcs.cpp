// The arc lines of a macro symbol file: a circle or arc by the references of
// its centre, start and end points; an ellipse by those of its centre,
// start, end and axis points and its axis ratio. Arcs that meet the end of
// an arc written are chained to it.
#include <cstdlib>
#include <string>

#include "commands/macro_symbol_file.h"
#include "database/circle_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/records.h"
#include "database/selection.h"
#include "database/style_words.h"
#include "display/connected_entity.h"

using namespace yv::macro_symbol;

namespace {

void clearCaches() {
  Macro_Symbol_Memory_Record& m = Macro_Symbol_Memory;
  for (int k = 0; k < 3; ++k) m.startRefs[k] = m.endRefs[k] = kNothingWritten;
  // The line after an arc starts a segment of its own.
  m.lastEnd = 0;
}

int s(int k, int p) { return sourceOf(k, p); }

}  // namespace

void Write_Macro_Arc(int n, int& chainEnd, int& style, int& colour, int& status) {
  status = 1;
  int centre = 0, start = 0, end = 0, axis = 0, spare = 0;
  double ratio = 1.0;
  Get_Circle_Points(n, centre, start, end, axis, spare, ratio);
  if (centre == 0) return;
  if (axis == 0) axis = start;
  Load_Circle(n);
  const int ownStyle = Current.circle.rec.w[yv::circle::kStyle];
  const int ownColour = yv::colourOfWord(Current.circle.rec.w[yv::circle::kLayer]);
  if (ownStyle != style || ownColour != colour) {
    Write_Macro_Pen(ownStyle, ownColour);
    style = ownStyle;
    colour = ownColour;
  }
  clearCaches();
  if (ratio == 1.0) {
    writeEntityRecord("('@=',2('#',i4,'.1,#',i4,'.2,#',i4,'.3,'),'#',i4,'.1,#',i4,'.2,#',i4,'.3')",
                      {s(1, centre), s(2, centre), s(3, centre), s(1, start), s(2, start),
                       s(3, start), s(1, end), s(2, end), s(3, end)});
  } else {
    writeEntityRecord(
        "('@=',4('#',i4,'.1,#',i4,'.2,#',i4,'.3,'),g12.4)",
        {s(1, centre), s(2, centre), s(3, centre), s(1, start), s(2, start), s(3, start), s(1, end),
         s(2, end), s(3, end), s(1, axis), s(2, axis), s(3, axis), ratio},
        kEllipseColumns);
  }
  Circle_Operation(n, yv::entity_mode::kMark);
  chainEnd = chainEnd == end ? start : end;
  status = 0;
}

namespace yv::macro_symbol {

void writeCircles() {
  Macro_Symbol_Memory_Record& m = Macro_Symbol_Memory;
  for (int n = 1; n <= Drawing_Counts.highest(kCircleClass); ++n) {
    if (Entity_Passes_Filter(kCircleClass, n) != 0) continue;
    int end = 0, status = 0;
    Write_Macro_Arc(n, end, m.entityStyle, m.entityColour, status);
    if (status != 0) continue;
    // Further arcs meeting its end; a line found ends the chain.
    for (;;) {
      Connected_Entity_Preference.style = m.entityStyle;
      Connected_Entity_Preference.colour = m.entityColour;
      int entity = 0, other = 0;
      Find_Connected_Entity(end, entity, other);
      if (entity >= 0) break;
      Write_Macro_Arc(-entity, end, m.entityStyle, m.entityColour, status);
      if (status != 0) break;
    }
  }
}

}  // namespace yv::macro_symbol
