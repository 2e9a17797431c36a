// Planes from an integer outline: rows (z, x, y1, y2) of vertical segments
// in local axes, as a scanned outline gives them, become quadrilaterals
// between neighbouring segments of a strip.
#include <cstdlib>

#include "database/int_work_array.h"
#include "database/point_operations.h"
#include "display/entity_drawing.h"
#include "geometry/local_axes.h"
#include "geometry/record_sort.h"
#include "graphics/attribute_words.h"
#include "kirn/cells.h"
#include "kirn/kirn_entity_builtins.h"

namespace {

constexpr int kColumns = 4;
constexpr int kZ = 1, kX = 2, kY1 = 3, kY2 = 4;  // columns, from 1
constexpr int kGapLimit = 20;                    // y1 steps beyond it get a gap row
constexpr int kStripStepY = 1;                   // y1 steps beyond it start a strip
constexpr int kStripStepX = 100;                 // x steps beyond it start a strip
constexpr int kRaiseLimit = 200;                 // y2 differences beyond it raise a side
constexpr int kWorkArrayFullMessage = 4244;
constexpr double kPointTolerance = -0.001;

int& cell(int row, int column) { return Int_Work_Array[(row - 1) * kColumns + column]; }

struct Corner {
  double x = 0, y = 0, z = 0;
};

// The rows handed over, each with the gap row that joins it to the row
// before when their y1 differ by more than the gap limit.
int appendGapRows(int n) {
  int count = n;
  bool paired = false;
  for (int r = 2; r <= n; ++r) {
    int p = 0;
    if (!paired) {
      p = r - 1;
      if (cell(p, kX) == cell(r, kX)) {
        paired = true;
        continue;
      }
    } else {
      p = r - 2;
      paired = false;
    }
    if (std::abs(cell(p, kY1) - cell(r, kY1)) > kGapLimit) {
      ++count;
      cell(count, kZ) = cell(r, kZ);
      cell(count, kX) = cell(r, kX);
      cell(count, kY1) = cell(p, kY1);
      cell(count, kY2) = cell(r, kY2);
    }
  }
  return count;
}

int storedPoint(Corner c) {
  Local_To_World(c.x, c.y, c.z);
  int number = 0;
  Store_Point(c.x, c.y, c.z, number, kPointTolerance);
  return number;
}

void addLine(int a, int b) {
  const int pair[2] = {a, b};
  int style = 0, layer = 0, line = 0, status = 0;
  Current_Attribute_Word(style, layer);
  Add_Line_Between_Points(pair, style, 0, 0, 1, line, status);
}

// The quadrilateral A, B, C, D: its points, the lines A-B and B-C and the
// plane A, B, C, D, A (B and D exchanged for the other direction).
void buildQuadrilateral(const Corner& a, const Corner& b, const Corner& c, const Corner& d,
                        int direction) {
  int pa = storedPoint(a), pb = storedPoint(b);
  const int pc = storedPoint(c);
  int pd = storedPoint(d);
  addLine(pa, pb);
  addLine(pb, pc);
  if (direction < 0) std::swap(pb, pd);
  const int words[5] = {pa, pb, pc, pd, pa};
  int plane = 0;
  Store_Plane_Record(words, 5, 0, 0, plane, 1);
  int status = 0;
  if (plane > 0) Draw_Plane_Entity(plane, 0, status);
}

Corner lowOf(int r) {
  return {static_cast<double>(cell(r, kX)), static_cast<double>(cell(r, kY1)),
          static_cast<double>(cell(r, kZ))};
}
Corner highOf(int r) {
  return {static_cast<double>(cell(r, kX)), static_cast<double>(cell(r, kY2)),
          static_cast<double>(cell(r, kZ))};
}

// Whether row r lies between its neighbours on one line and merges into
// the quadrilateral that goes on past it.
bool passedOver(int r, int count) {
  if (r == count) return false;
  return cell(r - 1, kZ) == cell(r, kZ) && cell(r + 1, kZ) == cell(r, kZ) &&
         std::abs(cell(r + 1, kX) - cell(r, kX)) < kStripStepX && cell(r + 1, kY1) == cell(r, kY1);
}

void buildPlanes(int count, int direction) {
  Corner a = lowOf(1), d = highOf(1);
  for (int r = 2; r <= count; ++r) {
    if (cell(r, kY1) - cell(r - 1, kY1) > kStripStepY ||
        cell(r, kX) - cell(r - 1, kX) > kStripStepX) {
      a = lowOf(r);
      d = highOf(r);
      continue;
    }
    if (passedOver(r, count)) continue;
    const Corner b = lowOf(r);
    Corner c = highOf(r);
    if (c.y - d.y > kRaiseLimit) d.y = c.y;
    if (d.y - c.y > kRaiseLimit) c.y = d.y;
    buildQuadrilateral(a, b, c, d, direction);
    a = b;
    d = highOf(r);
  }
}

}  // namespace

void Kirn_Planes_From_Outline(int& count, int& direction) {
  const int n = std::abs(count);
  // Each row handed over may bring one gap row: the array must hold both.
  if (!Int_Work_Array_Fits(2LL * n * kColumns)) {
    yv::kirn::runFault(kWorkArrayFullMessage, "Work Array Too Small For The Rows;");
    return;
  }
  if (n == 0) {
    count = 0;
    return;
  }
  Sort_Int_Rows_By_Keys(Int_Work_Array.first(), n, kColumns, kX, kY1, 1);
  const int rows = appendGapRows(n);
  Sort_Int_Rows_By_Keys(Int_Work_Array.first(), rows, kColumns, kY1, kX, 1);
  buildPlanes(rows, direction);
  count = rows;
}
