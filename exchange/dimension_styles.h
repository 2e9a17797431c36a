#pragma once
// The import's dimension styles: the DIMSTYLE table read in the table pass.

// Reads the DIMSTYLE table into the import's style table; status 0.
void rdwg_read_dimstyles(int& status);
