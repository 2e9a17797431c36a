/*
 * Looks up colours in drawingPalette, where the pens start at entry 4, and gives them as packed
 * values or as separate bytes. The limits of all lookups come from entryCount.
 */
#include "graphics/palette_colours.h"

#include "graphics/drawing_palette.h"

namespace {
constexpr int kFirstPenEntry = 4;

std::uint32_t windowsColour(const Palette_Entry& e) {
  return static_cast<std::uint32_t>(e.red) | (static_cast<std::uint32_t>(e.green) << 8) |
         (static_cast<std::uint32_t>(e.blue) << 16);
}

// The usable count applies only when it lies from 1 to size - 1; otherwise the whole table counts.
int entryCount() {
  const int size = static_cast<int>(drawingPalette.entries.size());
  return drawingPalette.usable > 0 && drawingPalette.usable < size ? drawingPalette.usable : size;
}

bool hasEntry(int i) { return i >= 0 && i < entryCount(); }

// The entry of pen number p (from 1), entry 4 for a pen out of range.
const Palette_Entry* penEntry(int p) {
  if (!hasEntry(kFirstPenEntry)) return nullptr;
  // With 20 entries, pens 1 to 16 use entries 4 to 19, and pen 0 or 17 gets entry 4.
  const int entry = (p < 1 || p > entryCount() - kFirstPenEntry) ? kFirstPenEntry : p + 3;
  return &drawingPalette.entries[static_cast<std::size_t>(entry)];
}
}  // namespace

std::uint32_t paletteColour(int i) {
  return hasEntry(i) ? windowsColour(drawingPalette.entries[static_cast<std::size_t>(i)]) : 0u;
}

std::uint32_t paletteColourOr0(int i) { return paletteColour(i); }

std::uint32_t penColour(int n) { return paletteColour(n + kFirstPenEntry); }

std::uint32_t penColourOrFirst(int n) {
  // penEntry counts pens from 1, so index 0 becomes pen 1 and entry 4.
  const Palette_Entry* e = penEntry(n + 1);
  return e != nullptr ? windowsColour(*e) : 0u;
}

void penToBGR(int p, unsigned char bgr[3]) {
  const Palette_Entry* e = p == -1 ? &drawingPalette.background : penEntry(p);
  // The background exists apart from the entries, so its pointer is never null and an empty table
  // needs its own test.
  if (e == nullptr || (p == -1 && entryCount() == 0)) {
    bgr[0] = bgr[1] = bgr[2] = 0;
    return;
  }
  bgr[0] = e->blue;
  bgr[1] = e->green;
  bgr[2] = e->red;
}
