#pragma once
// The block map of dxfblock.ini and the line-type map of dxfltyp7.ini, read
// at the start of an import and kept until its end.
#include <string>
#include <vector>

// One line of dxfblock.ini: a block drawn as a character of a symbol file.
struct Dxf_Block_Map_Entry {
  std::string block;       // upper case
  std::string symbolFile;  // as written
  unsigned char character = 0;
  double scale = 1.0;
};
struct Dxf_Block_Map_Record {
  static constexpr int kCapacity = 500;
  std::vector<Dxf_Block_Map_Entry> entries;  // in file order
};
extern Dxf_Block_Map_Record Dxf_Block_Map;

// One line of dxfltyp7.ini: a line type mapped by name (style code -32000,
// name = second name) or to a program line style (0 to 8) or to a numbered
// style (code above 8 other than -99: numbered = the following number + 30000).
struct Dxf_Ltype_Map_Entry {
  static constexpr int kByName = -32000;
  std::string name;  // upper case
  std::string description;
  std::string secondName;
  int styleCode = 0;
  int numberedStyle = 0;
};
struct Dxf_Ltype_Map_Record {
  static constexpr int kCapacity = 450;
  std::vector<Dxf_Ltype_Map_Entry> entries;  // in file order
};
extern Dxf_Ltype_Map_Record Dxf_Ltype_Map;
