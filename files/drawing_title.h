#pragma once
// The main window's title after a drawing was saved into or loaded from a
// store: the store's file name and the drawing's name in it.
#include <string>

// Titles the main window with the store's file name (no folder) and the
// current drawing's name in the store.
void Update_Drawing_Title(const std::string& store);
