// The texts of the B-spline module and the readers of its dialog fields.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "geometry/nurbs_commands.h"
#include "gui/dlg_values.h"
#include "gui/message_boxes.h"

namespace {

// The position of a text is its number: the readers below take the caption from 0 and the range
// lines from 1 and 8, so inserting or reordering entries changes what they print. Entries with %
// fields used as formats must keep the type and order of those fields in step with the arguments.
constexpr const char* kTexts[yv::nurbs::kTextCount] = {
    "Yorvane",
    "Value out of range [%d, %d]:",
    "OK",
    "Cancel",
    "Halve",
    "Double",
    "Homogeneous Coordinate",
    "Redraw",
    "Value out of range [%f, %f]:",
    "Knot Type",
    "Open",
    "Periodic",
    "Nonuniform",
    "Order",
    "Knot Vector",
    "Closed",
    "B-spline Curve Display",
    "Curve Density",
    "Display Polygon",
    "Rational B-spline",
    "B-Spline Surface Display Configuration",
    "Mesh Density",
    "Wireframe",
    "Shading",
    "Polygon Net",
    "New B-spline Surface",
    "Polygon Net Size",
    "Illegal knot vector.",
    "Each value must be >= the previous value.",
    "Choose B-spline surface parameters...",
    "Creating B-spline surface:: u = %d, w = %d of %d",
    "Net w size",
    "Choose a line to rotate the curve about",
    "Line of rotation: <%g, %g, %g> - ",
    "Line of rotation: <%g, %g, %g> - <%g, %g, %g>",
    "Choose a line to lift the curve along",
    "Line of lift: <<%g, %g, %g> - ",
    "Line of lift: <%g, %g, %g> - <%g, %g, %g>",
    "Yorvane - Lift B-spline curve",
    "Copies",
    "Copies: %d, Order: %d",
    "The order must be >= the number of copies:",
    "Line of rotation undefined:",
    "Line of lift undefined:",
    "Choose two points which define the translation",
    "Move: from <%g, %g, %g> to",
    "Move: from <%g, %g, %g> to <%g, %g, %g>",
    "Use global display options",
    "Options...",
    "Must have %d knots.",
    "Reset",
    "B-spline curve display options",
    "Parametric density",
    "Locate a rational B-spline curve",
    "Insert point between (?,?,?) and (?,?,?)",
    "Insert point between (%g, %g, %g) and (?,?,?)",
    "Insert (?, ?, ?) between (%g, %g, %g) and (%g, %g, %g)",
    "Insert (%g, %g, %g) between (%g, %g, %g) and (%g, %g, %g)",
    "Select a point on the defining polygon net to delete",
    "(%g, %g, %g) deleted",
    "Minimum number of points, %d, for this curve reached; cannot delete any more",
    "Default",
    "Choose rational B-spline curves to loft",
    "Lofting of rational B-spline curves aborted",
};

// Characters of a field the readers look at.
constexpr int kFieldChars = 9;
constexpr int kLineRoom = 128;

// The buffer starts zeroed and is one character longer than the length passed on, which leaves a
// terminator behind nine characters.
std::string fieldText(int dialog, int id) {
  char buffer[kFieldChars + 1] = {};
  dlgGetText(dialog, id, buffer, kFieldChars);
  return buffer;
}

void tellRange(const char* range, const std::string& text) {
  const char* lines[2] = {range, text.c_str()};
  dlgNoticeLines(Nurbs_Text(0), lines, 2);
}

}  // namespace

// A number outside the table yields asterisks instead of null, so the result can still be used as
// a string.
const char* Nurbs_Text(int i) { return i >= 0 && i < yv::nurbs::kTextCount ? kTexts[i] : "******"; }

// Reads the leading number, so "12ab" counts as 12 and an empty field as 0, which passes if the
// range contains 0. Refusal is signalled by lo - 1: with limits 2 and 10, an entry of 12 returns
// 1, after a notice if tell is nonzero.
int Read_Int_Field(int dialog, int id, int lo, int hi, int tell) {
  const std::string text = fieldText(dialog, id);
  const long value = std::strtol(text.c_str(), nullptr, 10);  // no digits: 0
  // At most nine characters were read, so the value cannot exceed 999999999 and the cast loses
  // nothing.
  if (value >= lo && value <= hi) return static_cast<int>(value);
  if (tell) {
    char range[kLineRoom];
    std::snprintf(range, sizeof range, Nurbs_Text(1), lo, hi);
    tellRange(range, text);
  }
  return lo - 1;
}

double Read_Real_Field(int dialog, int id, double lo, double hi, int tell) {
  const std::string text = fieldText(dialog, id);
  const double value = std::strtod(text.c_str(), nullptr);
  // A NaN entry fails both comparisons and is refused like a value out of range.
  if (value >= lo && value <= hi) return value;
  if (tell) {
    char range[kLineRoom];
    std::snprintf(range, sizeof range, Nurbs_Text(8), lo, hi);
    tellRange(range, text);
  }
  // With limits 0.5 and 10 a refused entry returns -9.5.
  return lo - hi;
}
