#include "files/drawing_mark.h"

#include "database/entity_class.h"
#include "database/journal.h"
#include "database/records.h"
#include "files/drawing_entities.h"

using namespace yv;

void Set_Drawing_Mark(Drawing_Mark_Record& mark) {
  for (int c = 1; c <= kClassCount; ++c) mark.highest[c] = Drawing_Counts.highest(c);
}

void Remove_Entities_Since_Mark(const Drawing_Mark_Record& mark) {
  const int journalOff = Journal.off;
  Journal.off = 1;
  drawing::removeSince(mark.highest);
  Journal.off = journalOff;
}
