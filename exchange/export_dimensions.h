#pragma once
// What the export's driver and tables use of the dimension export: the
// dimension work area, the mark blocks and the arrow size of a marker code.

// Allocates the dimension styles' work area: status 1 when it cannot.
void wdwg_dim_setup(int& status);
void wdwg_dim_free();
// The dimension-mark blocks, written once before the entity walk.
void Write_Dimension_Mark_Blocks();
// The size of marker code `code` of kind `kind`.
void Dimension_Size_From_Code(int code, int kind, double& size);
