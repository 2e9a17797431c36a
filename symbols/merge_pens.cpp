/*
 * Rewrites the pen bits of style words through a map in one shared record, and copies a read
 * drawing's pen colours into the colour table and onto the device. The map starts as identity, so
 * style words pass unchanged until a caller alters an entry.
 */
#include "symbols/merge_pens.h"

#include "base/engine_reset.h"
#include "database/records.h"
#include "database/style_words.h"
#include "files/pen_colour_table.h"
#include "files/pen_colours.h"
#include "graphics/device_records.h"
#include "graphics/kernel_aliases.h"
#include "graphics/viewports.h"

namespace {
constexpr int kRestorePenStyle = -99;  // line style back to the pen's own
}

YV_ENGINE_RECORD(Merge_Pens_Record, Merge_Pens, [] {
  Merge_Pens_Record r;
  for (int p = 0; p < yv::pens::kPens; ++p) r.map[p] = p;
  return r;
}());

void yv::resetMergePenMap() {
  for (int p = 0; p < pens::kPens; ++p) Merge_Pens.map[p] = p;
}

void Map_Style_Pen(int& style) {
  if (style < 0) return;
  const int pen = style & yv::style::kPenMask;
  if (pen >= yv::pens::kPens) return;
  const int to = Merge_Pens.map[pen];
  if (to < 0 || to >= yv::pens::kPens) return;
  style = (style & ~yv::style::kPenMask) | to;
}

bool yv::takePenColours(const int* colours) {
  select_output_viewport(yv::kDrawingArea);
  bool changed = false;
  for (int p = 1; p <= kPenCount; ++p) {
    // Pens count from 1 but both colour arrays from 0: pen 1 reads colours[0]. An equal colour
    // skips the device call.
    int c = colours[p - 1];
    if (Pen_Colour_Table.colour[p - 1] == c) continue;
    Pen_Colour_Table.colour[p - 1] = c;
    Define_Pen_Colour(p, c);
    changed = true;
  }
  if (changed) Merge_Pens.coloursChanged = 1;
  Set_Line_Style(kRestorePenStyle);
  return changed;
}
