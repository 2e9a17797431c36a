/*
 * Redraws one symbol by loading its record into Current, letting unpackModeFor settle the mode
 * unless it is a reference, and passing it to Draw_Symbol_Entity.
 */
#include "symbols/symbol_display_mode.h"

#include <cstdlib>

#include "database/entities.h"
#include "database/packed_pairs.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "display/entity_drawing.h"
#include "symbols/symbol_unpack.h"

void Show_Symbol_In_Mode(int n, int& mode) {
  Load_Symbol(n);
  const Symbol_Record& r = Current.symbol.rec;
  const int code = std::abs(r.w[yv::symbol::kCode]);
  if (code == 0) return;
  if (code != yv::symbol_unpack::kReferenceCode) {
    double spacing = 0, slant = 0;
    Unpack_Milli_Pair(r.w[yv::symbol::kSlantSpacing], spacing, slant);
    const int shown = yv::unpackModeFor(mode, slant);
    if (shown < 0) return;
    // Only an answered mode goes back to the caller; one substituted for a given kStrokes or
    // kLines does not.
    if (mode != yv::symbol_unpack::kStrokes && mode != yv::symbol_unpack::kLines) mode = shown;
  }
  Draw_Symbol_Entity(n, 0);
}
