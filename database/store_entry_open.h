#pragma once
// A drawing store opened at one entry of its sub-drawing directory.
#include <string>

// Selects entry n of the sub-drawing directory of the open store for
// reading; status 1 when there is no such entry.
void Select_Store_Entry(int entry, int& status);
// Opens the store of that name (unless it is open already) and selects the
// entry; status 1, and the store closed, when either is not found.
void Open_Store_Entry(const std::string& file, int entry, int& status);
