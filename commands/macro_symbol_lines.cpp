// The line lines of a macro symbol file: each selected line as a segment
// (the references of both ends) or, where it goes on from the end of the
// line written before, as a continuation (the references of its far end);
// from each line the chain follows the connected lines and arcs of the
// selection. A reference that repeats the one of the same axis and end of
// the line written last stays blank.
#include <cstdlib>
#include <string>

#include "commands/macro_symbol_file.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/records.h"
#include "database/selection.h"
#include "database/style_words.h"
#include "display/connected_entity.h"

namespace yv::macro_symbol {

namespace {

void clearCaches(int* refs) {
  for (int k = 0; k < 3; ++k) refs[k] = kNothingWritten;
}

// The three references of point p, blank where they repeat the cache.
void references(int p, int* cache, std::string* out) {
  for (int k = 1; k <= 3; ++k) {
    const int source = sourceOf(k, p);
    if (source == cache[k - 1]) {
      out[k - 1] = std::string(7, ' ');
      continue;
    }
    cache[k - 1] = source;
    out[k - 1] = reference(source, k);
  }
}

void writeLine(int n, int a, int b) {
  Macro_Symbol_Memory_Record& m = Macro_Symbol_Memory;
  int style = 0, colour = 0;
  Get_Line_Attr_Pair(n, style, colour);
  if (style != m.entityStyle || colour != m.entityColour) {
    Write_Macro_Pen(style, colour);
    m.entityStyle = style;
    m.entityColour = colour;
    clearCaches(m.startRefs);
    clearCaches(m.endRefs);
  }
  if (m.lastEnd != 0 && a == m.lastEnd) {
    std::string refs[3];
    references(b, m.endRefs, refs);
    writeEntityRecord("('_=',a,',',a,',',a)", {refs[0], refs[1], refs[2]});
    clearCaches(m.endRefs);
  } else {
    std::string start[3], end[3];
    references(a, m.startRefs, start);
    references(b, m.endRefs, end);
    writeEntityRecord("('_=',5(a,','),a)", {start[0], start[1], start[2], end[0], end[1], end[2]});
  }
  m.lastEnd = b;
  Line_Operation(n, entity_mode::kMark);
}

// From point `end`, the chain of connected lines and arcs.
void followChain(int end) {
  Macro_Symbol_Memory_Record& m = Macro_Symbol_Memory;
  for (;;) {
    Connected_Entity_Preference.style = m.entityStyle;
    Connected_Entity_Preference.colour = m.entityColour;
    int entity = 0, other = 0;
    Find_Connected_Entity(end, entity, other);
    if (entity == 0) return;
    if (entity > 0) {
      writeLine(entity, end, other);
      end = other;
      continue;
    }
    int status = 0;
    int chainEnd = end;
    Write_Macro_Arc(-entity, chainEnd, m.entityStyle, m.entityColour, status);
    if (status != 0) return;
    end = chainEnd;
  }
}

}  // namespace

void writeLinesAndChains() {
  Macro_Symbol_Memory_Record& m = Macro_Symbol_Memory;
  clearCaches(m.startRefs);
  clearCaches(m.endRefs);
  m.lastEnd = 0;
  m.entityStyle = m.entityColour = kNothingWritten;
  for (int n = 1; n <= Drawing_Counts.highest(kLineClass); ++n) {
    if (Entity_Passes_Filter(kLineClass, n) != 0) continue;
    int a = 0, b = 0;
    Get_Line_Points(n, a, b);
    if (a <= 0) continue;
    writeLine(n, a, b);
    followChain(b);
  }
}

}  // namespace yv::macro_symbol
