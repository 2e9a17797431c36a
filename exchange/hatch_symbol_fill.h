#pragma once
// The symbol of a symbol-fill hatch, placed on the layer "VWHATSYM" at the
// first point of the first loop; the hatch's pattern becomes 1000 + the
// symbol's number.
void rdwg_hatch_symbol_fill();
// Makes sure of the import layer "VWHATSYM"; its index in the layer table.
int rdwg_lookup_whatsym();
