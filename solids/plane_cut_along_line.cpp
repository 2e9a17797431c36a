// A plain plane cut along a line: the outline is walked once around in the
// plane's frame, each crossing opening a piece or closing the one its
// partner opened, so that a concave plane falls into all the pieces the line
// makes. Pieces are worked out on coordinates first and only stored when the
// cut succeeds, so a failed cut leaves nothing behind.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "console/prompt_line.h"
#include "database/entities.h"
#include "database/entity_operations.h"
#include "database/journal.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "display/plane_measurement.h"
#include "display/plane_words.h"
#include "display/view_transforms.h"
#include "geometry/plane_outline.h"
#include "solids/plane_crossings.h"
#include "solids/plane_cutting.h"
#include "solids/plane_outline_cleaning.h"

using namespace yv::crossings;

namespace {

constexpr double kSame = 1e-6;
constexpr int kVertexUnits = 10;  // an edge parameter within 1e-4 of an end is that vertex
constexpr int kAllCrossings = 1, kQuiet = 0;
constexpr int kLoadedAttributes = -1, kNoCleanStart = 0;
constexpr double kMergeTolerance = 0.01, kExactTolerance = 0.0;

int storeFramePoint(double x, double y, double level, double tolerance) {
  double z = level;
  Apply_Transform_4(x, y, z);
  int number = 0;
  Store_Point(x, y, z, number, tolerance);
  return number;
}

// A piece's points name outline vertices (0, 1, ...) or crossings (-1 the
// first along the line, -2 the second, ...), so that pieces share points.
struct Piece {
  std::vector<int> points;
  int openedBy = -1;  // the crossing (rank along the line) that opened it; -1 the outer piece
  void add(int tag) {
    if (points.empty() || points.back() != tag) points.push_back(tag);
  }
};
int crossingTag(int rank) { return -(rank + 1); }

struct Walk_Result {
  std::vector<Piece> closed;  // in the order they closed
  Piece outer;
  bool split = false;
};

// The walk of the outline (m distinct vertices) with `count` crossings
// sorted along the line.
Walk_Result walkOutline(int m, const int (*table)[4], int count) {
  Walk_Result result;
  int start = 0;
  for (int k = 0; k < count; ++k)
    if (table[k][kSequence] == 1) start = table[k][kEdge] - 1;
  std::vector<Piece> stack(1);
  for (int step = 0; step < m; ++step) {
    const int v = (start + step) % m, before = (v + m - 1) % m;
    bool onCrossing = false;
    std::vector<int> onEdge;  // crossings on the edge from v, by edge parameter
    for (int k = 0; k < count; ++k) {
      const int edge = table[k][kEdge] - 1, s = table[k][kEdgeParameter];
      if ((edge == v && s <= kVertexUnits) ||
          (edge == before && s >= static_cast<int>(kParameterUnits) - kVertexUnits))
        onCrossing = true;
      if (edge == v) onEdge.push_back(k);
    }
    std::sort(onEdge.begin(), onEdge.end(),
              [&](int l, int r) { return table[l][kEdgeParameter] < table[r][kEdgeParameter]; });
    if (!onCrossing) stack.back().add(v);
    for (int k : onEdge) {
      stack.back().add(crossingTag(k));
      if (stack.size() > 1 && (k ^ 1) == stack.back().openedBy) {
        result.closed.push_back(stack.back());
        stack.pop_back();
      } else {
        stack.push_back(Piece{{}, k});
      }
      stack.back().add(crossingTag(k));
    }
  }
  result.split = !result.closed.empty() && stack.size() == 1;
  result.outer = stack.front();
  return result;
}

// The drawing points of the cut: the plane's own points for its vertices,
// new points for the crossings, each stored once when first asked for.
struct Cut_Points {
  int plane = 0;
  double level = 0;                // the frame height of a plane lying flat
  std::vector<double> rows;        // outline rows in the frame
  std::vector<int> vertexNumbers;  // the plane's point at each vertex (0 none)
  const double (*crossings)[2] = nullptr;
  std::vector<int> crossingNumbers;

  int number(int tag) {
    int& known = tag >= 0 ? vertexNumbers[tag] : crossingNumbers[-tag - 1];
    if (known != 0) return known;
    const double* xy = tag >= 0 ? &rows[3 * tag] : crossings[-tag - 1];
    int status = 0;
    Set_Plane_Transform(plane, status);
    if (level == 0.0) {
      int list[1] = {0};
      Store_Plane_Point_2D(0, xy, 0, list, 0);
      known = list[0];
    } else {
      known = storeFramePoint(xy[0], xy[1], level, kMergeTolerance);
    }
    return known;
  }
};

// The plane's point at each outline row (world coordinates), matched by
// position: the outline reader drops points in a line, not the numbers.
std::vector<int> matchVertexNumbers(int plane, const std::vector<double>& world, int m) {
  int words = 0, listed = 0;
  Get_Plane_Points(plane, words, listed, 0);
  std::vector<int> numbers(m, 0);
  for (int i = 0; i < m; ++i)
    for (int k = 1; k <= listed; ++k) {
      const int p = Plane_Word_Lists.points[k];
      double x, y, z;
      Get_Point_Xyz(p, x, y, z);
      if (std::fabs(x - world[3 * i]) < kSame && std::fabs(y - world[3 * i + 1]) < kSame &&
          std::fabs(z - world[3 * i + 2]) < kSame) {
        numbers[i] = p;
        break;
      }
    }
  return numbers;
}

int storePiece(Cut_Points& cut, const Piece& piece) {
  std::vector<int> words;
  for (int tag : piece.points) words.push_back(cut.number(tag));
  if (words.size() < 3) return 0;
  words.push_back(words.front());
  Load_Plane(cut.plane);
  int stored = 0;
  Store_Plane_Record(words.data(), static_cast<int>(words.size()), 0, 0, stored, kLoadedAttributes);
  return stored;
}

// The cutting line stored with its ends at the first and the last crossing.
bool addCutLine(Cut_Points& cut, int count) {
  const int a = cut.number(crossingTag(0)), b = cut.number(crossingTag(count - 1));
  if (a == 0 || b == 0) return false;
  if (a == b) return true;
  const int ends[2] = {a, b};
  int line = 0, status = 0;
  Add_Line(ends, line, status);
  return line != 0;
}

}  // namespace

void Store_Plane_Point_2D(int /*slot*/, const double* xy, int count, int* list, int flag) {
  list[count] = storeFramePoint(xy[0], xy[1], 0.0, flag == 1 ? kExactTolerance : kMergeTolerance);
}

bool Plane_Outline_Is_Open(int n) {
  int words = 0, points = 0;
  Get_Plane_Points(n, words, points, 1);
  const std::vector<int>& w = Plane_Word_Lists.words;
  return words < 2 || std::abs(w[1]) != std::abs(w[words]);
}

void Cut_Plane_Along_Line(int plane, const double* p, const double* q, int inPlaneFrame,
                          int addLine, int& first, int& last, int refuseInside, int report) {
  Journal_Step(0);
  first = last = 0;
  int status = 0;
  double pf[3] = {p[0], p[1], p[2]}, qf[3] = {q[0], q[1], q[2]};
  if (inPlaneFrame == 0) {
    double fx, fy, fz, cx, cy, cz, a, b, c, d;
    int curved = 0;
    Get_Plane_Outline(plane, fx, fy, fz, cx, cy, cz, a, b, c, d, curved, status);
    if (status != 0) return;
    Set_Plane_Transform(plane, status);
    for (int i = 0; i < Plane_Outline.count; ++i)
      Apply_Transform_3(Plane_Outline.points[i][0], Plane_Outline.points[i][1],
                        Plane_Outline.points[i][2]);
    Apply_Transform_3(pf[0], pf[1], pf[2]);
    Apply_Transform_3(qf[0], qf[1], qf[2]);
  }
  const int m = Plane_Outline.count;
  if (m < 3) return;
  Cut_Points cut;
  cut.plane = plane;
  std::vector<double> world;
  for (int i = 0; i < m; ++i) {
    cut.rows.insert(cut.rows.end(), Plane_Outline.points[i], Plane_Outline.points[i] + 3);
    cut.level += Plane_Outline.points[i][2] / m;
    double x = Plane_Outline.points[i][0], y = Plane_Outline.points[i][1],
           z = Plane_Outline.points[i][2];
    Apply_Transform_4(x, y, z);
    world.insert(world.end(), {x, y, z});
  }
  // A plane lying flat has no frame of its own: its height is kept.
  if (std::fabs(cut.level) < 1e-6) cut.level = 0.0;
  cut.vertexNumbers = matchVertexNumbers(plane, world, m);
  std::vector<double>& rows = cut.rows;
  rows.insert(rows.end(), Plane_Outline.points[0], Plane_Outline.points[0] + 3);
  if (refuseInside != 0) {
    for (const double* end : {pf, qf}) {
      int where = 0;
      Point_In_Polygon(rows.data(), m + 1, end[0], end[1], where);
      if (where == 1) {
        Show_Message(yv::plane_cutting::kInsideMessage);
        return;
      }
    }
  }
  double points[kMaxCrossings][2];
  int table[kMaxCrossings][4];
  int count = 0;
  double a, b, c;
  Line_Polygon_Crossings(m + 1, rows.data(), pf, qf, a, b, c, points, table, count, kAllCrossings,
                         kQuiet);
  if (count < 2) return;
  const Walk_Result walk = walkOutline(m, table, count);
  if (!walk.split) return;
  cut.crossings = points;
  cut.crossingNumbers.assign(count, 0);
  if (addLine != 0 && !addCutLine(cut, count)) return;

  Plane_Operation(plane, yv::entity_mode::kErase);
  for (const Piece& piece : walk.closed) {
    const int stored = storePiece(cut, piece);
    if (stored == 0) continue;
    Plane_Operation(stored, yv::entity_mode::kShow);
    first = stored;
  }
  last = storePiece(cut, walk.outer);
  for (int n : {first, last})
    if (n != 0) Clean_Plane_Outline(n, kNoCleanStart);
  if (last != 0) Plane_Operation(last, yv::entity_mode::kShow);
  Plane_Operation(plane, yv::entity_mode::kDeleteJournalled);
  if (report > 0) {
    for (int n : {first, last})
      if (n != 0) Plane_Operation(n, yv::entity_mode::kFlashNoMark);
    Show_Message_Lines(1, yv::plane_cutting::kReportMessage, 0);
    for (int n : {first, last})
      if (n != 0) Plane_Operation(n, yv::entity_mode::kShow);
  }
}

void Cut_Plane_By_Line(int plane, const double* p, const double* q, int inPlaneFrame, int addLine,
                       int& first, int& last, int refuseInside, int report) {
  Cut_Plane_Along_Line(plane, p, q, inPlaneFrame, addLine, first, last, refuseInside, report);
}
