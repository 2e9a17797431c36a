#pragma once
// Small pieces the set-up writers share: groups of kit records, the text
// slots they take names from, and the line-style pattern of a program line
// style as the LTYPE writer needs it.
#include <string>
#include <vector>

#include "bridge/dwg_kit.h"
#include "graphics/line_type_record.h"

namespace yv::export_setup {

adGroup realGroup(int code, double value);
adGroup intGroup(int code, long value);
adGroup textGroup(int code, const std::string& value);
// Replaces the groups of code, code + 10 and code + 20 (a point) or adds them.
void setPoint(std::vector<adGroup>& groups, int code, double x, double y, double z,
              bool withZ = true);

// One symbol (a text along the line) of a program line style, as written.
struct Ltype_Symbol {
  int font = 0;        // program font number of its symbol file
  std::string text;    // its part of the style's symbol text
  int entry = 0;       // the dash entry it follows (0 on)
  double xOffset = 0;  // from the end of its dash entry
  double yOffset = 0;
  double scale = 1;
};
// The output elements of a program line style.
struct Ltype_Pattern {
  bool continuous = false;
  double patternLength = 0;
  std::vector<double> dash;  // at most 12, positive a dash, negative a gap
  std::vector<Ltype_Symbol> symbol;
};
inline constexpr int kMaxDashEntries = 12;

// The pattern of a line style record and its symbol text.
Ltype_Pattern wdwg_ltype_pattern(const Line_Type_Record& style, const std::string& text);
// A composite line style (its components' patterns laid side by side).
Ltype_Pattern wdwg_composite_ltype_pattern(const Line_Type_Record& style);
// Writes the LTYPE record of the pattern under name; its handle (0 failed).
adHandle wdwg_user_ltype(const std::string& name, const Ltype_Pattern& pattern);

}  // namespace yv::export_setup
