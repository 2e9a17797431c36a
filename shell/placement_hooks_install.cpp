/*
 * Fills a local set of hooks and hands it over in one call, so the placing code receives them
 * together.
 */
#include "shell/placement_hooks_install.h"

#include "database/new_symbol_record.h"
#include "database/records.h"
#include "geometry/view_projection.h"
#include "links/bitmap_symbols.h"
#include "output/placement_hooks.h"

namespace yv {
namespace {
int newSymbol(int layer, int pen, int colour, int style) {
  New_Symbol_With_Attrs(layer, pen, colour, style);
  // The number is read from the current symbol record, so nothing may load another symbol between
  // the two calls.
  return Current.symbol.numberLoaded;
}
}  // namespace

void installPlacementHooks() {
  Placement_Hooks hooks;
  hooks.pixelWorldSize = Bitmap_Scale_Reciprocals;
  hooks.viewPoint = View_Project_Point;
  hooks.startBitmapDisplay = Start_Bitmap_Link_Display;
  hooks.newSymbolWithAttrs = newSymbol;
  hooks.placeBitmapSymbol = Place_Bitmap_Symbol;
  setPlacementHooks(hooks);
}

}  // namespace yv
