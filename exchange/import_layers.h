#pragma once
// Layer mapping of a running DXF/DWG import.

// The drawing layer that an imported layer number maps to (unchanged when
// no import with layer mapping runs).
int Import_Layer_Map(int layer);
