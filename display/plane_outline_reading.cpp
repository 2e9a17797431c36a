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
#include "console/prompt_line.h"
#include "database/circle_record.h"
#include "display/entity_drawing.h"
#include "display/outline_pieces.h"
#include "display/outline_sink.h"
#include "display/plane_words.h"
#include "display/plane_outlines.h"
#include "display/plane_points.h"
#include "display/plotter_fill.h"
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

// The chain of one plane, word by word, bounded: a longer chain (or one
// that loops) ends with the limit message and the overflow status.
class Chain_Walk {
 public:
  explicit Chain_Walk(int head) { Get_Chain_Node(head, word_, next_); }
  // The current word; 0 at the end.
  int word() const { return word_; }
  bool cut() const { return cut_; }
  void advance() {
    if (next_ == 0 || word_ == 0) {
      word_ = 0;
      return;
    }
    if (++steps_ >= kMaxChainWords) {
      Prompt_Message(yv::plane_words::kFullMessage);
      Show_Message_Int(yv::plane_words::kLimitMessage, kMaxChainWords);
      cut_ = true;
      word_ = 0;
      return;
    }
    Get_Chain_Node(next_, word_, next_);
  }

 private:
  int word_ = 0, next_ = 0, steps_ = 0;
  bool cut_ = false;
};

struct Outline_Reader {
  int mode = 0;
  double chord = 0.0;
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
  // The plane of the first circle piece of a frame read.
  void noteFrame(int reference) {
    Plane_Frame_Store_Record& f = Plane_Frame_Store;
    if (reference > 0 && f.mark != kFrameFromCircle) {
      Load_Circle(reference);
      for (int k = 0; k < 3; ++k) f.plane[k] = Current.circle.rec.dbl(yv::circle::kAngles + 2 * k);
      f.mark = kFrameFromCircle;
    } else if (f.mark == 0) {
      f.mark = kFrameOther;
      f.plane[0] = 1.0, f.plane[1] = f.plane[2] = 0.0;
    }
  }
  // A curved piece from the current point to point p, as the piece
  // generator gives it; a piece it gives no points for runs straight.
  bool addPiece(int p, int reference) {
    if (pointMissing(p)) return true;
    double q[3] = {at[0], at[1], at[2]};
    Apply_Transform_4(q[0], q[1], q[2]);
    double x = 0, y = 0, z = 0;
    Get_Plane_Point_Xyz(p, x, y, z, extents);
    double end[3] = {x, y, z};
    Apply_Transform_4(end[0], end[1], end[2]);
    const int before = count;
    int endWord = p;
    yv::Outline_Sink sink(yv::outline_piece::kPointList, count, extents);
    const bool kept = reference < 0
                          ? yv::addCurvePiece(-reference, q, end, count, sink)
                          : yv::addArcPiece(previous, endWord, chord, reference, q, end, sink);
    if (!kept) {
      status = 1;
      return false;
    }
    previous = endWord;
    if (count == before) return add(x, y, z);
    const double* last = row(count);
    at[0] = last[0], at[1] = last[1], at[2] = last[2];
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
  reader.chord = chord;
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
    if (mode == kFrame) {
      reader.noteFrame(r);
      full = !reader.addPoint(p);
      continue;
    }
    full = !reader.addPiece(p, r);
  }
  count = reader.count;
  status = chain.cut() ? 1 : reader.status;
  if (reader.status == 0 && count > 0) {
    // Measuring keeps the loops apart: the last loop closes on its own
    // first row, not across to the first loop (that edge would count).
    int loopStart = 1;
    if (mode == kMeasure)
      for (int r = count; r > 1 && loopStart == 1; --r)
        if (row(r - 1)[0] < kSeparatorBelow) loopStart = r;
    const double* first = row(loopStart);
    const double* last = row(count);
    const bool closed = last[0] == first[0] && last[1] == first[1] && last[2] == first[2];
    if (!(closed && kind == kPlainKind)) {
      const double again[3] = {first[0], first[1], first[2]};
      int closing = 0;
      Append_Work_Point(count, again[0], again[1], again[2], closing);
      if (closing != 0) status = 1;
    }
  }
  Load_Plane(n);
  std::copy(reader.extents, reader.extents + 6, box.v);
  Current.plane.rec.setExtents(yv::plane::kExtents, box);
  Put_Plane(n);
  if (mode != kMeasure) Drop_Separator_Rows(0, count);
}

void Drop_Separator_Rows(int start, int& count) {
  if (Plotter_Fill_State.reading != 0) return;
  int kept = start;
  for (int r = start + 1; r <= start + count; ++r) {
    if (row(r)[0] < kSeparatorBelow) continue;
    ++kept;
    if (kept != r) std::copy(row(r), row(r) + 3, row(kept));
  }
  count = kept - start;
}
