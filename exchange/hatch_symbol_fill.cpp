// The symbol of a symbol-fill hatch: one character of the pattern's symbol
// file at the first point of the hatch's first loop, on the layer
// "VWHATSYM", sized by the pattern's offset range.
#include "exchange/hatch_symbol_fill.h"

#include <cstdlib>
#include <string>

#include "exchange/block_definitions.h"
#include "exchange/dxf_text_converters.h"
#include "exchange/hatch_boundary.h"
#include "exchange/hatch_loops.h"
#include "exchange/hatch_patterns.h"
#include "exchange/import_item_state.h"
#include "exchange/import_readers.h"
#include "exchange/import_text_state.h"
#include "exchange/import_text_styles.h"
#include "exchange/text_entity_style.h"

namespace {

constexpr const char* kSymbolLayer = "VWHATSYM";
constexpr const char* kContinuous = "CONTINUOUS";
constexpr int kWhite = 7, kVisible = 1;
constexpr int kPlacedBase = 1000;
constexpr int kLoadFile = -1;

// The first point of the first loop; false when the table has none.
bool firstLoopPoint(double (&p)[3]) {
  for (const Rdwg_Hatch_Row& row : Rdwg_Hatch.rows) {
    if (row.edges.empty()) continue;
    yv::dxfStoredPoint(std::abs(row.edges.front().start), p);
    return true;
  }
  return false;
}

}  // namespace

int rdwg_lookup_whatsym() {
  return rdwg_find_or_add_layer(kSymbolLayer, kContinuous, kWhite, kVisible);
}

void rdwg_hatch_symbol_fill() {
  const Rdwg_Hatch_Patterns_Record& t = Rdwg_Hatch_Patterns;
  if (t.lastEntry < 0 || t.lastEntry >= static_cast<int>(t.entries.size())) return;
  const Rdwg_Hatch_Pattern_Entry& e = t.entries[static_cast<std::size_t>(t.lastEntry)];
  double at[3];
  if (!firstLoopPoint(at)) return;
  const int layer = rdwg_lookup_whatsym();
  if (layer < 0) return;
  const int previous = Rdwg_Resolved.layerIndex;
  rdwg_select_layer(layer);
  yv::clearTextEntity();
  rdwg_set_text_points(at, at);
  const double height =
      e.symbolReference != 0 ? e.symbolHeight * (Rdwg_Hatch.offsetRange / e.symbolReference) : 0;
  rdwg_set_text_height_width(height, 1.0);
  rdwg_set_text(std::string(1, static_cast<char>(e.symbolCode)));
  Rdwg_Text_Styles.current = e.symbolFileNumber;
  rdwg_resolve_colour(-1, -1);
  int font = 0, status = 0, symbol = 0;
  Dxf_Symbol_File(kLoadFile, font);
  Dxf_Text(status, symbol);
  rdwg_select_layer(previous);
  if (status == 0 && symbol > 0) Rdwg_Hatch.pattern = kPlacedBase + symbol;
}
