#pragma once
// The colour table of a device-independent bitmap, read from its header:
// a core header (12 bytes, bit count at offset 10) or an info header (bit
// count at offset 14, colours used at offset 32), little-endian. The
// header holds its whole size: 12 bytes for a core header, 40 or more
// otherwise.
#include <cstdint>

// The number of colours in the table: a non-zero colours-used word (its
// low 16 bits) of an info header, else 2, 16 or 256 for 1, 4 or 8 bits per
// pixel, 0 for any other bit count.
std::uint16_t dib_colour_count(const unsigned char* header);
// The table's size in bytes: 3 per colour after a core header, 4 after an
// info header.
int dib_colour_table_bytes(const unsigned char* header);
