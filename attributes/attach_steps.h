#pragma once
// The steps of the attach command (attributes/attribute_display.h): the
// pick loops, the numbering of a whole kind, the spread of a coordinate
// value, and the link-symbol definition.
#include <string>

namespace yv::attach {

// True for attributes 2 to 4 whose names read "CORD" or "COOR" in
// characters 3 to 6 (any case), such as X-CORD or Y_COOR: coordinate
// attributes of points.
bool coordinateAttribute(int attr, const std::string& name);

// Every shown entity of the class gets attribute attr set to its own
// number, in one undo step.
void numberWholeKind(int kind, int attr);

// Every existing point other than `point` whose coordinate of the
// attribute's axis (2 x, 3 y, 4 z) lies within the coincidence tolerance of
// the point's gets the same value.
void spreadCoordinateValue(int attr, int point, const std::string& value);

// What the attach picks write.
struct Value_Target {
  int kind = 0, attr = 0;
  bool numbering = false;   // Define Entity Number: an increment offered each pick
  bool coordinate = false;  // a coordinate attribute: points along its axis may take it too
  std::string hint;         // characters 1 to 19 of the attribute's field
};
// Entities picked one by one, each given a typed value, until a pick is
// cancelled.
void attachValuePicks(const Value_Target& target);

// The link-symbol definition (mode -99): link attributes of picked
// symbols.
void defineLinkSymbol(int& flag);

}  // namespace yv::attach
