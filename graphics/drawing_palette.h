#pragma once
// The display layer's colour table: 3-byte entries (red, green, blue) and a
// separate background colour. Pen p (from 1) uses entry p + 3; entries 0 to 3
// are not pens. No entries: no table is loaded.
#include <vector>

struct Palette_Entry {
  unsigned char red = 0, green = 0, blue = 0;
};

struct Drawing_Palette {
  std::vector<Palette_Entry> entries;  // the current colour list
  Palette_Entry background;
  // Entries 0 .. usable - 1 hold the background, foreground and pens; the
  // frame colours follow. 0: every entry is a pen entry.
  int usable = 0;
};

extern Drawing_Palette drawingPalette;
