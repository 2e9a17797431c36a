// Linear dimensions (kinds 1 to 6): the dimension line through the position
// point in the dimension's direction, the measured points projected on it,
// the segments with their terminators, the extension lines and the texts.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "console/point_prompts.h"
#include "console/prompt_line.h"
#include "database/chains.h"
#include "database/entities.h"
#include "database/journalled_puts.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "database/utilities.h"
#include "display/transform_stack.h"
#include "geometry/plane_geometry.h"
#include "graphics/dimension_export_blocks.h"
#include "graphics/terminators.h"
#include "symbols/dimension_generation.h"
#include "symbols/dimension_numbers.h"
#include "symbols/dimension_parts.h"

using namespace yv::dimension_code;
namespace dk = yv::dimension_kind;
namespace dim = yv::dimension;

namespace yv::dimension_draw {

namespace {

// One measured point with its projection, filled by orderedRows. The foot lies on the line through
// the position point; run adds the stacking shift of a multiple dimension later.
struct Row {
  P p;     // measured point
  P foot;  // its foot on the dimension line
  int number = 0;
};

// Tells whether a running dimension's texts stand across the line at the measured points. When
// true, run also writes a text for row 0, with value 0, and counts the stored texts from row 0
// instead of from the first segment.
bool runningVariant(const Generation& g) {
  const int start = g.shapes[0];
  return g.kind == dk::kRunning && (start < 3 || start == 8 || start == 10);
}

// Twice the drawn marker size of one end. segmentLine takes it both as the shortest segment that
// keeps its terminators inside and as the length of the stubs drawn outside; the size code may
// give a negative product, hence the absolute value.
double terminatorLength(const Generation& g, int end) {
  double size = 0, scale = 0;
  Marker_Size_From_Code(g.sizes[end], end + 1, size, scale);
  return std::fabs(size * scale) * 2.0;
}

// The intersections of segment a-b with the edges of the text box, as
// positions along the segment (0..1).
std::vector<double> boxCrossings(const Text_Box& box, P a, P b) {
  std::vector<double> out;
  for (int i = 0; i < 4; ++i) {
    const P c = box.corner[i], d = box.corner[(i + 1) % 4];
    const P r = b - a, s = d - c;
    const double den = r.x * s.y - r.y * s.x;
    // An edge parallel to the segment, or a segment of no length, has no single crossing and would
    // divide by zero.
    if (std::fabs(den) < 1e-12) continue;
    const P q = c - a;
    const double t = (q.x * s.y - q.y * s.x) / den, u = (q.x * r.y - q.y * r.x) / den;
    if (t >= 0.0 && t <= 1.0 && u >= 0.0 && u <= 1.0) out.push_back(t);
  }
  std::sort(out.begin(), out.end());
  // A segment through a corner of the box meets two edges at the same position. Merged, they count
  // once, so brokenLine's test for exactly two crossings sees one entry and one exit.
  out.erase(std::unique(out.begin(), out.end(),
                        [](double x, double y) { return std::fabs(x - y) < 1e-9; }),
            out.end());
  return out;
}

// Draws a-b, leaving out the part covered by the last text when the box is crossed exactly twice;
// otherwise the line stays whole. The terminators go to the outer ends only. With length 10,
// crossings at 0.4 and 0.6, h 2 and inLine off, the gap is 1.5 on either side and the pieces run
// from 0 to 2.5 and from 7.5 to 10.
void brokenLine(Generation& g, P a, P b, int s0, int z0, int s1, int z1, bool broken) {
  if (broken && g.box.set) {
    const std::vector<double> t = boxCrossings(g.box, a, b);
    if (t.size() == 2) {
      const double L = length(b - a), gap = g.inLine ? 0.0 : 0.75 * g.h;
      const P u = unit(b - a);
      // The clamps to 0 and L keep a text close to an end from pushing a piece out beyond a or b.
      const P near = a + std::max(t[0] * L - gap, 0.0) * u;
      const P far = a + std::min(t[1] * L + gap, L) * u;
      g.line(a, near, s0, z0, 0, 0);
      g.line(far, b, 0, 0, s1, z1);
      return;
    }
  }
  g.line(a, b, s0, z0, s1, z1);
}

// The normal of the dimension line of a direction code: an angle code
// 3010000 + k puts the line at k / 100 degrees (3019000 is vertical);
// line references and the vertical code are the line codes' own.
void dimensionLineNormal(int code, double& na, double& nb, double& nc, int& error) {
  // Only codes strictly inside the angle range are decoded here; the base code itself goes to
  // Direction_From_Code as well.
  if (code <= kAngleBase || code >= kAngleBase + kAngleSteps) {
    Direction_From_Code(code, na, nb, nc, error);
    return;
  }
  error = 0;
  double degrees = (code - kAngleBase) / 100.0;
  // A line has no sense of direction, so angles above 90 fold back by a half turn. Code 3013500 is
  // 135 degrees, becomes -45, and gives the normal (0.707, 0.707).
  if (degrees > 90.0) degrees -= 180.0;
  double sine = 0, cosine = 0;
  int exact = 0;
  Sin_Cos_Snapped(degrees * std::numbers::pi / 180.0, sine, cosine, exact);
  na = -sine;
  nb = cosine;
  nc = 0.0;
}

// The measured points of list[0..count) as the dimension line orders them
// (repeats dropped; a multiple or running dimension starts at the end
// nearer the position point), with the line's normal and offset; false
// when fewer than two remain or the direction is unusable.
bool orderedRows(const Generation& g, const std::vector<int>& list, int count, bool report,
                 std::vector<Row>& rows, P& normal, double& c0) {
  const Dimension_Record& r = g.rec;
  std::vector<double> xs, ys;
  std::vector<int> numbers;
  for (int i = 0; i < count; ++i) {
    const int p = list[static_cast<std::size_t>(i)];
    // Numbers below 1 name no point; xs, ys and numbers grow together and must stay in step, since
    // an index into one is an index into all three.
    if (p < 1) continue;
    const P q = g.point(p);
    xs.push_back(q.x);
    ys.push_back(q.y);
    numbers.push_back(p);
  }
  const P X = g.point(r.w[dim::kFirstPoint]);
  // The extension-line direction (the normal of the dimension line).
  double na = 0, nb = 1, nc = 0;
  const int code = r.w[dim::kReference];
  if (code == kAligned) {
    if (xs.size() < 2) return false;
    // An aligned dimension takes its direction from the first two usable points in stored order,
    // so this has to happen before the sort rearranges them.
    const P d = P{xs[1] - xs[0], ys[1] - ys[0]};
    if (length(d) < 1e-12) return false;
    const P u = unit(d);
    na = -u.y;
    nb = u.x;
  } else {
    int error = 0;
    dimensionLineNormal(code == 0 ? kAngleBase : code, na, nb, nc, error);
    const double l = std::hypot(na, nb);
    if (error != 0 || l < 1e-12) return false;
    na /= l;
    nb /= l;
  }
  // Normal and line direction are both oriented, so the sign of offsets and the sort order do not
  // depend on which way round the points or the reference gave the direction.
  Orient_Direction(na, nb);
  P u{nb, -na};
  Orient_Direction(u.x, u.y);
  normal = {na, nb};
  // With this constant, dot(normal, q) + c0 is the signed distance of q from the line through the
  // position point. run reuses it for the second point of a multiple dimension.
  c0 = -(na * X.x + nb * X.y);
  int kept = static_cast<int>(xs.size());
  if (kept >= 1) Sort_Dimension_Points(kept, xs.data(), ys.data(), numbers.data(), u.x, u.y);
  if (report && kept == 1 && xs.size() > 1) Prompt_Message(kAllSamePlaceMessage);
  if (kept < 2) return false;
  rows.assign(static_cast<std::size_t>(kept), Row{});
  for (int i = 0; i < kept; ++i) {
    Row& row = rows[static_cast<std::size_t>(i)];
    row.p = {xs[static_cast<std::size_t>(i)], ys[static_cast<std::size_t>(i)]};
    row.number = numbers[static_cast<std::size_t>(i)];
    // For a horizontal line through (0, 5) the normal is (0, 1) and c0 is -5. The point (3, 2)
    // then has off = -3 and its foot at (3, 5).
    const double off = dot(normal, row.p) + c0;
    row.foot = row.p - off * normal;
  }
  // These two kinds measure every value from rows[0], so the choice of the starting end decides
  // the values, not just the drawing order.
  if (g.kind == dk::kMultiple || g.kind == dk::kRunning) {
    if (length(rows.back().foot - X) < length(rows.front().foot - X))
      std::reverse(rows.begin(), rows.end());
  }
  return true;
}

// While a dimension is exported as a DIMENSION, each piece of a chain
// (multiple, standard, running) draws into a block of its own.
bool chainBlocks(const Generation& g) {
  // The range test relies on the kind numbers from kMultiple to kRunning being consecutive.
  return g.kind >= dk::kMultiple && g.kind <= dk::kRunning && yv::exportDimensionBlocks();
}

// Draws one linear dimension from its Generation. run orders the points and then, for each
// segment, calls placeText before segmentLine, because the line is cut at the box of the text. The
// object carries state from one segment to the next, so each dimension needs a new one.
struct Linear {
  Generation& g;
  bool running = runningVariant(g);
  // Starts true, so the first segment is judged by its own length alone.
  bool previousFitted = true;
  int segment = 0;
  std::vector<int> storedTexts;  // stored text points of a dimension whose count is negative
  // Points made by placeText in store mode 1; run appends them to the dimension's chain once all
  // segments are drawn.
  std::vector<int> newTexts;

  // Draws the line a-b with its terminators. A value-only dimension draws none, but its ends still
  // count in the extents.
  void segmentLine(P a, P b, bool first, bool last, bool broken) {
    if (g.kind == dk::kValueOnly) {
      g.grow(a);
      g.grow(b);
      return;
    }
    const P u = unit(b - a);
    const double T = terminatorLength(g, 1);
    int s0 = g.shapes[0], z0 = g.sizes[0], s1 = g.shapes[1], z1 = g.sizes[1];
    // An external dimension has its terminators on stubs outside a and b, pointing inwards,
    // whatever the distance between them.
    if (g.kind == dk::kExternal) {
      g.line(a - T * u, a, 0, 0, s0, z0);
      g.line(b, b + T * u, s1, z1, 0, 0);
      brokenLine(g, a, b, 0, 0, 0, 0, broken);
      return;
    }
    if (g.kind == dk::kRunning) {
      if (s1 <= 2) return;
      // Shapes 8 and 10 are start shapes here; as an end they are replaced by shape 3 with a size
      // code of at least 3.
      if (s1 == 8 || s1 == 10) {
        s1 = 3;
        z1 = std::max(z1, 3);
      }
      // The start of the first piece gets shape 8 at about a third of the end's size, turned back
      // into a size code in half steps. Code 4 gives 1.336; the whole part is 1 and the remainder
      // 0.336 exceeds 0.24, so the code is 10, which Terminator_Size_Value reads as 1.5.
      if (first && g.shapes[0] != 10) {
        const double size = Terminator_Size_Value(g.sizes[1]) * 0.334;
        int code = static_cast<int>(std::lround(size - 0.25));
        if (size - code > 0.24) code += 9;
        s0 = 8;
        z0 = std::max(code, 1);
      } else if (!first) {
        // All pieces of a running dimension start at rows[0], so later pieces do not repeat the
        // start shape of the first.
        s0 = 1;
      }
      brokenLine(g, a, b, s0, z0, s1, z1, broken);
      return;
    }
    if (length(b - a) >= T) {
      brokenLine(g, a, b, s0, z0, s1, z1, broken);
      return;
    }
    brokenLine(g, a, b, 0, 0, 0, 0, broken);
    // Too short for terminators inside, so they move outside, and only at the two ends of the
    // chain. The shapes change places because the stub before a arrives at a and the stub after b
    // leaves from b.
    if (first) g.line(a - T * u, a, 0, 0, s1, z1);
    if (last) g.line(b, b + T * u, s0, z0, 0, 0);
  }

  // The text of one segment; false when it was drawn outside (did not fit).
  void placeText(P a, P b, P measured, double value, int index) {
    const double L = length(b - a);
    // Row 0 of a running dimension has a equal to b, where no direction can be computed; +x stands
    // in for it.
    P d = L > 0.0 ? unit(b - a) : P{1.0, 0.0};
    double c = d.x, s = d.y;
    bool rev = false;
    if (running && c < -0.99) {
      rev = true;
      c = -c;
      s = -s;
    }
    const double h = g.h;
    std::string text;
    if (g.format.textFlag != 0 || g.prefixLength > 0 || g.suffixLength > 0 ||
        g.kind == dk::kValueOnly) {
      text = g.format.textFlag != 0 ? g.valueText(value, 0, false, g.format.separator, 0, 0) : "";
      if (g.format.textFlag == 0)
        text = g.prefix.substr(0, static_cast<std::size_t>(g.prefixLength)) +
               g.suffix.substr(0, static_cast<std::size_t>(g.suffixLength));
      // A negative text height asks for the diameter mark. Limits take two lines, so the second
      // value needs a mark of its own after the line break.
      if (g.h0 < 0.0) {
        text = "%%c" + text;
        const std::size_t brk = text.find(yv::dimension_text::kLineBreak);
        if (brk != std::string::npos) text.insert(brk + 1, "%%c");
      }
    }
    if (text.empty()) return;
    // The orientation code is read relative to the direction passed in: the segment's own for an
    // aligned text or a code from kOutside up to the angle codes, otherwise +x.
    double tc = 1.0, ts = 0.0;
    if (g.word13 == kAligned || (g.word13 >= kOutside && g.word13 < kAngleBase)) {
      tc = c;
      ts = s;
    }
    Text_Direction_From_Code(g.word13 == 0 ? kAngleBase : g.word13, tc, ts);
    if (running) {
      tc = -s;
      ts = c;
    }
    // Turns text that would read upside down. The small margin keeps rounding noise from flipping
    // a vertical text.
    if (tc < -0.001) {
      tc = -tc;
      ts = -ts;
    }
    // The dot product is the cosine between text and line, so a text turned by more than about 57
    // degrees is laid out as standing across the line.
    const double dotv = tc * c + ts * s;
    const bool across = std::fabs(dotv) < 0.55 && g.kind != dk::kValueOnly;
    const double D = (measured.x - a.x) * (-s) + (measured.y - a.y) * c;
    const double side = rev ? -D : D;
    const bool limits = g.toleranceMode == yv::dimension_text::kLimits;
    int justification = across ? 0 : 2;
    if (running) justification = side > 0 ? 0 : 1;
    double W = 0, H = 0;
    g.measure(text, tc, ts, justification, W, H);
    // A text may be up to a fifth longer than its segment. After one that did not fit, the next is
    // taken as fitting, so two neighbours are never both moved out: with L 10 and W 13 throughout,
    // the texts alternate outside, inside, outside.
    const bool fits = g.kind != dk::kExternal && (1.2 * L >= W || !previousFitted);
    previousFitted = fits;
    const bool broken = g.breakLine && fits;
    P anchor;
    // A stored text point overrides the computed position but not the fit decision above, which
    // still controls the break in the line.
    if (index >= 0 && index < static_cast<int>(storedTexts.size()) && storedTexts[index] >= 1) {
      anchor = g.point(storedTexts[static_cast<std::size_t>(index)]);
    } else if (g.kind == dk::kValueOnly) {
      anchor = g.point(g.rec.w[dim::kFirstPoint]);
    } else {
      double w = broken ? (limits ? -0.25 * h : -0.5 * h) : (limits ? 0.25 * h : H - 0.5 * h);
      // A text that does not fit moves away from the line, to a side chosen by where the measured
      // point lies. For h 3 and H 3 the plain offset is 1.5; it becomes 6 on one side and -7.5 on
      // the other.
      if (!fits && !across) w = side > 0.0 ? w + 1.5 * h : w - 3.0 * h;
      // Mirrors the offset to the opposite side. In the plain case this swaps the two values above
      // exactly: 6 becomes -7.5 and -7.5 becomes 6.
      if (g.format.textSide != 0 && !fits) w = g.inLine && !limits ? 0.5 * h - w : -w - 0.5 * h;
      if (g.inLine && !across && g.kind != dk::kExternal && !limits) w -= 0.5 * h;
      if (broken && !across && !running && g.kind != dk::kExternal && !limits) w += (H - h) / 2;
      double along = L / 2.0;
      // Places the text past b: with L 10, h 2 and W 8 the anchor lies 18 from a, which is 4
      // beyond b plus half the width.
      if (g.kind == dk::kExternal) {
        justification = 2;
        along = L + 2.0 * h + W / 2.0;
      }
      if (across) {
        along = L / 2.0;
        w = broken ? -W / 2.0 : w + 0.5 * h;
        justification = broken ? 0 : 0;
      }
      if (running) {
        along = L + 0.5 * h;
        w = side > 0 ? 0.5 * h : -0.5 * h;
      }
      if (across && !running) w = broken ? -W / 2.0 : 0.5 * h;
      Text_Anchor_Offset(a.x, a.y, c, s, along, w, anchor.x, anchor.y);
    }
    if (g.storeMode == 1) newTexts.push_back(g.storePoint(anchor));
    if (!broken) g.box.set = false;
    g.text(text, anchor, tc, ts, justification);
    // segmentLine is passed breakLine without the fit result. The cleared box is what keeps the
    // line whole when the text went outside.
    if (!broken) g.box.set = false;
  }

  void run() {
    Dimension_Record& r = g.rec;
    std::vector<int> list(kDimensionListRoom);
    int total = 0;
    Get_Dimension_Points(g.n, total, list.data(), 1);
    Load_Dimension(g.n);
    // The sign tells what the chain holds: a negative count means text points follow the measured
    // ones. With -3 and 5 points in all, entries 0 to 2 are measured and 3 to 4 are text points.
    const int stated = r.w[dim::kFurtherCount];
    int count = std::min(std::abs(stated), total);
    if (count > kMaxPoints) {
      Prompt_Message(kTooManyPointsMessage);
      count = kMaxPoints;
    }
    if (stated < 0) {
      for (int i = std::abs(stated); i < total; ++i)
        storedTexts.push_back(list[static_cast<std::size_t>(i)]);
    }
    std::vector<Row> rows;
    P normal;
    double c0 = 0;
    if (!orderedRows(g, list, count, true, rows, normal, c0)) {
      g.degenerate = true;
      return;
    }
    const int kept = static_cast<int>(rows.size());
    // Stacked lines of a multiple dimension: from the line through the
    // position point to the one through the second point.
    double stackStep = 0.0;
    // The signed distance to the second point is shared among the steps between lines. Four points
    // give three lines, so a distance of 20 makes a step of 10 and puts them at 0, 10 and 20. Two
    // points have just one line and need no step.
    if (g.kind == dk::kMultiple && r.w[dim::kSecondPoint] >= 1 && kept > 2) {
      const P S = g.point(r.w[dim::kSecondPoint]);
      stackStep = (dot(normal, S) + c0) / std::max(kept - 2, 1);
    }
    const double o = std::fabs(g.h0) * 0.8 * g.base * (g.format.sideFlag != 0 ? -1.0 : 1.0);
    const double tol1 = g.tolerance[0];
    // In shifted mode the second tolerance is no tolerance but the row where the shift begins.
    // Outside running dimensions row 0 ends no segment, so the least is 1.
    const int shiftedAt =
        std::max(static_cast<int>(std::lround(g.tolerance[1])), g.kind == dk::kRunning ? 0 : 1);
    const bool blocks = chainBlocks(g);
    for (int i = 0; i < kept; ++i) {
      const Row& row = rows[static_cast<std::size_t>(i)];
      const bool first = i == 1, last = i == kept - 1;
      // The first block also takes the first extension line.
      if (blocks && i != 1) yv::exportDimensionBlockBegin();
      P a, b;
      if (g.kind == dk::kMultiple) {
        const P shift = ((i >= 1 ? i - 1 : 0) * stackStep) * normal;
        a = rows[0].foot + shift;
        b = row.foot + shift;
      } else if (g.kind == dk::kRunning) {
        a = rows[0].foot;
        b = row.foot;
      } else {
        a = i > 0 ? rows[static_cast<std::size_t>(i - 1)].foot : row.foot;
        b = row.foot;
      }
      double value = length(b - a) * g.scale / 1.0;
      if (g.toleranceMode == yv::dimension_text::kShifted) {
        // With tolerances 5 and 2, a running dimension adds 5 to row 2 and all rows after it,
        // while the other kinds add it to row 2 alone.
        const bool add = g.kind == dk::kRunning ? i >= shiftedAt : i == shiftedAt;
        if (add) value += tol1;
      }
      const int savedMode = g.toleranceMode;
      // The shift is already in value, and Format_Dimension_Value adds the upper tolerance itself
      // in this mode. The mode is cleared for the text and put back for the next row.
      if (g.toleranceMode == yv::dimension_text::kShifted) g.toleranceMode = 0;
      if (i > 0 || running) placeText(a, b, row.p, i > 0 ? value : 0.0, running ? i : i - 1);
      g.toleranceMode = savedMode;
      if (i > 0) segmentLine(a, b, first, last, g.breakLine);
      if (g.kind >= dk::kMultiple) {
        P f = row.foot;
        if (g.kind == dk::kMultiple) {
          // Row 0 is shared by all stacked lines, so its extension line must reach the last one;
          // any other row reaches its own. With four points and a step of 10 the shifts are 20, 0,
          // 10 and 20.
          const int line = i == 0 ? kept - 2 : i - 1;
          f = row.foot + (line * stackStep) * normal;
        }
        g.extensionLine(f, row.p, o);
      }
      if (blocks && i >= 1) yv::exportDimensionBlockEnd();
    }
    // Text points are stored only while the count is positive, that is, while the chain has none
    // yet.
    if (g.storeMode == 1 && stated > 0 && !newTexts.empty()) {
      int node = 0;
      Load_Dimension(g.n);
      const std::vector<int> chain = newTexts;
      Get_Dimension_Points(g.n, total, list.data(), 1);
      node = Chains.dimensionOffset + g.n;
      int word = 0, next = 0;
      Get_Chain_Node(node, word, next);
      // Walks from the dimension's head node to the last node of its chain, so that the text
      // points land behind the measured ones.
      while (next != 0) {
        node = next;
        Get_Chain_Node(node, word, next);
      }
      Append_Dimension_Points(chain.data(), g.n, static_cast<int>(chain.size()), node);
      // The negated count marks the appended points as text points. Left positive, it would make
      // run ignore them and append another set at the next store.
      r.w[dim::kFurtherCount] = -stated;
      g.changed = true;
    }
  }
};

}  // namespace

void Generate_Linear(Generation& g) {
  Linear linear{g, runningVariant(g), true, 0, {}, {}};
  linear.run();
}

}  // namespace yv::dimension_draw

// Runs the same orderedRows as the drawing, without messages, so the order agrees with what run
// draws. Only the fields of Generation that the ordering needs are filled in.
std::vector<int> Dimension_Ordered_Points(int n) {
  using namespace yv::dimension_draw;
  Load_Dimension(n);
  Generation g;
  g.n = n;
  g.rec = Current.dimension.rec;
  int kind = 0, formatWord = 0;
  Split_Halves(g.rec.w[dim::kKind], kind, formatWord);
  g.kind = kind;
  if (g.rec.w[dim::kFirstPoint] < 1) return {};
  std::vector<int> list(yv::kDimensionListRoom);
  int total = 0;
  Get_Dimension_Points(n, total, list.data(), 1);
  Load_Dimension(n);
  const int count = std::min({std::abs(g.rec.w[dim::kFurtherCount]), total, kMaxPoints});
  // The points are ordered in the dimension's own plane, as it is drawn.
  int& pair = yv::transformPairOn(yv::transform::kDimensionPair);
  // Setting the dimension's plane changes this transformation pair. It is put back right after the
  // ordering, and there is no return in between, so the caller's pair survives an unusable
  // dimension too.
  const int keptPair = pair;
  double angles[3], origin[3];
  // A double takes two words of the record, hence the step of 2.
  for (int i = 0; i < 3; ++i) angles[i] = g.rec.dbl(dim::kAngles + 2 * i);
  Get_Point_Xyz(g.rec.w[dim::kFirstPoint], origin[0], origin[1], origin[2]);
  Dimension_Plane_Transform(1, angles, origin[0], origin[1], origin[2]);
  std::vector<Row> rows;
  P normal;
  double c0 = 0;
  const bool usable = orderedRows(g, list, count, false, rows, normal, c0);
  pair = keptPair;
  std::vector<int> numbers;
  if (usable)
    for (const Row& row : rows) numbers.push_back(row.number);
  return numbers;
}
