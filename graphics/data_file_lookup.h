#pragma once
// Lookup of a data file by the search folders. Location codes: 0 by the name
// itself under the work directory, -3 the current drawing's folder, -2 the
// alternate folder, -4 INIFILES, -1 the installation folder, 1 not found.
#include <string>

// name: a 256-character field; status in: 1 report a missing file; out: the
// location code.
void ufexsa(std::string& name, int& status);
