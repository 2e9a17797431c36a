// A plane's outline words walked into the shared plane point list: straight
// pieces to points, curved pieces through the outline piece generator, loop
// breaks as separator rows.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "console/drawing_counts.h"
#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/extents.h"
#include "database/plane_record.h"
#include "database/point_store.h"
#include "database/records.h"
#include "display/entity_drawing.h"
#include "display/plane_outlines.h"
#include "display/plane_points.h"
#include "display/view_transforms.h"

using namespace yv::plane_outline;
using yv::plane_points::kSeparator;

namespace {

constexpr double kSeparatorBelow = -1e18;
constexpr int kPlanePair = 6;  // the flag code of the plane frame pair

double* row(int r) { return &Plane_Points_Common.xyz[3 * static_cast<std::size_t>(r)]; }

bool isPointWord(int w) { return std::abs(w) < yv::kPointWordLimit; }

// A point number beyond the highest in use, or a point deleted.
bool pointMissing(int p) {
  return p > Drawing_Counts.highest(yv::kPointClass) || Point_Exists(p) != 0;
}

}  // namespace

int Is_Loop_Break_Word(int w) { return isPointWord(w) && w <= kLoopBreak ? 1 : 0; }

void Get_Plane_Point_Xyz(int p, double& x, double& y, double& z, double* extents) {
  Get_Point_Xyz(p, x, y, z);
  if (Transform_Flag(kPlanePair) == 0) {
    Extend_Extents_3D(extents, x, y, z);
    return;
  }
  Apply_Transform_3(x, y, z);
  z = 0.0;
  double wx = x, wy = y, wz = z;
  Apply_Transform_4(wx, wy, wz);
  Extend_Extents_3D(extents, wx, wy, wz);
}

// The chain of one plane, word by word, with a bound against damaged
// (looping) chains.
class Chain_Walk {
 public:
  explicit Chain_Walk(int head) { Get_Chain_Node(head, word_, next_); }
  // The current word; 0 at the end.
  int word() const { return steps_ > kMaxChainWords ? 0 : word_; }
  void advance() {
    ++steps_;
    if (next_ == 0) {
      word_ = 0;
      return;
    }
    Get_Chain_Node(next_, word_, next_);
  }

 private:
  int word_ = 0, next_ = 0, steps_ = 0;
};

struct Outline_Reader {
  int mode = 0;
  int count = 0;
  int status = 0;
  int previous = 0;  // the last point word read
  double at[3] = {0, 0, 0};
  double extents[6] = {0, 0, 0, 0, 0, 0};

  bool add(double x, double y, double z) {
    Append_Work_Point(count, x, y, z, status);
    if (status != 0) return false;
    at[0] = x, at[1] = y, at[2] = z;
    return true;
  }
  bool addSeparator() {
    Append_Work_Point(count, kSeparator, kSeparator, kSeparator, status);
    return status == 0;
  }
  // A straight piece to point p; repeated and missing points are passed by.
  bool addPoint(int p) {
    if (pointMissing(p) || p == previous) return true;
    double x = 0, y = 0, z = 0;
    Get_Plane_Point_Xyz(p, x, y, z, extents);
    previous = p;
    return add(x, y, z);
  }
  // A curved piece from the current point to point p, as the piece
  // generator gives it; a piece it gives no points for runs straight.
  bool addPiece(int p, int reference) {
    if (pointMissing(p)) return true;
    std::vector<double> points(3 * static_cast<std::size_t>(yv::plane_points::kRows));
    int made = 0;
    double end[3] = {0, 0, 0};
    Generate_Outline_Piece(at, p, reference, points.data(), yv::plane_points::kRows, made, end);
    previous = p;
    if (made <= 0) {
      double x = 0, y = 0, z = 0;
      Get_Plane_Point_Xyz(p, x, y, z, extents);
      return add(x, y, z);
    }
    for (int i = 0; i < made && i < yv::plane_points::kRows; ++i) {
      const double* q = &points[3 * static_cast<std::size_t>(i)];
      double w[3] = {q[0], q[1], q[2]};
      Apply_Transform_4(w[0], w[1], w[2]);
      Extend_Extents_3D(extents, w[0], w[1], w[2]);
      if (!add(q[0], q[1], q[2])) return false;
    }
    return true;
  }
};

void Read_Plane_Points(int n, int mode, int& count, double chord, int& status) {
  count = 0;
  status = 0;
  Load_Plane(n);
  const int kind = Plane_Kind_Of_Code(Current.plane.rec.w[yv::plane::kKindHatch]);
  Outline_Reader reader;
  reader.mode = mode;
  (void)chord;  // arc pieces follow the generator's own chord rule
  yv::Extents_Block box = Current.plane.rec.extents(yv::plane::kExtents);
  std::copy(box.v, box.v + 6, reader.extents);
  Chain_Walk chain(n + Chains.planeOffset);
  if (mode == kSkipTwoHeaders) {
    chain.advance();
    chain.advance();
  }
  bool full = false;
  while (!full && chain.word() != 0) {
    const int w = chain.word();
    chain.advance();
    if (w >= 0) {
      full = !reader.addPoint(w);
      continue;
    }
    const int p = std::abs(w);
    const int r = chain.word();
    if (r == 0) {
      full = !reader.addPoint(p);
      break;
    }
    chain.advance();
    if (mode == kMeasure && isPointWord(r) && r <= kHiddenLoopBreak) {
      // A hidden section: everything up to the next word that is no point
      // word or is itself such a break is left out.
      while (chain.word() != 0) {
        const int s = chain.word();
        chain.advance();
        if (!isPointWord(s) || s <= kHiddenLoopBreak) break;
      }
      continue;
    }
    if (Is_Loop_Break_Word(r) != 0) {
      if (mode != kFrame && !reader.addSeparator()) break;
      full = !reader.addPoint(p);
      continue;
    }
    full = mode == kFrame ? !reader.addPoint(p) : !reader.addPiece(p, r);
  }
  count = reader.count;
  status = reader.status;
  if (status == 0 && count > 0) {
    const double* first = row(1);
    const double* last = row(count);
    const bool closed = last[0] == first[0] && last[1] == first[1] && last[2] == first[2];
    if (!(closed && kind == kPlainKind)) {
      const double again[3] = {first[0], first[1], first[2]};
      Append_Work_Point(count, again[0], again[1], again[2], status);
    }
  }
  Load_Plane(n);
  std::copy(reader.extents, reader.extents + 6, box.v);
  Current.plane.rec.setExtents(yv::plane::kExtents, box);
  Put_Plane(n);
  if (mode != kMeasure) Drop_Separator_Rows(0, count);
}

void Drop_Separator_Rows(int start, int& count) {
  int kept = start;
  for (int r = start + 1; r <= start + count; ++r) {
    if (row(r)[0] < kSeparatorBelow) continue;
    ++kept;
    if (kept != r) std::copy(row(r), row(r) + 3, row(kept));
  }
  count = kept - start;
}
