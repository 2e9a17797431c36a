/*
 * Notes the highest number in each entity class and later removes whatever was numbered above it,
 * remembering the mark last used either way.
 */
#include "files/drawing_mark.h"

#include "base/engine_reset.h"
#include "database/entity_class.h"
#include "database/journal.h"
#include "database/records.h"
#include "files/drawing_entities.h"

using namespace yv;

namespace {
Drawing_Mark_Record g_lastMark;
}  // namespace
YV_ENGINE_RESET_HOOK([] { g_lastMark = Drawing_Mark_Record{}; });

const Drawing_Mark_Record& Last_Drawing_Mark() { return g_lastMark; }

void Set_Drawing_Mark(Drawing_Mark_Record& mark) {
  for (int c = 1; c <= kClassCount; ++c) mark.highest[c] = Drawing_Counts.highest(c);
  g_lastMark = mark;
}

void Remove_Entities_Since_Mark(const Drawing_Mark_Record& mark) {
  g_lastMark = mark;
  const int journalOff = Journal.off;
  // Keeps the removal out of the journal; the setting found on entry returns afterwards.
  Journal.off = 1;
  drawing::removeSince(mark.highest);
  Journal.off = journalOff;
}
