#include "display/curve_splines.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "base/engine_reset.h"
#include "console/prompt_line.h"
#include "display/curve_draw_state.h"
#include "display/curve_output.h"
#include "exchange/dxf_export.h"

using namespace yv;
using namespace yv::curve_splines;

YV_ENGINE_RECORD(B_Spline_Basis_Table_Record, B_Spline_Basis_Table);

namespace {

constexpr int kDeCasteljauFrom = 60;  // degrees where the Bernstein weights lose precision

Curve_Draw_State_Record& st() { return Curve_Draw_State; }

bool dxfPolylines() { return Dxf_Output_State.running != 0 && st().dxfPolylines != 0; }

// A point's x and y in the lanes of a pair of doubles: the weighted sums
// below do each coordinate's arithmetic alone in its lane (element-wise
// IEEE operations), so a point is what its coordinates summed one by one
// give.
using Pair = double __attribute__((vector_size(16)));

// The point rows of the curve (markers left out) as control points, with
// the row each came from.
struct Control_Points {
  std::vector<double> x, y;
  std::vector<int> rows;
  std::vector<Pair> xy;  // (x, y) of each, as pairs() last made them
  int size() const { return static_cast<int>(x.size()); }
  // The control points as pairs, once the end handles have moved.
  const Pair* pairs() {
    xy.resize(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) xy[i] = Pair{x[i], y[i]};
    return xy.data();
  }
};

// The control points of the curve being evaluated; one set kept for every
// curve, so that drawing many curves allocates nothing.
Control_Points& controlPoints(int count) {
  static Control_Points c;
  const std::size_t rows = static_cast<std::size_t>(std::max(count, 0));
  c.x.resize(rows);
  c.y.resize(rows);
  c.rows.resize(rows);
  std::size_t n = 0;
  for (int r = 1; r <= count; ++r) {
    const double* p = Curve_Point_Coords.row(r);
    if (curve_rows::isMarker(p[0])) continue;
    c.x[n] = p[0];
    c.y[n] = p[1];
    c.rows[n] = r;
    ++n;
  }
  c.x.resize(n);
  c.y.resize(n);
  c.rows.resize(n);
  return c;
}

double polygonLength(const Control_Points& c) {
  double length = 0.0;
  for (int i = 1; i < c.size(); ++i) length += std::hypot(c.x[i] - c.x[i - 1], c.y[i] - c.y[i - 1]);
  return length;
}

// The handle at index h moves to its neighbour p, which moves on by half
// their distance.
void moveHandle(Control_Points& c, int h, int p) {
  const double dx = c.x[p] - c.x[h], dy = c.y[p] - c.y[h];
  const double d = std::hypot(dx, dy);
  c.x[h] = c.x[p];
  c.y[h] = c.y[p];
  if (d > 0.0) {
    c.x[p] += dx / 2.0;
    c.y[p] += dy / 2.0;
  }
}

// The end handles moved in the control points only: the rows stay as the
// expansion made them, so that every viewport starts from the same rows.
void moveHandles(Control_Points& c) {
  const int n = c.size();
  if (n < 2) return;
  moveHandle(c, 0, 1);
  moveHandle(c, n - 1, n - 2);
}

// De Casteljau's construction, for the high degrees whose binomials would
// lose their precision.
void deCasteljauPoint(const Control_Points& c, double t, double& x, double& y) {
  const int n = c.size() - 1;
  static std::vector<double> bx, by;
  bx.assign(c.x.begin(), c.x.end());
  by.assign(c.y.begin(), c.y.end());
  for (int r = 1; r <= n; ++r)
    for (int i = 0; i <= n - r; ++i) {
      bx[i] = (1.0 - t) * bx[i] + t * bx[i + 1];
      by[i] = (1.0 - t) * by[i] + t * by[i + 1];
    }
  x = bx[0];
  y = by[0];
}

// The points at kLanes parameters together: for each, the Bernstein
// weights from running powers of t and 1 - t (no pow calls), summed in the
// order of the control points. Each lane does exactly the arithmetic of a
// point evaluated alone (element-wise IEEE operations on pairs of doubles),
// so the points do not depend on their company; the pairs only let the
// processor work on several at once.
constexpr int kLanes = 4;
void bezierPoints(const Control_Points& c, const std::vector<double>& binomial,
                  std::vector<Pair>& powers, const double (&t)[kLanes], double (&x)[kLanes],
                  double (&y)[kLanes]) {
  const int n = c.size() - 1;
  // powers[2i], powers[2i + 1] = (1 - t)^(n - i) of lanes 0, 1 and 2, 3;
  // the weights build up with t^i.
  Pair* p = powers.data();
  const Pair t0 = {t[0], t[1]}, t1 = {t[2], t[3]};
  const Pair one = {1.0, 1.0};
  const Pair s0 = one - t0, s1 = one - t1;
  p[2 * n] = one;
  p[2 * n + 1] = one;
  for (int i = n - 1; i >= 0; --i) {
    p[2 * i] = p[2 * i + 2] * s0;
    p[2 * i + 1] = p[2 * i + 3] * s1;
  }
  Pair ax0 = {0.0, 0.0}, ay0 = ax0, ax1 = ax0, ay1 = ax0, ti0 = one, ti1 = one;
  const double* cxs = c.x.data();
  const double* cys = c.y.data();
  const double* bs = binomial.data();
  for (int i = 0; i <= n; ++i) {
    const Pair b = {bs[i], bs[i]}, cx = {cxs[i], cxs[i]}, cy = {cys[i], cys[i]};
    const Pair w0 = b * ti0 * p[2 * i], w1 = b * ti1 * p[2 * i + 1];
    ax0 += w0 * cx;
    ay0 += w0 * cy;
    ax1 += w1 * cx;
    ay1 += w1 * cy;
    ti0 *= t0;
    ti1 *= t1;
  }
  x[0] = ax0[0];
  x[1] = ax0[1];
  x[2] = ax1[0];
  x[3] = ax1[1];
  y[0] = ay0[0];
  y[1] = ay0[1];
  y[2] = ay1[0];
  y[3] = ay1[1];
}

// The weights of a curve's points: point j is the sum, in the order of the
// control points from first[j] on, of its `per` weights times their
// control points (every point of a table has as many). They depend on the
// kind of evaluation and its chord count alone (the key), so that the
// curves alike reuse them from a few tables kept.
struct Point_Weights {
  long long key = -1;
  int per = 0;
  // Point j: w[j * per] .. w[j * per + per - 1], each weight in both lanes
  // of its pair, so that it multiplies a control point's x and y at once.
  std::vector<Pair> w;
  std::vector<int> first;

  void start(long long k, int perPoint) {
    key = k;
    per = perPoint;
    w.clear();
    first.clear();
  }
  void add(double weight) { w.push_back(Pair{weight, weight}); }
  void endPoint(int firstPoint) { first.push_back(firstPoint); }
  const Pair* of(int j) const { return w.data() + static_cast<std::size_t>(j) * per; }
};

// The sum of count weights v times the control points from xy on, in
// their order, from zero.
inline Pair weightedSum(const Pair* v, const Pair* xy, int count) {
  Pair s = {0.0, 0.0};
  for (int i = 0; i < count; ++i) s += v[i] * xy[i];
  return s;
}

// The same with the count known to the compiler.
template <int K>
inline Pair weightedSumOf(const Pair* v, const Pair* xy) {
  Pair s = {0.0, 0.0};
  for (int i = 0; i < K; ++i) s += v[i] * xy[i];
  return s;
}

// Points j .. j + 3 of a table whose points all start at control point 0:
// each control point is loaded once for the four.
void fourPoints(const Point_Weights& t, int j, const Pair* xy, Pair (&s)[4]) {
  const int per = t.per;
  const Pair* v0 = t.of(j);
  const Pair* v1 = v0 + per;
  const Pair* v2 = v1 + per;
  const Pair* v3 = v2 + per;
  Pair s0 = {0.0, 0.0}, s1 = s0, s2 = s0, s3 = s0;
  for (int i = 0; i < per; ++i) {
    const Pair p = xy[i];
    s0 += v0[i] * p;
    s1 += v1[i] * p;
    s2 += v2[i] * p;
    s3 += v3[i] * p;
  }
  s[0] = s0;
  s[1] = s1;
  s[2] = s2;
  s[3] = s3;
}

// The count draws that fill(from, n, xyz) writes, n points from point from
// on (x, y, z in turn), handed to Curve_Draw_Run a chunk at a time with the
// status: what a Curve_Draw_To for each gives, as the points are the
// generator's own arithmetic and nothing it draws changes them.
template <class Fill>
void drawPoints(int count, int status, Fill fill) {
  constexpr int kChunk = 128;
  double xyz[3 * kChunk];
  for (int from = 0; from < count; from += kChunk) {
    const int n = std::min(kChunk, count - from);
    fill(from, n, xyz);
    Curve_Draw_Run(n, xyz, status);
  }
}

[[gnu::always_inline]] inline double* put(double* out, const Pair& p) {
  out[0] = p[0];
  out[1] = p[1];
  out[2] = 0.0;
  return out + 3;
}

// Bigger tables are not kept: their points are evaluated as they go.
constexpr std::size_t kMostKeptWeights = std::size_t{1} << 17;
// The weights kept in all tables together: beyond it a table is made for
// the one curve in the caller's scratch table.
constexpr std::size_t kMostWeightsKept = std::size_t{1} << 20;

// The table of key, made by fill when none kept has it. A drawing's curves
// of one kind ask for a key per chord count, and its Bezier curves and
// B-splines take turns: every key seen is kept (up to kMostWeightsKept
// weights), so that no table is made again while the drawing regenerates.
// Kept tables are never dropped, so a table handed out stays as it is while
// its curve is drawn, even when the drawing of a chord draws other curves.
template <class Fill>
const Point_Weights& pointWeights(long long key, int per, Fill fill, Point_Weights& scratch) {
  static std::unordered_map<long long, Point_Weights> tables;
  static std::size_t kept = 0;
  const auto found = tables.find(key);
  if (found != tables.end()) return found->second;
  scratch.start(key, per);
  fill(scratch);
  if (kept + scratch.w.size() > kMostWeightsKept) return scratch;
  kept += scratch.w.size();
  return tables.emplace(key, std::move(scratch)).first->second;
}

// The Bezier weights of the inner points 1 .. q - 1 of degree n, as
// bezierPoints forms them: kLanes parameters at a time, the weights built
// from running powers of t and 1 - t.
void bezierWeights(Point_Weights& table, const std::vector<double>& binomial, int n, int q) {
  std::vector<double> s(static_cast<std::size_t>(n + 1));
  for (int j = 1; j < q; ++j) {
    const double t = static_cast<double>(j) / q;
    const double u = 1.0 - t;
    s[n] = 1.0;
    for (int i = n - 1; i >= 0; --i) s[i] = s[i + 1] * u;
    double ti = 1.0;
    for (int i = 0; i <= n; ++i) {
      table.add(binomial[i] * ti * s[i]);
      ti *= t;
    }
    table.endPoint(0);
  }
}

// The basis of a B-spline of a small order evaluated the way B_Spline_Basis
// does it, value for value, with the curve's knots looked up once, the
// values of one evaluation kept in a small table of its own and the order
// known to the compiler; the point summed as B_Spline_Point sums it.
constexpr int kSmallOrder = 8;
class Small_Order_Basis {
 public:
  Small_Order_Basis(int n, int k) : n_(n), k_(k), end_(n - k + 2) {
    // Knot i at i + 1: a span's table starts one knot before knot 0.
    knots_.resize(static_cast<std::size_t>(n + k + 3));
    for (int i = 0; i <= n + k + 1; ++i) knots_[i + 1] = B_Spline_Knot(i, n, k);
  }

  // The weights of the point at u into the table.
  void weights(double u, Point_Weights& table) {
    switch (k_) {
      case 2: return weightsOf<2>(u, table);
      case 3: return weightsOf<3>(u, table);
      case 4: return weightsOf<4>(u, table);
      case 5: return weightsOf<5>(u, table);
      case 6: return weightsOf<6>(u, table);
      case 7: return weightsOf<7>(u, table);
      default: return weightsOf<kSmallOrder>(u, table);
    }
  }

 private:
  template <int K>
  void weightsOf(double u, Point_Weights& table) {
    int span = std::clamp(K - 1 + static_cast<int>(std::floor(u)), K - 1, n_);
    if (!(u >= 0.0) || u >= end_) span = n_;
    const int first = span - K + 1;
    // value(m, i) lies at v[m][i - span + K]: i from span - K (a zero) on.
    double v[K + 1][K + 2];
    if (std::fabs(u - end_) < kRangeEnd || u > end_) {
      for (int c = 1; c <= K; ++c) v[K][c] = 0.0;
      v[K][n_ - span + K] = 1.0;
    } else {
      for (int m = 1; m <= K; ++m) {
        v[m][K - m] = 0.0;
        v[m][K + 1] = 0.0;
      }
      const double* t = knots_.data() + (span - K + 1);  // t[c] is knot span - K + c
      v[1][K] = t[K] <= u && u < t[K + 1] ? 1.0 : 0.0;
      for (int m = 2; m <= K; ++m) {
        for (int c = K - m + 1; c <= K; ++c) {
          double value = 0.0;
          const double ti = t[c], tim1 = t[c + m - 1], ti1 = t[c + 1], tim = t[c + m];
          if (tim1 != ti) value += (u - ti) * v[m - 1][c] / (tim1 - ti);
          if (tim != ti1) value += (tim - u) * v[m - 1][c + 1] / (tim - ti1);
          v[m][c] = value;
        }
      }
    }
    for (int i = std::max(first, 0); i <= span; ++i) table.add(v[K][i - span + K]);
    table.endPoint(std::max(first, 0));
  }

  int n_, k_;
  double end_;
  std::vector<double> knots_;
};

void output(int j, double x, double y, int dxfWord) {
  if (j == 0)
    Curve_Move_To(1, x, y, 0.0);
  else
    Curve_Draw_To(x, y, 0.0, dxfWord);
}

// The binomials C(n, i) of degree n, made once for each degree (a degree's
// row is never dropped or changed, so a row handed out stays as it is).
const std::vector<double>& binomials(int n) {
  static std::vector<std::vector<double>> rows(kDeCasteljauFrom);
  std::vector<double>& b = rows[static_cast<std::size_t>(n)];
  if (b.empty()) {
    b.resize(static_cast<std::size_t>(n + 1));
    for (int i = 0; i <= n / 2; ++i) b[i] = b[n - i] = Bezier_Binomial(n, i);
  }
  return b;
}

// A B-spline of order K from its table: the move to point 0, then the
// draws of points 1 .. total, each summed over its K control points.
template <int K>
void drawSmallOrderOf(const Point_Weights& t, const Pair* xy, int total, int dxfWord) {
  const Pair start = weightedSumOf<K>(t.of(0), xy + t.first[0]);
  output(0, start[0], start[1], dxfWord);
  drawPoints(total, dxfWord, [&](int from, int count, double* out) {
    for (int j = from + 1; j <= from + count; ++j)
      out = put(out, weightedSumOf<K>(t.of(j), xy + t.first[j]));
  });
}

void drawSmallOrder(int k, const Point_Weights& t, const Pair* xy, int total, int dxfWord) {
  switch (k) {
    case 2: return drawSmallOrderOf<2>(t, xy, total, dxfWord);
    case 3: return drawSmallOrderOf<3>(t, xy, total, dxfWord);
    case 4: return drawSmallOrderOf<4>(t, xy, total, dxfWord);
    case 5: return drawSmallOrderOf<5>(t, xy, total, dxfWord);
    case 6: return drawSmallOrderOf<6>(t, xy, total, dxfWord);
    case 7: return drawSmallOrderOf<7>(t, xy, total, dxfWord);
    default: return drawSmallOrderOf<kSmallOrder>(t, xy, total, dxfWord);
  }
}

}  // namespace

double Bezier_Binomial(int n, int i) {
  if (i <= 0 || i >= n) return 1.0;
  double c = 1.0;
  for (int k = 1; k <= n - i; ++k) c = c * (i + k) / k;
  return c;
}

void Set_End_Handles(int count) {
  Control_Points& c = controlPoints(count);
  moveHandles(c);
  if (c.size() < 2) return;
  for (int i : {0, 1, c.size() - 2, c.size() - 1}) {
    double* p = Curve_Point_Coords.row(c.rows[static_cast<std::size_t>(i)]);
    p[0] = c.x[i];
    p[1] = c.y[i];
  }
}

void Draw_Bezier_Curve(int kind, int count) {
  Control_Points& c = controlPoints(count);
  if (c.size() < 2) return;
  const int n = c.size() - 1;
  const double polygon = polygonLength(c);
  if (kind == 3) moveHandles(c);
  const double step = st().step;
  int q = step > 0.0 ? static_cast<int>(std::min(polygon / step, double(kMostBezierSteps))) : 1;
  q = std::max(q, 1);
  int dxfWord = 0;
  if (dxfPolylines() && q < c.size()) {
    q = c.size();
    dxfWord = 1;
  }
  output(0, c.x.front(), c.y.front(), dxfWord);
  if (n < kDeCasteljauFrom &&
      static_cast<std::size_t>(q) * static_cast<std::size_t>(n + 1) <= kMostKeptWeights) {
    const std::vector<double>& binomial = binomials(n);
    const long long key = (static_cast<long long>(n) << 32) | static_cast<long long>(q);
    Point_Weights scratch;
    const Point_Weights& table = pointWeights(
        key, n + 1, [&](Point_Weights& t) { bezierWeights(t, binomial, n, q); }, scratch);
    // Draws 1 .. q - 1 are the table's points 0 .. q - 2, four at a time
    // where they can; draw q ends the curve exactly at its last point.
    const Pair* xy = c.pairs();
    drawPoints(q, dxfWord, [&](int from, int count, double* out) {
      int j = from + 1;
      const int last = from + count;
      for (; j + 3 <= last && j + 3 < q; j += 4) {
        Pair s[4];
        fourPoints(table, j - 1, xy, s);
        for (const Pair& p : s) out = put(out, p);
      }
      for (; j <= last; ++j)
        out = put(out, j < q ? weightedSum(table.of(j - 1), xy, n + 1) : xy[n]);
    });
    return;
  }
  Curve_Draw_Batch draws(dxfWord);
  if (n >= kDeCasteljauFrom) {
    for (int j = 1; j < q; ++j) {
      double x = 0.0, y = 0.0;
      deCasteljauPoint(c, static_cast<double>(j) / q, x, y);
      draws.add(x, y, 0.0);
    }
  } else {
    // The inner points kLanes at a time; a last group fills its spare
    // lanes with the parameter of its last point.
    const std::vector<double>& binomial = binomials(n);
    static std::vector<Pair> powers;  // kept from curve to curve: no allocation per curve
    powers.resize(static_cast<std::size_t>(2 * (n + 1)));
    for (int j = 1; j < q; j += kLanes) {
      double t[kLanes], x[kLanes], y[kLanes];
      for (int l = 0; l < kLanes; ++l) t[l] = static_cast<double>(std::min(j + l, q - 1)) / q;
      bezierPoints(c, binomial, powers, t, x, y);
      for (int l = 0; l < kLanes && j + l < q; ++l) draws.add(x[l], y[l], 0.0);
    }
  }
  draws.add(c.x.back(), c.y.back(), 0.0);
}

void B_Spline_Basis(double u, int n, int k) {
  B_Spline_Basis_Table_Record& t = B_Spline_Basis_Table;
  const double end = n - k + 2;
  // The knot span of u: only the functions span - m + 1 .. span of order m
  // are not zero there.
  int span = std::clamp(k - 1 + static_cast<int>(std::floor(u)), k - 1, n);
  if (!(u >= 0.0) || u >= end) span = n;
  t.first = span - k + 1;
  t.last = span;
  if (std::fabs(u - end) < kRangeEnd || u > end) {
    // The end of the range: the curve ends at its last point.
    for (int i = t.first; i <= t.last; ++i) t.at(k, i) = 0.0;
    t.at(k, n) = 1.0;
    return;
  }
  for (int m = 1; m <= k; ++m) {
    t.at(m, span - m) = 0.0;
    t.at(m, span + 1) = 0.0;
  }
  t.at(1, span) = B_Spline_Knot(span, n, k) <= u && u < B_Spline_Knot(span + 1, n, k) ? 1.0 : 0.0;
  for (int m = 2; m <= k; ++m) {
    for (int i = span - m + 1; i <= span; ++i) {
      double value = 0.0;
      const double ti = B_Spline_Knot(i, n, k), tim1 = B_Spline_Knot(i + m - 1, n, k);
      const double ti1 = B_Spline_Knot(i + 1, n, k), tim = B_Spline_Knot(i + m, n, k);
      if (tim1 != ti) value += (u - ti) * t.at(m - 1, i) / (tim1 - ti);
      if (tim != ti1) value += (tim - u) * t.at(m - 1, i + 1) / (tim - ti1);
      t.at(m, i) = value;
    }
  }
}

bool B_Spline_Point(double& x, double& y, double u, int n, int k, const double* px,
                    const double* py) {
  x = y = 0.0;
  if (k < 1 || n + 1 + k > kBasisValues) return false;
  B_Spline_Basis(u, n, k);
  const B_Spline_Basis_Table_Record& t = B_Spline_Basis_Table;
  for (int i = std::max(t.first, 0); i <= t.last; ++i) {
    const double w = B_Spline_Basis_Table.at(k, i);
    x += w * px[i];
    y += w * py[i];
  }
  return true;
}

void Draw_B_Spline_Curve(int endCode, int orderLess1, int count, int& status) {
  status = 0;
  Control_Points& c = controlPoints(count);
  if (c.size() < 2) return;
  const int n = c.size() - 1;
  // An order above the number of points is taken as that number: the
  // curve is then the Bezier curve of its points.
  const int k = std::clamp(orderLess1 + 1, 2, c.size());
  if (c.size() + k > kBasisValues) {
    Show_Message_Int(kTooManyPointsMessage, kBasisValues - k);
    status = 1;
    return;
  }
  double length = std::hypot(c.x.back() - c.x.front(), c.y.back() - c.y.front());
  if (dxfPolylines()) length = polygonLength(c);
  const int span = st().stepMode == curve_state::kFine ? kFineSpan : kCoarseSpan;
  if (endCode == kEndHandles) moveHandles(c);
  const double step = st().step;
  const int perPoint =
      step > 0.0 ? std::min(static_cast<int>(std::min(length / step, 1e6)) + 1, span) : 1;
  const int total = perPoint * c.size();
  const int dxfWord =
      Dxf_Output_State.running != 0 && length < total * 2.0 * st().tolerance ? 1 : 0;
  const double range = n - k + 2;
  if (k <= kSmallOrder) {
    const long long key = (static_cast<long long>(n) << 40) | (static_cast<long long>(k) << 32) |
                          static_cast<long long>(total);
    Point_Weights scratch;
    const Point_Weights& table = pointWeights(
        key, k,
        [&](Point_Weights& t) {
          Small_Order_Basis basis(n, k);
          for (int j = 0; j <= total; ++j) basis.weights(j * range / total, t);
        },
        scratch);
    drawSmallOrder(k, table, c.pairs(), total, dxfWord);
    return;
  }
  for (int j = 0; j <= total; ++j) {
    double x = 0.0, y = 0.0;
    B_Spline_Point(x, y, j * range / total, n, k, c.x.data(), c.y.data());
    output(j, x, y, dxfWord);
  }
}
