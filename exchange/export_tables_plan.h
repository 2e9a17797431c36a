#pragma once
// What the export's tables and layout viewports are made of, decided from
// the drawing before the writers put them into the kit drawing.
#include <string>
#include <string_view>
#include <vector>

#include "database/symbol_record.h"

namespace yv::export_tables {

struct Tables_State_Record {
  // The boundary list: entry 0 unused, entry 1 is 0, entries 2, 3, ... the
  // boundary curves of the clipped references in symbol order.
  std::vector<int> entry;
  int count = 0;
  int currentLayer = 0;  // the layer index of the layer table's "0"
};

struct Layer_Row {
  int number = 0;
  std::string name;  // trimmed
  int colour = 7, lineType = 1, state = 1, column = 0;
};
struct Layer_Plan {
  std::vector<Layer_Row> rows;
  int current = -1;  // the number of the layer named "0"
};
// The layers to write (off ones left out under ignoreLayerOff), and a
// layer "0" of colour 7 when the drawing has none.
Layer_Plan planLayers(int ignoreLayerOff);

// A stored axis system's name as a UCS name: trimmed, inner blanks "_";
// empty when the name is blank.
std::string ucsName(std::string_view name);

// Where a clipped reference's viewport lies and what it shows.
struct Reference_View {
  double centre[2] = {};  // of the frame
  double width = 0, height = 0;
  double viewCentre[2] = {};
  double viewScale = 1;   // 1 / x scale
  double viewHeight = 0;  // the frame height / x scale
};
Reference_View referenceView(const Symbol_Record& symbol);

// The clipped reference symbols' numbers in symbol order.
std::vector<int> clippedReferenceSymbols();
Symbol_Record symbolRecord(int n);

// The drawing window in world coordinates: centre, width and height.
struct World_Window {
  double centre[2] = {};
  double width = 0, height = 0;
};
World_Window drawingWindow();

// The drawing's extents corners (the origin for an empty drawing).
void extentsCorners(double (&minimum)[3], double (&maximum)[3]);

}  // namespace yv::export_tables

extern yv::export_tables::Tables_State_Record Export_Tables_State;
