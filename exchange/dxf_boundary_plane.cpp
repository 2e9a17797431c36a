// HATCH boundaries and the outlines of wide arc segments as one plane with
// holes: the loops of the boundary table one after another, each later
// loop a hole bridged from the outer loop's first point. With fill mode off
// an outline asked for as lines (line_flag 1) becomes lines between its
// corners; its arcs are circles already.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "database/chains.h"
#include "database/entities.h"
#include "database/extents.h"
#include "database/numbering.h"
#include "database/plane_record.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/utilities.h"
#include "exchange/curve_accessors.h"
#include "exchange/dxf_converters.h"
#include "exchange/dxf_curve_converters.h"
#include "exchange/dxf_header_step.h"
#include "exchange/dxf_import_state.h"
#include "exchange/hatch_loops.h"

namespace {

constexpr int kMarkerFrom = 350000000;

// An entry that says the next one is a circle number.
bool announcesArc(int w) { return w < 0 || w >= kMarkerFrom; }

// Registers point p (its magnitude) in the plane and widens its extents.
void takePoint(int p, int n) {
  Add_Plane_Ref_To_Point(std::abs(p), n);
  yv::dxfExtendPlaneByPoint(p);
}

void lineBetween(int p, int q, int& status) {
  if (p <= 0 || q <= 0 || p == q) return;
  double points[6];
  Get_Point_Xyz(p, points[0], points[1], points[2]);
  Get_Point_Xyz(q, points[3], points[4], points[5]);
  int pair[2] = {};
  Dxf_Add_Line(points, pair, status);
}

// With fill mode off: the line from entry j on to the next corner (after
// an arc's circle number, the entry after the circle, wrapping round).
void outlineLine(const std::vector<int>& words, std::size_t j, int& status) {
  const std::size_t step = announcesArc(words[j]) ? 2 : 1;
  std::size_t k = j + step;
  if (k >= words.size()) {
    if (step == 1) return;
    k = 0;
  }
  if (words[k] > 0) lineBetween(std::abs(words[j]), words[k], status);
}

// Closes a loop on its first point, except a three-entry loop whose third
// entry (the circle of a disc running the other way) is negative.
void closeLoop(std::vector<int>& words) {
  if (words.size() <= 2) return;
  if (std::abs(words.front()) == std::abs(words.back())) return;
  if (words.size() == 3 && words[2] < 0) return;
  words.push_back(std::abs(words.front()));
}

void freeTables(int mode) {
  if (mode == 1)
    rdwg_free_hatch_loops();
  else
    rdwg_free_boundary_table();  // no row stays behind for the next outline
}

}  // namespace

void Dxf_Boundary_Plane(int& status, int& mode, int& line_flag) {
  status = 0;
  const bool fill = Dxf_Import_State.fillMode != 0;
  if (!fill && line_flag != 1) {
    freeTables(mode);
    return;
  }
  int n = 0, flags = 0, fillCode = 0;
  if (fill) {
    int failed = 0;
    New_Plane_Numbers(1, failed, n);
    if (failed != 0) {
      status = 1;
      freeTables(mode);
      return;
    }
    Load_Plane(n);
    Current.plane.rec.zero(0, yv::plane::kWords);
    Current.plane.rec.resetExtents(yv::plane::kExtents);
    int attributeMode = 0;
    Dxf_Hatch_Attributes(attributeMode, flags, fillCode);
  }
  int node = n + Chains.planeOffset;  // the chain head, then its last node
  std::vector<int> words;
  int count = 0, loop = 0, more = -1, total = 0, loops = 0, outerFirst = 0;
  do {
    rdwg_next_hatch_loop(words, count, loop, more);
    words.resize(static_cast<std::size_t>(std::max(count, 0)));
    closeLoop(words);
    total += static_cast<int>(words.size());
    if (total < 3 && more == 0) {
      if (fill) Dxf_Drop_Plane(n);
      freeTables(mode);
      return;
    }
    if (words.empty()) continue;
    const bool hole = loops > 0;
    if (!hole) outerFirst = std::abs(words.front());
    ++loops;
    bool circleNext = false, first = true;
    for (std::size_t j = 0; j < words.size() && status == 0; ++j) {
      const int w = words[j];
      if (w == 0) continue;
      if (fill) Append_Chain_Word(hole && first ? -std::abs(w) : w, node);
      if (circleNext) {
        int circle = w;
        if (fill) Dxf_Extend_By_Arc(circle);
        circleNext = false;
        continue;
      }
      if (fill) {
        takePoint(w, n);
        if (hole && first) Append_Chain_Word(kHatchSubLoopEnd, node);
      } else {
        outlineLine(words, j, status);
      }
      first = false;
      circleNext = announcesArc(w);
    }
    if (fill && hole) {
      Append_Chain_Word(-outerFirst, node);
      Add_Plane_Ref_To_Point(outerFirst, n);
      Append_Chain_Word(kHatchSubLoopEnd, node);
    }
  } while (more != 0 && status == 0);
  if (fill) {
    Put_Plane(n);
    Last_Entity = {n, yv::dxf_entity::kPlane};
  }
  freeTables(mode);
  if (fill) {
    // The extended data as attribute records of the plane; a "FILL" value
    // of 0 or more among them is the plane's own fill code.
    Dxf_Import_State.xdataFillCode = -1;
    int attached = 0;
    Dxf_Xdata_As_NGA(flags + 2, yv::dxf_entity::kPlane, n, attached);
    if (Dxf_Import_State.xdataFillCode >= 0) {
      Load_Plane(n);
      Join_Halves(Current.plane.rec.w[yv::plane::kKindHatch], Dxf_Import_State.xdataFillCode, 0);
      Put_Plane(n);
    }
  }
}
