// What the macro symbol file writer keeps while one file is written, the
// points it writes, and the forms of its entity lines and references.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "base/engine_reset.h"
#include "attributes/nga.h"
#include "base/units.h"
#include "commands/macro_symbol_file.h"
#include "console/conversions.h"
#include "console/option_lists.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/selection.h"

// Holds the state shared by the passes of one macro symbol file and forms the text they write.
// startRun must come first: it empties the memory, makes each point its own coordinate source and
// marks the points to be written. The point pass then redirects sources through setSource, and the
// later passes read them through sourceOf when they build references.
YV_ENGINE_RECORD(Coordinate_Source_Table_Record, Coordinate_Source_Table);
YV_ENGINE_RECORD(Macro_Symbol_Memory_Record, Macro_Symbol_Memory);

namespace yv::macro_symbol {

namespace {

std::vector<int>& table(int k) {
  Coordinate_Source_Table_Record& t = Coordinate_Source_Table;
  // Any k other than 1 or 2 selects the z table.
  return k == 1 ? t.x : k == 2 ? t.y : t.z;
}

// Zero, negative and too large numbers are passed over, so callers may hand in an absent point
// unchecked.
void markWritten(int p) {
  std::vector<char>& w = Macro_Symbol_Memory.written;
  if (p >= 1 && p < static_cast<int>(w.size()) && Point_Exists(p) == 0) w[p] = 1;
}

// The points of the selected lines and arcs are written with the selected
// points, so that every reference of the file names a point written in it.
void collectPoints() {
  const int highest = Drawing_Counts.highest(kPointClass);
  // One entry more than the highest number, so that a point's number is its index; entry 0 stays
  // unused.
  Macro_Symbol_Memory.written.assign(static_cast<std::size_t>(std::max(highest, 0)) + 1, 0);
  for (int p = 1; p <= highest; ++p)
    if (Entity_Passes_Filter(kPointClass, p) == 0) markWritten(p);
  for (int n = 1; n <= Drawing_Counts.highest(kLineClass); ++n) {
    if (Entity_Passes_Filter(kLineClass, n) != 0) continue;
    int p1 = 0, p2 = 0;
    Get_Line_Points(n, p1, p2);
    // The first point's number can carry a sign, which is dropped here: -12 marks point 12.
    markWritten(std::abs(p1));
    markWritten(p2);
  }
  for (int n = 1; n <= Drawing_Counts.highest(kCircleClass); ++n) {
    if (Entity_Passes_Filter(kCircleClass, n) != 0) continue;
    int centre = 0, start = 0, end = 0, axis = 0, spare = 0;
    double ratio = 1.0;
    Get_Circle_Points(n, centre, start, end, axis, spare, ratio);
    if (centre == 0) continue;
    for (int p : {centre, start, end, axis}) markWritten(p);
  }
}

}  // namespace

void startRun(double x0, double y0, double z0) {
  Macro_Symbol_Memory = Macro_Symbol_Memory_Record{};
  Macro_Symbol_Memory.x0 = x0;
  Macro_Symbol_Memory.y0 = y0;
  Macro_Symbol_Memory.z0 = z0;
  for (int k = 1; k <= 3; ++k) {
    std::vector<int>& t = table(k);
    t.resize(kTableEntries);
    // Index i stands for point i + 1, so at the start sourceOf(k, 5) is 5 on every axis.
    for (int i = 0; i < kTableEntries; ++i) t[static_cast<std::size_t>(i)] = i + 1;
  }
  collectPoints();
}

int sourceOf(int k, int p) {
  const std::vector<int>& t = table(k);
  // A number outside the table answers itself, matching setSource, which ignores such a number.
  if (p < 1 || p > static_cast<int>(t.size())) return p;
  return t[static_cast<std::size_t>(p - 1)];
}

void setSource(int k, int p, int q) {
  std::vector<int>& t = table(k);
  if (p >= 1 && p <= static_cast<int>(t.size())) t[static_cast<std::size_t>(p - 1)] = q;
}

std::string reference(int p, int k) {
  std::string field(7, ' ');
  int status = 0;
  // Point 12 on axis 3 gives "#  12.3"; the padding goes when the entity line is squeezed. A
  // five-digit number would not fit i4.
  Text_Write_Formatted(field, "('#',i4,'.',i1)", {p, k}, status);
  return field;
}

void writeEntityLine(const std::string& line, int columns) {
  std::string text = line;
  int length = 0;
  Squeeze_Blanks(text, static_cast<int>(text.size()), length);
  // The runner reads no further than the columns: the user is told.
  if (length > columns) ++Macro_Symbol_Memory.linesCut;
  // With 80 columns, a squeezed line of 83 characters loses its last three and adds one to
  // linesCut.
  length = std::min(length, columns);
  int status = 0;
  Unit_Write_Line(kUnit, std::string_view(text).substr(0, static_cast<std::size_t>(length)),
                  status);
}

bool pointWritten(int p) {
  const std::vector<char>& w = Macro_Symbol_Memory.written;
  return p >= 1 && p < static_cast<int>(w.size()) && w[static_cast<std::size_t>(p)] != 0;
}

void writeEntityRecord(std::string_view format, std::initializer_list<yv::UnitValue> items,
                       int columns) {
  // Wide enough for every item whole: the blanks go before the columns count.
  constexpr std::size_t kWide = 2048;
  std::string field(kWide, ' ');
  int status = 0;
  Text_Write_Formatted(field, format, items, status);
  writeEntityLine(field, columns);
}

void coordinateTexts(int cls, int n, const double* xyz, std::string* texts) {
  const double base[3] = {Macro_Symbol_Memory.x0, Macro_Symbol_Memory.y0, Macro_Symbol_Memory.z0};
  for (int k = 1; k <= 3; ++k) {
    std::string attribute;
    int length = 0;
    // Attributes 2, 3 and 4 serve x, y and z. Their text is taken as it stands, without
    // subtracting the base; otherwise x = 12.5 with base 10 gives 2.5.
    Get_NGA(cls, n, k + 1, attribute, length);
    if (length > 0) {
      texts[k - 1] = attribute.substr(0, static_cast<std::size_t>(length));
      continue;
    }
    std::string text;
    Real_To_Text(xyz[k - 1] - base[k - 1], text, length);
    texts[k - 1] = text.substr(0, static_cast<std::size_t>(length));
  }
}

// Points go first because they settle the sources that line and arc references use. The circles
// carry on from the style and colour the lines left in the memory.
void writeSelection() {
  writePoints();
  writeLinesAndChains();
  writeCircles();
  writeSymbols();
}

}  // namespace yv::macro_symbol
