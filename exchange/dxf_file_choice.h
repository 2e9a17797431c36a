#pragma once
// Which file an import reads and into which drawing store it goes: the file
// choice, the size and release checks, the open and close through the
// conversion layer, the drawing name and store, and the final view.
#include <string>

// The file to import (option bit 0: the import name is given, no prompt;
// picker: the name the bitmap-import dialog chose); status non-zero when
// none was chosen.
void Dxf_Choose_File(std::string& name, int& picker, int& options, int& status);
// Size check, release check and open of the chosen file; status non-zero
// when it cannot be read.
void Dxf_Open_Drawing_File(int& options, int& status);
void Dxf_Check_Release(int& options);
void Dxf_Read_Release(int& release);
// Converts the DWG file of the import into a DXF work file through the DWG
// converter; on success the DWG import name is the work file's. Status as
// rdwg_convert_slot_file's (negative: not converted, the converter said why).
void Dxf_Convert_Release(int& status);
void Dxf_Close_File();
// Messages 3181 to 3183 when the drawing holds no points and no lines.
void Dxf_Warn_Empty();
void Dxf_Reset_Pen();
void Dxf_Restore_Local_Axes(double* matrix);
// The drawing is named after the file: its store NAME.DTA (Dxf_Make_Store).
void Dxf_Name_Drawing(const std::string& name);
// Makes room for the import's store: an existing store of that name and its
// .TTA and .PTA files in the work folder go, once the user agrees; No keeps
// them, and the import then names no store (the drawing is not saved over
// the kept one).
void Dxf_Make_Store(std::string& store);
void Dxf_Final_View();

namespace yv {
// The smallest DXF and DWG files the import reads.
inline constexpr int kLeastDxfBytes = 10, kLeastDwgBytes = 1200;
// The import name of the format being read (DXF or DWG).
std::string& dxfCurrentImportName();
}  // namespace yv
