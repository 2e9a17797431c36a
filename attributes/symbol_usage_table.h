#pragma once
// The tables of Inquire > Symbol > Tabulate over the current selection.
#include "attributes/symbol_table_output.h"

namespace yv::symbol_tables {
// Symbol files 2 to this one at most are tabulated (1 is the text font).
inline constexpr int kLastTabulatedFile = 17;
inline constexpr int kCharacters = 96;  // codes 32 to 127

// How often each character of each symbol file is used and the area it
// covers, or (details) every single occurrence.
void usageTable(Output& out, bool details);
// The drawings held in memory for reference symbols.
void heldDrawingsTable(Output& out);
// The bitmap symbols with their files and (in the window) image sizes.
void bitmapTable(Output& out);
}  // namespace yv::symbol_tables
