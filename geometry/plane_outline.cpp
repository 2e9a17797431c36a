/*
 * Turns the chain of point words stored for a plane into a list of space points, rewrites such a
 * chain backwards, and finds planes that two points have in common. Both outline operations decode
 * the chain through the same reader, which pairs a negative word with its extra word. The
 * collected points go into one shared list that the next collection overwrites, so a caller must
 * use or copy it before then. Collecting also updates the stored extents of the plane, and
 * reversing its stored style; both replace the current plane record. The search for common planes
 * works on reference chains of points instead.
 */
#include "geometry/plane_outline.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "base/engine_reset.h"
#include "database/chains.h"
#include "database/entities.h"
#include "database/point_store.h"
#include "database/records.h"
#include "geometry/plane_space.h"
#include "display/view_transforms.h"
#include "database/extents.h"
#include "database/visibility.h"

YV_ENGINE_RECORD(Plane_Outline_Record, Plane_Outline);

namespace {

// An extra word in this range marks a flag, not a curved piece.
constexpr int kFlagWordLow = -349999999;
// Both ends of the range count as flags: -32000 is a flag, -31999 belongs to a curved piece.
constexpr int kFlagWordHigh = -32000;
// A word above the base stands for the plane numbered by the difference: 70000012 is plane 12.
constexpr int kPlaneWordBase = 70000000;
constexpr int kPlaneWordLast = 79999999;
constexpr int kPlaneClass = 6;
constexpr int kPlainPlaneKind = 1;
constexpr int kStyleKeptBits = 8;  // the high half keeps its value modulo 8

struct Outline_Pair {
  int word;
  int extra;
};

// The words of a chain from its head up to the 0 word, negative words with
// their extra word.
std::vector<Outline_Pair> readOutline(int head) {
  // The words 5, -8, X, 0 become the pairs (5, 0) and (-8, X). A negative word whose extra word is
  // missing ends the reading and is dropped.
  std::vector<Outline_Pair> pairs;
  int node = head, word = 0, next = 0;
  while (node != 0) {
    Get_Chain_Node(node, word, next);
    if (word == 0) break;
    Outline_Pair pair{word, 0};
    if (word < 0) {
      if (next == 0) break;
      // Also moves next past the extra word, which would otherwise be read as a point.
      Get_Chain_Node(next, pair.extra, next);
    }
    pairs.push_back(pair);
    node = next;
  }
  return pairs;
}

void append(const double* p) {
  auto& list = Plane_Outline;
  // Points beyond the capacity are dropped silently, which keeps count within the array.
  if (list.count >= yv::kOutlineCapacity) return;
  for (int c = 0; c < 3; ++c) list.points[list.count][c] = p[c];
  ++list.count;
}

}  // namespace

// status stays 1 with fewer than three points left; the centre and the plane are then not
// computed, though the first point is still returned if there is one.
void Get_Plane_Outline(int n, double& fx, double& fy, double& fz, double& cx, double& cy,
                       double& cz, double& a, double& b, double& c, double& d, int& curveFlag,
                       int& status) {
  int transformStatus = 0;
  Set_Plane_Transform(n, transformStatus);
  auto& list = Plane_Outline;
  status = 1;
  list.count = 0;
  curveFlag = 0;
  int last = 0, first = 0;
  double previous[3] = {0, 0, 0};
  for (const Outline_Pair& pair : readOutline(n + Chains.planeOffset)) {
    int p = std::abs(pair.word);
    const bool flagWord = pair.extra >= kFlagWordLow && pair.extra < kFlagWordHigh + 1;
    // A flag word raises curveFlag, and its point is then handled like a plain one; other extra
    // words generate a piece and leave curveFlag alone.
    if (pair.word < 0 && flagWord) curveFlag = 1;
    if (pair.word < 0 && !flagWord) {
      // A curved piece from the previous point to point p, generated in the
      // plane's own frame.
      double from[3] = {previous[0], previous[1], previous[2]};
      Apply_Transform_3(from[0], from[1], from[2]);
      std::vector<double> generated(3 * yv::kOutlineCapacity);
      int count = 0;
      double end[3] = {0, 0, 0};
      Generate_Outline_Piece(from, p, pair.extra, generated.data(), yv::kOutlineCapacity, count,
                             end);
      for (int i = 0; i < count; ++i) {
        double* q = &generated[3 * static_cast<std::size_t>(i)];
        Apply_Transform_4(q[0], q[1], q[2]);
        append(q);
      }
      // The end must be back in space coordinates before it becomes previous, because the next
      // curved piece transforms previous into the plane's frame again.
      Apply_Transform_4(end[0], end[1], end[2]);
      for (int k = 0; k < 3; ++k) previous[k] = end[k];
      last = p;
      continue;
    }
    if (Point_Exists(p) != 0 || p == last) continue;
    if (first == 0) first = p;
    double q[3] = {0, 0, 0};
    Get_Point_Xyz(p, q[0], q[1], q[2]);
    append(q);
    last = p;
    for (int k = 0; k < 3; ++k) previous[k] = q[k];
  }
  // An outline closed by repeating its first point, such as 3, 7, 9, 3, has collected that point
  // twice; the last copy goes.
  if (last == first && list.count > 0) --list.count;
  if (list.count >= 3) {
    // Drop points collinear with their neighbours as collected.
    const int count = list.count;
    // The list is compacted in place, so neighbours are read from a copy. The first point is kept
    // untested, and the last is tested against the first by wrapping round. (0,0), (1,0), (2,0),
    // (2,2), (0,2) loses just (1,0).
    std::vector<double> original(&list.points[0][0], &list.points[0][0] + 3 * count);
    auto pt = [&](int i) { return &original[3 * static_cast<std::size_t>(i)]; };
    int kept = 1;
    for (int i = 1; i < count; ++i) {
      const double* q0 = pt(i - 1);
      const double* q1 = pt(i);
      const double* q2 = pt((i + 1) % count);
      if (Points_Collinear_3D(q0[0], q0[1], q0[2], q1[0], q1[1], q1[2], q2[0], q2[1], q2[2]) != 0)
        continue;
      for (int k = 0; k < 3; ++k) list.points[kept][k] = q1[k];
      ++kept;
    }
    list.count = kept;
  }
  if (list.count >= 1) {
    fx = list.points[0][0];
    fy = list.points[0][1];
    fz = list.points[0][2];
  }
  if (list.count < 3) return;
  Polygon_Plane(3, yv::kOutlineCapacity, list.count, &list.points[0][0], a, b, c, d, status);
  if (status != 0) return;
  Load_Plane(n);
  auto& rec = Current.plane.rec;
  // Without the reset the box would only grow and keep places the outline has left.
  rec.resetExtents(yv::plane::kExtents);
  yv::Extents_Block box = rec.extents(yv::plane::kExtents);
  double sum[3] = {0, 0, 0};
  for (int i = 0; i < list.count; ++i) {
    Extend_Extents_3D(box.v, list.points[i][0], list.points[i][1], list.points[i][2]);
    for (int k = 0; k < 3; ++k) sum[k] += list.points[i][k];
  }
  rec.setExtents(yv::plane::kExtents, box);
  Put_Plane(n);
  // The mean of the remaining corner points, not the centre of area.
  cx = sum[0] / list.count;
  cy = sum[1] / list.count;
  cz = sum[2] / list.count;
}

// A curve mark belongs to the point where its piece ends, so it has to change points when the
// direction turns: 5, 8, -9, X becomes 5, 9, -8, X, 5, 0. The changed style is stored even if the
// chain turns out to be empty.
void Reverse_Plane_Outline(int n) {
  Load_Plane(n);
  auto& style = Current.plane.rec.w[yv::plane::kStyle];
  const int high = style >> 16;
  style = Pack_Attribute_Word(style & 0xffff, high % kStyleKeptBits, 0);
  Put_Plane(n);
  const int head = n + Chains.planeOffset;
  // The whole chain is read before writing starts, since the new words go into the same nodes from
  // the head on.
  std::vector<Outline_Pair> pairs = readOutline(head);
  if (pairs.empty()) return;
  if (std::abs(pairs.back().word) != pairs.front().word) pairs.push_back({pairs.front().word, 0});
  int node = head;
  for (int i = static_cast<int>(pairs.size()) - 1; i >= 0; --i) {
    const int word = std::abs(pairs[static_cast<std::size_t>(i)].word);
    const bool curvedBefore =
        i + 1 < static_cast<int>(pairs.size()) && pairs[static_cast<std::size_t>(i) + 1].word < 0;
    if (curvedBefore) {
      Append_Chain_Word(-word, node);
      Append_Chain_Word(pairs[static_cast<std::size_t>(i) + 1].extra, node);
    } else {
      Append_Chain_Word(word, node);
    }
  }
  // The end mark keeps the node's link, so no node is taken for it.
  int old = 0, next = 0;
  Get_Chain_Node(node, old, next);
  Put_Chain_Node(node, 0, next);
}

void Common_Planes(int chainA, int chainB, int excluded, int& count, int* planes) {
  int collected[yv::kCommonPlanesCapacity];
  int found = 0;
  auto planeOf = [&](int word) {
    if (word <= kPlaneWordBase || word > kPlaneWordLast) return 0;
    const int p = word - kPlaneWordBase;
    if (p == excluded || Is_Entity_Hidden(kPlaneClass, p) != 0) return 0;
    return p;
  };
  int node = chainA, word = 0, next = 0;
  while (node != 0) {
    Get_Chain_Node(node, word, next);
    if (word == 0) break;
    const int p = planeOf(word);
    // The kind is tested for chain A alone; that suffices, as planes from chain B count only if
    // they were collected here.
    if (p != 0 && Plane_Kind(p) == kPlainPlaneKind && found < yv::kCommonPlanesCapacity)
      collected[found++] = p;
    node = next;
  }
  count = 0;
  if (found == 0) return;
  if (chainB == 0) {
    count = found;
    return;
  }
  node = chainB;
  while (node != 0) {
    Get_Chain_Node(node, word, next);
    if (word == 0) break;
    const int p = planeOf(word);
    if (p != 0) {
      for (int i = 0; i < found; ++i) {
        if (collected[i] == p) {
          planes[count++] = p;
          break;
        }
      }
    }
    node = next;
  }
}

// A point's reference chain starts at the node of its own number, so the
// planes of a point pair are the planes common to both chains; a single
// point is its own pair, which lists its planes instead of counting them.
void Planes_Sharing_Edge(int p, int q, int n, int& count, int* list) {
  count = 0;
  // An invalid point number gives a count of 0 and leaves the list unwritten.
  if (p <= 0 || q < 0) return;
  Common_Planes(p, q == 0 ? p : q, n, count, list);
}

std::vector<int> yv::planesSharingEdge(int p, int q, int n) {
  int count = 0;
  int list[yv::kCommonPlanesCapacity] = {};
  Planes_Sharing_Edge(p, q, n, count, list);
  return std::vector<int>(list, list + std::min(count, yv::kCommonPlanesCapacity));
}
