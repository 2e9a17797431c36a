#pragma once
// Colour lookups in the display palette (graphics/drawing_palette.h). A
// Windows colour value is red + 256 * green + 65536 * blue.
#include <cstdint>

// Entry i; 0 when there is no table or no such entry.
std::uint32_t paletteColour(int i);
std::uint32_t paletteColourOr0(int i);
// The pen with 0-based index n (entry n + 4); 0 without a table or entry.
std::uint32_t penColour(int n);
// The same, but entry 4 when pen n + 1 lies outside 1 to (entries - 4).
std::uint32_t penColourOrFirst(int n);
// Blue, green, red of pen p (entry p + 3); p outside 1 to (entries - 4) gives
// entry 4; p = -1 the background colour. Zeros without a table.
void penToBGR(int p, unsigned char bgr[3]);
