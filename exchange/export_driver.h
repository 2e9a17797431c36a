#pragma once
// The driver of the DXF export: the output name, the settings, the kit
// drawing and the run in its fixed order of tables, blocks, entities and
// reference blocks. Its entry, Write_Dxf_Dwg, is in dxf_export.h.
#include <string>

#include "base/fixed_text.h"

// The remembered output names ("DXFFILE" and "DWGFILE" for a new drawing).
struct Export_Default_Names_Record {
  yv::FixedChars<256> dxf;  // Dxf_Default_Name
  yv::FixedChars<256> dwg;  // Dwg_Default_Name
};
extern Export_Default_Names_Record Export_Default_Names;

// The run of the export on an open kit drawing: status 0 done.
void Dxf_Export_Run(int& status);
// Resets the export's state and reads the settings: status 0 go on, -1
// cancelled in the options dialog, 2 no memory.
void Prepare_Export(int& status);
// Every character but letters, digits, "$", "-" and "_" becomes "_".
void Safe_File_Name(std::string& text);
