#pragma once
// The toolbox button table and the button frame images ("1up.bmp",
// "1down.bmp" in the program folder) as the toolkit's start and end use them.

// Makes the button table with room for n buttons; frees it.
void tbMakeButtonTable(int room);
void tbFreeButtonTable();
// Loads the two button frame images; a missing one is reported (message
// 2767 with its path). Frees them.
void tbLoadButtonFrames();
void tbFreeButtonFrames();
