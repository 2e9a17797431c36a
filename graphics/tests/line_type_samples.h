#pragma once
// Sample user line types for the tests of the line-type table and of the
// drawing files that carry line types.
#include <string>

#include "graphics/line_type_table.h"

namespace yv::test {

// A dash type of the given name: elements 0.5, 0.25, 0.25, no defaults.
inline Line_Type_Record dashType(const std::string& name, double length = 4.0) {
  using namespace yv::line_type;
  Line_Type_Record r;
  r.setChars(kName, name, kNameChars);
  r.setWord(kElementCount, 3);
  r.setElementLength(1, 0.5);
  r.setElementLength(2, 0.25);
  r.setElementLength(3, 0.25);
  r.setReal8(kPatternLength, length);
  r.setWord(kDefaultPen, -1);
  r.setWord(kDefaultStyle, -1);
  return r;
}

// Stores the record as a new user type (with its texts); its number.
inline int addType(const Line_Type_Record& r) {
  using namespace yv::line_type;
  Line_Type_Table.current = r;
  Line_Type_Table.currentName.set(r.name());
  if (r.hasTexts() && !r.composite()) Line_Type_Table.currentText.set(r.chars(kText, kTextChars));
  int n = kMaxTypes;
  Allocate_Line_Type(n, kStoreCurrent);
  return n;
}

}  // namespace yv::test
