#pragma once
// The import's handle table: slot 0 holds the kit drawing in hand (the
// import's or the export's), and each engine unit u has a plain stream of its
// own, through which the text scans read a DXF file and the release tests
// read a file's first bytes.
#include <cstdio>

#include "bridge/dwg_kit.h"

struct Dwg_Handle_Table_Record {
  static constexpr int kUnits = 32;  // units 0 to 31
  adDrawing* drawing = nullptr;
  std::FILE* streams[kUnits]{};
};
extern Dwg_Handle_Table_Record Dwg_Handle_Table;

// Opens the file named in text slot 1 as the stream of unit u: mode bit 0
// set reads ("r"), clear writes ("w"); bit 2 adds "b". A stream already open
// on u is closed first. Status 0, or 1 when it cannot be opened.
void rdwg_unit_open(int mode_bits, int u, int& status);
// The same for reading in binary ("rb").
void rdwg_unit_open_rb(int u, int& status);
// Closes the stream of unit u and empties its slot.
void rdwg_unit_close(int u);
// The stream of unit u (null when none or u is out of range).
std::FILE* rdwg_unit_stream(int u);
// Puts an open stream into unit u's slot (closing what was there); the
// slot owns it from then on. The DXF release test and the fuzz target use it.
void rdwg_unit_attach(int u, std::FILE* stream);
// Takes the stream out of unit u's slot without closing it.
std::FILE* rdwg_unit_detach(int u);
