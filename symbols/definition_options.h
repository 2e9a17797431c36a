#pragma once
// The options of the user's definition text export (SYMDEF.TXT), kept as
// the defaults of its next use.

struct Definition_Options_Record {
  bool pickEach = false;     // the user picks the entities one by one
  bool penChanges = false;   // "L" lines for pen changes
  bool fixedWidth = false;   // the width is given as a number of cells
  bool storedWindow = true;  // the box is the drawing's stored window
  int gridRows = 41;         // 7 to 61
  int maxWidthCells = 61;    // 7 to 61
};
extern Definition_Options_Record Definition_Options;

// The option dialog with the kept answers offered; false when cancelled
// (the kept answers stay as they were).
bool Ask_Definition_Options();
