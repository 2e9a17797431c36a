// The point lines of a macro symbol file: each written point as its
// coordinates relative to the base point, or as the texts of its x, y and z
// attributes; a coordinate that an earlier point already gives (the same
// attribute text at the same coordinate) refers to that point, and a point
// whose three coordinates all come from earlier points gets no line. A
// field whose text is the one written last for its axis stays empty.
#include <cmath>
#include <string>
#include <vector>

#include "attributes/nga.h"
#include "commands/macro_symbol_file.h"
#include "database/entity_class.h"
#include "database/point_store.h"
#include "database/records.h"
#include "geometry/drawing_scale.h"

namespace yv::macro_symbol {

namespace {

struct Point_Texts {
  double xyz[3] = {0.0, 0.0, 0.0};
  std::string attributes[3];  // empty: none
};

// The coordinates and attribute texts of the written points (index p).
std::vector<Point_Texts> readPoints(int highest) {
  std::vector<Point_Texts> points(static_cast<std::size_t>(highest) + 1);
  for (int p = 1; p <= highest; ++p) {
    if (!pointWritten(p)) continue;
    Point_Texts& t = points[static_cast<std::size_t>(p)];
    Get_Point_Xyz(p, t.xyz[0], t.xyz[1], t.xyz[2]);
    for (int k = 1; k <= 3; ++k) {
      std::string text;
      int length = 0;
      Get_NGA(kPointClass, p, k + 1, text, length);
      if (length > 0) t.attributes[k - 1] = text.substr(0, static_cast<std::size_t>(length));
    }
  }
  return points;
}

// The first written point before p with the same attribute text for axis
// k at the same coordinate (within the display size); 0 when none.
int earlierSource(const std::vector<Point_Texts>& points, int first, int p, int k) {
  const Point_Texts& own = points[static_cast<std::size_t>(p)];
  const std::string& text = own.attributes[k - 1];
  const double reach = Drawing_Scale_Common.displaySize;
  for (int q = std::max(first, 1); q < p; ++q) {
    if (!pointWritten(q)) continue;
    const Point_Texts& other = points[static_cast<std::size_t>(q)];
    if (other.attributes[k - 1] == text && std::fabs(other.xyz[k - 1] - own.xyz[k - 1]) <= reach)
      return q;
  }
  return 0;
}

}  // namespace

void writePoints() {
  const int highest = Drawing_Counts.highest(kPointClass);
  const int first = Drawing_Counts.first(kPointClass);
  const std::vector<Point_Texts> points = readPoints(highest);
  Macro_Symbol_Memory_Record& m = Macro_Symbol_Memory;
  for (int p = std::max(first, 1); p <= highest; ++p) {
    if (!pointWritten(p)) continue;
    const Point_Texts& own = points[static_cast<std::size_t>(p)];
    std::string texts[3];
    coordinateTexts(kPointClass, p, own.xyz, texts);
    bool usesItself = false;
    for (int k = 1; k <= 3; ++k) {
      setSource(k, p, p);
      if (own.attributes[k - 1].empty()) {
        usesItself = true;
        continue;
      }
      const int q = earlierSource(points, first, p, k);
      if (q == 0) {
        usesItself = true;
        continue;
      }
      // The point q refers to itself, or to the one it takes the
      // coordinate from: the reference names a point that has its line.
      const int source = sourceOf(k, q);
      setSource(k, p, source);
      if (source != p - 1) texts[k - 1] = reference(source, k);
    }
    if (!usesItself) continue;
    std::string fields[3];
    for (int k = 0; k < 3; ++k) {
      if (texts[k] == m.lastText[k]) continue;
      fields[k] = texts[k];
      m.lastText[k] = texts[k];
    }
    writeEntityRecord("('#',i4,'=',a,',',a,',',a)", {p, fields[0], fields[1], fields[2]});
  }
}

}  // namespace yv::macro_symbol
