#pragma once
// The names of a DXF/DWG import: the file to read in each format, the store
// that receives the drawing, and whether a DWG is being read.
#include <string>

struct Dxf_Import_Names_Record {
  std::string dxfName = "DXFFILE";  // Dxf_Import_Name
  std::string dwgName = "DWGFILE";  // Dwg_Import_Name
  std::string storeName;            // Dxf_Store_Name
  int dwgInput = 0;                 // Dwg_Input: 1 while a DWG is read
  int drawingNameFlag = 1;
};
extern Dxf_Import_Names_Record Dxf_Import_Names;
