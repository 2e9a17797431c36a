// Expanding a curve's chain into generated rows.
#include "display/curve_points.h"

#include <cstdlib>

#include "database/curve_point_list.h"
#include "console/prompt_line.h"
#include "database/chains.h"
#include "database/curve_record.h"
#include "database/entities.h"
#include "database/records.h"
#include "database/utilities.h"
#include "database/visibility.h"
#include "database/entity_class.h"
#include "display/curve_draw_state.h"
#include "display/curve_scratch_points.h"
#include "display/curve_transform.h"
#include "display/curve_walk.h"
#include "display/curve_words.h"
#include "display/entity_drawing.h"
#include "display/transform_stack.h"

using namespace yv;
using namespace yv::curve_rows;
namespace cw = yv::curve_words;

namespace {

constexpr int kNoPreviousWord = 99999;
using curve_walk::kMostWords;
using curve_walk::Plain_Run;
using curve_walk::Plane_Point;
using curve_walk::Point_Reader;

double* rowOf(int r) { return Curve_Point_Coords.row(r); }

void setNumber(int row, int number) {
  if (row >= 0 && row <= kCurvePointListRoom) Curve_Point_List.words[row] = number;
}

void writeRow(int row, double x, double y, double z, int number) {
  double* p = rowOf(row);
  p[0] = x;
  p[1] = y;
  p[2] = z;
  setNumber(row, number);
}

// Row count + 1 of (x, y, z) with its point number, while the room holds
// it without the warning Append_Curve_Point gives.
bool storeRowQuietly(int& count, double x, double y, double z, int number) {
  if (count < 0 || count >= kWarnAt) return false;
  writeRow(++count, x, y, z, number);
  return true;
}

bool append(int& count, const double* p, int number) {
  if (storeRowQuietly(count, p[0], p[1], p[2], number)) return true;
  int status = 0;
  Append_Curve_Point(count, p[0], p[1], p[2], status);
  if (status != 0) return false;
  setNumber(count, number);
  return true;
}

bool appendMarker(int& count, double x) {
  const double m[3] = {x, kMarkerYZ, kMarkerYZ};
  return append(count, m, 0);
}

// The walk of a chain into rows.
struct Chain_Expansion {
  Chain_Expansion(int& c, bool skip) : count(c), skipRepeats(skip) {}
  Point_Reader points;
  Point_Reader::Windows windows;  // of the runs of plain points, kept between them
  int& count;
  bool skipRepeats;
  int previous = kNoPreviousWord;
  // The row of the last point appended, where an arc starts; 0 before the
  // first. Rows are only appended after it, so it holds the point as read.
  int lastRow = 0;
  int arcEnd = 0;  // the end point of an arc whose next word is awaited
  bool full = false;

  bool appendPoint(const Plane_Point& p, int number) {
    if (!append(count, p.v, number)) return false;
    lastRow = count;
    return true;
  }

  void pointWord(int word) {
    const int p = cw::pointOf(word);
    const curve_walk::Point_Take take =
        curve_walk::pointTake(word, previous, points.exists(p), skipRepeats);
    if (take == curve_walk::Point_Take::kPassedOver) return;
    const bool broke = take == curve_walk::Point_Take::kAfterBreak;
    if (broke && !appendMarker(count, kBreak)) {
      full = true;
      return;
    }
    previous = word;
    if (!appendPoint(points.planePoint(p), p)) {
      if (broke) --count;  // no break row without the point after it
      full = true;
    }
  }

  // The word after an arc-end word: the arc's centre point or its bulge.
  void arcWord(int word) {
    const int e = arcEnd;
    arcEnd = 0;
    if (!points.exists(e)) return;
    const Plane_Point end = points.planePoint(e);
    if (lastRow == 0) {
      full = !appendPoint(end, e);
      return;
    }
    if (cw::isPoint(word)) {
      const int c = std::abs(word);
      if (points.exists(c)) {
        full = !(appendMarker(count, kArc) && append(count, points.planePoint(c).v, c) &&
                 appendPoint(end, e));
      } else {
        full = !appendPoint(end, e);
      }
      return;
    }
    const int k = word - cw::kBulgeBase;
    if (!cw::isMarker(word) || std::abs(k) < cw::kStraightBelow) {
      full = !appendPoint(end, e);
      if (cw::isArcEnd(word)) arcEnd = word - cw::kArcEndBase;
      return;
    }
    Plane_Point centre;
    const double* last = rowOf(lastRow);
    Arc_Centre_From_Bulge(last[0], last[1], last[2], end.v[0], end.v[1], end.v[2], centre.v[0],
                          centre.v[1], centre.v[2], k);
    const double marker = std::abs(k) > cw::kBulgeUnit ? kLargeArc : kArc;
    full = !(appendMarker(count, marker) && append(count, centre.v, 0) && appendPoint(end, e));
  }

  void word(int w) {
    if (arcEnd != 0) {
      arcWord(w);
    } else if (cw::isPoint(w)) {
      pointWord(w);
    } else if (cw::isArcEnd(w)) {
      arcEnd = w - cw::kArcEndBase;
    }
  }

  // The words from `word` on, read on from the chain (steps counting them
  // as the walk does), while each is a point that pointWord appends as it
  // is: one that exists, of the sign of the word before, no repeat to skip,
  // with room for its row without the warning. True when the walk has
  // ended; false at a word that word() is to take.
  bool plainPoints(Chain_Read_View& chain, int& word, int& next, int& steps) {
    if (count < 0 || count >= kWarnAt) return false;
    Plain_Run run{word, next, steps, count, previous, rowOf(count + 1), windows};
    const Plain_Run::Walk walk = curve_walk::plainPoints(run, points, skipRepeats, chain);
    if (run.rows != count) lastRow = run.rows;
    word = run.word;
    next = run.next;
    steps = run.walked;
    count = run.rows;
    previous = run.last;
    windows = run.windows;
    return walk == Plain_Run::kEnded;
  }
};

void expandChain(int n, bool skipRepeats, int& count) {
  Chain_Expansion walk(count, skipRepeats);
  Chain_Read_View chain;
  int word = 0, next = 0;
  chain.node(n + Chains.curveOffset, word, next);
  for (int steps = 0; word != 0 && steps < kMostWords && !walk.full; ++steps) {
    if (walk.arcEnd == 0 && walk.plainPoints(chain, word, next, steps)) break;
    walk.word(word);
    if (next == 0) break;
    chain.node(next, word, next);
  }
  if (walk.arcEnd != 0 && !walk.full) walk.arcWord(0);  // an arc-end word last: its end
}

// A closed smooth curve wraps: its free first row takes the last row, and
// copies of the two point rows after the first follow the last.
void wrapClosed(int freeRow, int& count) {
  if (count <= freeRow) return;
  const int last = count;
  for (int i = 0; i < 3; ++i) rowOf(freeRow)[i] = rowOf(last)[i];
  setNumber(freeRow, Curve_Point_List.words[last]);
  int copies = 0;
  for (int r = freeRow + 1; r <= last && copies < 2; ++r) {
    if (isMarker(rowOf(r)[0])) continue;
    const double p[3] = {rowOf(r)[0], rowOf(r)[1], rowOf(r)[2]};
    if (!append(count, p, Curve_Point_List.words[r])) return;
    ++copies;
  }
}

void clearFillers(int count) {
  for (int r = count + 1; r <= count + kFillers; ++r) {
    double* p = rowOf(r);
    p[0] = p[1] = p[2] = 0.0;
    setNumber(r, 0);
  }
}

}  // namespace

bool yv::curveKindWithoutPlane(int kind) { return kind < -1 || (kind >= 6 && kind <= 10); }

bool yv::curveKindCompacted(int kind) { return kind <= 1 || (kind >= 6 && kind <= 10); }

void Append_Curve_Point(int& count, double x, double y, double z, int& status) {
  status = 0;
  if (count > kWarnAt) {
    status = 1;
    return;
  }
  if (count == kWarnAt) {
    Prompt_Message(kFullMessage);
    Show_Message_Int(kCapacityMessage, kRows);
  }
  writeRow(++count, x, y, z, 0);
}

void Get_Curve_Points(int n, int& count, int& kind) {
  const int number = std::abs(n);
  Load_Curve(number);
  int low = 0, high = 0;
  Split_Halves(Current.curve.rec.w[curve::kKind], low, high);
  kind = low;
  const bool withoutPlane = curveKindWithoutPlane(kind);
  if (withoutPlane)
    transformPairOn(transform::kCurvePair) = 0;
  else
    Set_Curve_Transform(number);
  if (count < 0) count = 0;
  const int start = count;
  if (n > 0 && high > 0) {
    Read_Curve_Scratch_Points(count, high, yv::curve_scratch::kIntoRows);
  } else {
    int freeRow = 0;
    if (kind == 1) {
      const double zero[3] = {0.0, 0.0, 0.0};
      if (append(count, zero, 0)) freeRow = count;
    }
    expandChain(number, withoutPlane, count);
    if (freeRow != 0) wrapClosed(freeRow, count);
  }
  Compact_Curve_Points(start + 1, count, number);
  clearFillers(count);
}

void Compact_Curve_Points(int start, int& count, int n) {
  Load_Curve(std::abs(n));
  int kind = 0, high = 0;
  Split_Halves(Current.curve.rec.w[curve::kKind], kind, high);
  if (!curveKindCompacted(kind) || start < 1) return;
  // The leading rows of points up to the first marker or repeat stay where
  // they are: the loop below would keep each in its own row.
  int r = start;
  if (r <= count && !isMarker(rowOf(r)[0])) {
    for (++r; r <= count; ++r) {
      const double* p = rowOf(r);
      const double* q = rowOf(r - 1);
      if (isMarker(p[0]) || (p[0] == q[0] && p[1] == q[1] && p[2] == q[2])) break;
    }
  }
  int kept = r - 1;
  int arcRows = 0;                 // rows still belonging to the last arc marker
  bool lastPlain = kept >= start;  // the last kept row is a point of its own
  for (; r <= count; ++r) {
    const double* p = rowOf(r);
    const bool marker = isMarker(p[0]);
    const bool plain = !marker && arcRows == 0;
    if (plain && lastPlain && kept >= 1) {
      const double* q = rowOf(kept);
      if (p[0] == q[0] && p[1] == q[1] && p[2] == q[2]) continue;
    }
    ++kept;
    if (kept != r) {
      double* to = rowOf(kept);
      to[0] = p[0];
      to[1] = p[1];
      to[2] = p[2];
      setNumber(kept, Curve_Point_List.words[r]);
    }
    if (isArcMarker(p[0]))
      arcRows = 2;
    else if (!marker && arcRows > 0)
      --arcRows;
    // The end row of an arc is a point the next piece starts from.
    lastPlain = !marker && (arcRows == 0);
  }
  count = kept;
}

int Curve_Kind(int n) {
  Load_Curve(std::abs(n));
  int low = 0, high = 0;
  Split_Halves(Current.curve.rec.w[curve::kKind], low, high);
  return low;
}

bool Curve_Has_Scratch_Points(int n) {
  Load_Curve(std::abs(n));
  int low = 0, high = 0;
  Split_Halves(Current.curve.rec.w[curve::kKind], low, high);
  return high > 0;
}

void Copy_Curve_Point_Numbers(int count, int* numbers) {
  for (int i = 1; i <= count && i <= kCurvePointListRoom; ++i)
    numbers[i - 1] = Curve_Point_List.words[i];
}

void Curve_First_Point_Numbers(int n, int& first, int& second) {
  int count = 0, kind = 0;
  Get_Curve_Points(n, count, kind);
  first = second = 0;
  for (int r = 1; r <= count && second == 0; ++r) {
    const int p = Curve_Point_List.words[r];
    if (p == 0) continue;
    if (first == 0)
      first = p;
    else
      second = p;
  }
}

void Get_Listed_Point_Xyz(int row, double* xyz) {
  xyz[0] = xyz[1] = xyz[2] = 0.0;
  if (row < 1 || row > kCurvePointListRoom) return;
  const int p = Curve_Point_List.words[row];
  if (p > 0) Get_Point_Xyz(p, xyz[0], xyz[1], xyz[2]);
}

namespace {

// Calls take(word) for each word of curve n's chain until it returns false.
template <typename Take>
void walkCurveChain(int n, Take take) {
  int word = 0, next = 0;
  Get_Chain_Node(n + Chains.curveOffset, word, next);
  for (int steps = 0; word != 0 && steps < kMostWords; ++steps) {
    if (!take(word) || next == 0) return;
    Get_Chain_Node(next, word, next);
  }
}

bool missingPoint(int word) {
  const int p = std::abs(word);
  return Is_Point_Word(word) && !(p > 0 && Point_Exists(p) == 0);
}

}  // namespace

std::vector<int> yv::curveChainPoints(int n) {
  std::vector<int> points;
  walkCurveChain(n, [&](int word) {
    if (missingPoint(word)) return false;
    if (Is_Point_Word(word)) points.push_back(std::abs(word));
    return true;
  });
  return points;
}

void Curve_End_Points(int curve, int& first, int& last, int& scratch) {
  first = last = scratch = 0;
  if (Is_Entity_Hidden(yv::kCurveClass, curve) != 0) return;
  Set_Curve_Transform(curve);
  scratch = Curve_Has_Scratch_Points(curve) ? 1 : 0;
  walkCurveChain(curve, [&](int word) {
    if (missingPoint(word)) return false;
    if (first == 0) first = std::abs(word);
    last = std::abs(word);
    return true;
  });
}
