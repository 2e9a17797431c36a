/*
 * Finds what leads on from a point by reading the entity words of the point's chain twice: first
 * for open lines, then for open circles. An open line with an end at the point therefore wins over
 * any circle, wherever it stands in the chain. Both outputs are zeroed first, so every early
 * return means nothing was found.
 */
#include "display/connected_entity.h"

#include <cstdlib>
#include <vector>

#include "base/engine_reset.h"
#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/point_store.h"
#include "database/selection.h"
#include "database/style_words.h"

YV_ENGINE_RECORD(Connected_Entity_Preference_Record, Connected_Entity_Preference);

namespace {

constexpr int kLineFilter = yv::kLineClass, kCircleFilter = yv::kCircleClass;

// Selected and not written: the filter answers 0 (a mark reads as hidden).
bool open(int code, int n) { return Entity_Passes_Filter(code, n) == 0; }

// The other end of line n when one of its ends is point; 0 otherwise.
int lineOtherEnd(int n, int point) {
  int p1 = 0, p2 = 0;
  Get_Line_Points(n, p1, p2);
  // The first point number may come with a minus sign, so it is compared and returned without it.
  if (std::abs(p1) == point) return p2;
  if (p2 == point) return std::abs(p1);
  return 0;
}

// The other end of circle n when it starts or ends at point; 0 otherwise.
int arcOtherEnd(int n, int point) {
  int centre = 0, start = 0, end = 0, axis = 0, spare = 0;
  double ratio = 1.0;
  Get_Circle_Points(n, centre, start, end, axis, spare, ratio);
  if (centre == 0) return 0;
  // When start and end are the same point, that point itself is returned.
  if (start == point) return end;
  if (end == point) return start;
  return 0;
}

bool preferred(int line) {
  int style = 0, colour = 0;
  Get_Line_Attr_Pair(line, style, colour);
  return style == Connected_Entity_Preference.style || colour == Connected_Entity_Preference.colour;
}

}  // namespace

void Find_Connected_Entity(int point, int& entity, int& otherEnd) {
  entity = otherEnd = 0;
  if (point < 1 || Point_Exists(point) != 0) return;
  const std::vector<int> words = yv::chainWords(point);
  int firstLine = 0, firstLineEnd = 0;
  for (int w : words) {
    int cls = 0, n = 0;
    if (w <= 0) continue;
    yv::decodeEntityWord(w, cls, n);
    if (cls != yv::kLineClass || !open(kLineFilter, n)) continue;
    const int other = lineOtherEnd(n, point);
    if (other == 0) continue;
    if (preferred(n)) {
      entity = n;
      otherEnd = other;
      return;
    }
    if (firstLine == 0) {
      firstLine = n;
      firstLineEnd = other;
    }
  }
  if (firstLine != 0) {
    entity = firstLine;
    otherEnd = firstLineEnd;
    return;
  }
  for (int w : words) {
    int cls = 0, n = 0;
    if (w <= 0) continue;
    yv::decodeEntityWord(w, cls, n);
    if (cls != yv::kCircleClass || !open(kCircleFilter, n)) continue;
    const int other = arcOtherEnd(n, point);
    if (other == 0) continue;
    // The sign tells the caller the class: circle 7 comes back as -7.
    entity = -n;
    otherEnd = other;
    return;
  }
}
