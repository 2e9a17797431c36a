#pragma once
// The entry of the DXF/DWG import.

// Imports one DXF (format 0) or DWG (1) file into the current drawing. A
// non-zero picker takes the file the bitmap-import dialog chose; options:
// bit 0 the import name is given (no prompt), bit 2 no options dialog,
// bit 8 the release conversion forced (set with bit 0 by the restart).
// Status 0 done, 1 failed, -7 cancelled by the user.
void YVRDXF(int& format, int& picker, int& options, int& status);
