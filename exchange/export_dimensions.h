#pragma once
// What the export's driver and tables use of the dimension export: the
// dimension work area, the mark blocks and the arrow size of a marker code;
// and the steps of one dimension's export.
#include <string>
#include <vector>

// Allocates the dimension styles' work area: status 1 when it cannot.
void wdwg_dim_setup(int& status);
void wdwg_dim_free();
// The dimension-mark blocks, written once before the entity walk.
void Write_Dimension_Mark_Blocks();
// The size of marker code `code` of kind `kind`.
void Dimension_Size_From_Code(int code, int kind, double& size);

// What the pre-pass of one dimension found: whether it is passed over
// (fewer than two usable points) and its measured points in the order its
// drawing takes them.
struct Dimension_Export_State_Record {
  int skip = 0;
  std::vector<int> ordered;
  int kind = 0;  // the kind of the dimension being exported (the text hook reads it)
};
extern Dimension_Export_State_Record Dimension_Export_State;

void Measure_Dimension(int n);
// The DXF dimension type of a kind: 0 linear (1 aligned), 5 angular, 3
// diameter, 4 radius.
void Dimension_Output_Type(int kind, int countWord, int directionCode, int& type);
// The post text of the dimension in the current record (its prefix, "<>"
// for the measurement, its suffix and the unit mark), at most 12 characters.
void Dimension_Text_Override(std::string& text, int& length, int kind, double textHeight);
