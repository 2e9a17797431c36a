#pragma once
// The names of a DXF/DWG import: the file to read in each format and the
// store that receives the drawing.
#include <string>

struct Dxf_Import_Names_Record {
  std::string dxfName = "DXFFILE";  // Dxf_Import_Name
  std::string dwgName = "DWGFILE";  // Dwg_Import_Name
  std::string storeName;            // Dxf_Store_Name
};
extern Dxf_Import_Names_Record Dxf_Import_Names;
