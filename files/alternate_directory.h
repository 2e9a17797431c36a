#pragma once
// File > Set Alternate Directory: the alternate folder chosen in the
// directory chooser, which starts at the folder set now.

// status 0 when a folder was chosen and set, 1 when the chooser was
// cancelled (nothing changes).
void Set_Alternate_Directory_Item(int& status);
