#pragma once
// The File menu's list of recently used sub-drawings.

// Loads [SubDrawings] of the main INI file into the menu's "Subd" items and
// the engine's text slots; 0.
int guiLoadRecentList();
