#pragma once
// The entry of the DXF/DWG import.

// Imports the drawing file named by the shared picture file name (the
// file chosen in the import dialog or dropped on the main window); mode and flag as the callers give them (0, 1), status and a count
// out.
void YVRDXF(int& mode, int& flag, int& status, int& count);

namespace yv {
// How many times the import was started while it is not built.
int dxfImportCalls();
}  // namespace yv
