#pragma once
// The line types of the drawing being read: each becomes a line type of
// the program, and every entity's line type is resolved to its style code
// through the names met (0 continuous, -1 by layer, -2 by block, a positive
// number for a line type of the program's table).
#include "bridge/dwg_kit.h"

#include <string>
#include <vector>

struct Dxf_Ltype_Name {
  std::string name;  // as written in the drawing (at most 31 characters)
  int code = 0;
  bool complex = false;  // the line type has texts or shapes
};
struct Dxf_Ltype_Names_Record {
  std::vector<Dxf_Ltype_Name> names;  // in reading order
  // The last name resolved and its code.
  std::string cachedName;
  int cachedCode = 0;
  bool cachedComplex = false;
  bool cached = false;
  // The line-type record the cached name was taken from (0 none): the next
  // entity of the same record needs no table seek.
  adHandle cachedHandle = 0;
};
extern Dxf_Ltype_Names_Record Dxf_Ltype_Names;

// The texts and shapes of one line type being read, by DXF dash index: what
// they become in the program's line type once the pattern gives each dash
// its element.
struct Dxf_Ltype_Element {
  int font = 0;          // the engine's symbol file of the text, 0 none
  int textPosition = 0;  // in the text area, from 1; 0 no text
  int textLength = 0;
  double x = 0, y = 0, scale = 0;  // times the line-type scale
};
struct Dxf_Ltype_Definition_Record {
  static constexpr int kTextAreaChars = 120;
  static constexpr int kShapesFrom = 110;  // the shapes' characters go from here
  static constexpr int kMostDashes = 13;
  Dxf_Ltype_Element elements[kMostDashes];
  std::string textArea = std::string(kTextAreaChars, ' ');
  int shapePosition = kShapesFrom;  // where the next shape's character goes, from 0
  int textEnd = 0;                  // where the next text goes, from 0
  bool complex = false;             // any element has a text or shape
};
extern Dxf_Ltype_Definition_Record Dxf_Ltype_Definition;

// The program's pattern of a DXF dash list.
struct Dxf_Ltype_Pattern {
  std::vector<double> elements;  // alternating dash and gap fractions, from a dash
  double total = 0;              // the pattern length
  std::vector<int> elementOf;    // the element each DXF length became
};

// Translates the drawing's line-type table (the table pass calls it).
void rdwg_import_ltypes();
// The style code of a line-type name; an empty name is replaced by the
// current entity's line type.
int rdwg_ltype_code(std::string& name);
// Defines the program line type of a DXF line type with the texts and
// shapes of Dxf_Ltype_Definition; gives its code (0 for the names that
// define nothing and for a full table, -1 when the pattern is empty).
int rdwg_define_ltype(const std::string& name, int n, const double* lengths, double total);
// Turns DXF lengths (positive dash, negative gap, 0 dot) into the program's
// alternating fractions; -1 when the pattern's total is below 1e-10.
int rdwg_ltype_pattern(int n, const double* lengths, Dxf_Ltype_Pattern& pattern);
// Reads the texts and shapes of a line-type record's groups (49 starts a
// dash; 74, 75, 340, 44, 45, 46 and 9 belong to the dash before them) into
// Dxf_Ltype_Definition, which it clears first.
void rdwg_ltype_elements(const adLtype& ltype);
// Forgets the names of the last drawing.
void rdwg_ltype_reset();
// Adds a line-type map entry mapping the name by name.
void rdwg_map_yv_ltype(const std::string& name);
