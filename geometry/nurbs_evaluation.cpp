/*
 * Turns control nets into points by one path: choose a knot vector, derive the parameter range
 * from the same flags, compute basis values, weight them and sum the controls. Surfaces fill a
 * grid the caller has allocated, taking their basis rows from a module-wide cache. Curves are
 * computed point by point with a scratch row and handed to the pen routines. Closed directions
 * have no extra controls: they count past n and wrap the index with a modulo, so each sum runs
 * over the effective count.
 */
#include "geometry/nurbs_evaluation.h"

#include <cmath>

#include "base/engine_reset.h"
#include "base/memory.h"
#include "geometry/kernel_constants.h"

YV_ENGINE_RECORD(Nurbs_Display_Settings, Nurbs_Display);

namespace {

using namespace yv::nurbs;

// A block passed in must hold n_eff + k doubles. With null the block comes from scMalloc and the
// caller frees it with the same two counts, because scFree is given the size.
double* knotBlock(int n_eff, int k, double* block) {
  if (block != nullptr) return block;
  return static_cast<double*>(scMalloc(static_cast<long>(n_eff + k) * sizeof(double)));
}

void freeKnots(double* block, int n_eff, int k) {
  if (block != nullptr) scFree(block, static_cast<long>(n_eff + k) * sizeof(double));
}

bool isZero(double v) { return v == 0.0; }

// The basis-table cache shared by every surface evaluation.
struct Basis_Cache {
  double* table_u = nullptr;
  double* table_w = nullptr;
  long capacity_u = 0, capacity_w = 0;  // doubles
  // From here to n_eff_w is the key of the cached rows. Generated knots, start and step all follow
  // from these values, so equal keys mean equal rows. Anything new that influences a generated
  // vector has to join the key.
  int flags = 0;
  int order_u = -1, order_w = -1;
  int steps_u = 0, steps_w = 0;
  int n_eff_u = 0, n_eff_w = 0;
  int computations = 0;
};
Basis_Cache cache;

// Frees with the recorded capacities, not the sizes last used, and resets the key along with the
// tables. The computation count is carried over, so it keeps rising across resets.
void emptyCache() {
  if (cache.table_u != nullptr) scFree(cache.table_u, cache.capacity_u * sizeof(double));
  if (cache.table_w != nullptr) scFree(cache.table_w, cache.capacity_w * sizeof(double));
  const int computations = cache.computations;
  cache = Basis_Cache{};
  cache.computations = computations;
}

// Grows a table to hold at least size doubles; false when memory fails.
bool growTable(double*& table, long& capacity, long size) {
  // A table only grows, so it may be longer than the current rows need. When growing fails, table
  // and capacity stay as they were and emptyCache can still free the old block with its right
  // size.
  if (size <= capacity) return true;
  void* grown = scRealloc(table, size * static_cast<long>(sizeof(double)));
  if (grown == nullptr) return false;
  table = static_cast<double*>(grown);
  capacity = size;
  return true;
}

void fillRows(double* table, int steps, int k, int n_eff, const double* knots, double start,
              double step) {
  const int row = n_eff + k;
  double t = start;
  for (int i = 0; i < steps; ++i) {
    double* N = table + static_cast<long>(i) * row;
    // Bspline_Basis writes n_eff + k - 1 values, one fewer than the row holds, so the last double
    // would otherwise keep old contents.
    for (int j = 0; j < row; ++j) N[j] = 0.0;
    Bspline_Basis(k, t, n_eff, knots, N);
    t += step;  // accumulated, as the stored pictures were made
  }
}

// The knot vector a surface direction is evaluated with: the stored one, or a
// generated one in a block the caller frees (generated = true).
double* surfaceKnots(int bits, const double* stored, int n_eff, int k, bool& generated) {
  generated = true;
  // The open bit wins over a stored vector. A nonuniform direction without stored knots falls
  // through to the uniform vector, and Surface_Parameter_Steps tests the same null pointer to give
  // it the range k - 1 to n_eff.
  if (bits & kOpenU) return Open_Knot_Vector(n_eff, k, nullptr);
  if ((bits & kNonuniformU) && stored != nullptr) {
    // The stored vector still belongs to the surface: the cast only fits the return type, and the
    // caller must neither write to it nor free it.
    generated = false;
    return const_cast<double*>(stored);
  }
  return Uniform_Knot_Vector(n_eff, k, nullptr);
}

}  // namespace

// A closed direction uses its first k - 1 controls again at the end. With n = 4 and k = 3 the
// count is 6, and indexes 4 and 5 wrap to controls 0 and 1.
int Nurbs_Effective_Count(int n, int k, bool closed) { return closed ? n + k - 1 : n; }

double* Open_Knot_Vector(int n_eff, int k, double* block) {
  double* knots = knotBlock(n_eff, k, block);
  if (knots == nullptr) return nullptr;
  knots[0] = 0.0;
  // Knots rise only from index k to n_eff. For n_eff = 4 and k = 3 the vector is 0 0 0 1 2 2 2,
  // whose last value is n_eff - k + 1 = 2.
  for (int i = 1; i < n_eff + k; ++i)
    knots[i] = knots[i - 1] + ((i >= k && i <= n_eff) ? 1.0 : 0.0);
  return knots;
}

double* Uniform_Knot_Vector(int n_eff, int k, double* block) {
  double* knots = knotBlock(n_eff, k, block);
  if (knots == nullptr) return nullptr;
  for (int i = 0; i < n_eff + k; ++i) knots[i] = i;
  return knots;
}

double* Default_Knot_Vector(int n_eff, int k, double* block) {
  return Open_Knot_Vector(n_eff, k, block);
}

// Starts with order 1, where a single interval holds t, and raises the order in place. Afterwards
// only the first n_eff entries are of order k; those behind them are leftovers of lower orders,
// which callers must not read.
void Bspline_Basis(int k, double t, int n_eff, const double* knots, double* N) {
  const int count = n_eff + k - 1;
  for (int i = 0; i < count; ++i) N[i] = (knots[i] <= t && t < knots[i + 1]) ? 1.0 : 0.0;
  for (int r = 2; r <= k; ++r) {
    // j has to rise, since N[j + 1] must still hold the lower order when N[j] is replaced. With
    // uniform knots, k = 2 and t = 1.25, only N[1] starts at 1; N[0] becomes 0.75 and N[1] becomes
    // 0.25.
    for (int j = 0; j <= n_eff + k - r - 1; ++j) {
      // Repeated knots make denominators zero, but a nonzero N[j] implies that its knot span has
      // length. Testing the basis value first therefore avoids dividing zero by zero.
      const double a = isZero(N[j]) ? 0.0 : (t - knots[j]) * N[j] / (knots[j + r - 1] - knots[j]);
      const double b =
          isZero(N[j + 1]) ? 0.0 : (knots[j + r] - t) * N[j + 1] / (knots[j + r] - knots[j + 1]);
      N[j] = a + b;
    }
  }
  // The half-open intervals give nothing at the last knot: the last basis
  // function is 1 there.
  if (n_eff >= 1 && std::fabs(t - knots[n_eff + k - 1]) < yv::kSingle1e4) N[n_eff - 1] = 1.0;
}

void Rational_Curve_Basis(const Nurbs_Control_Point* controls, int n, int k, double t, int n_eff,
                          const double* knots, double* R) {
  Bspline_Basis(k, t, n_eff, knots, R);
  double sum = 0.0;
  for (int i = 0; i < n_eff; ++i) {
    const double w = controls[i % n].weight;
    sum += (w == 1.0) ? R[i] : R[i] * w;
  }
  // Dividing by the weighted sum makes the values add up to 1: basis values 0.5 and 0.5 with
  // weights 1 and 3 give sum 2 and results 0.25 and 0.75. A zero sum gives zeros instead of a
  // division.
  for (int i = 0; i < n_eff; ++i)
    R[i] = (!isZero(sum) && !isZero(R[i])) ? R[i] * controls[i % n].weight / sum : 0.0;
}

double Surface_Weight_Sum(const Nurbs_Control_Point* controls, const double* Nu, const double* Nw,
                          int n_eff_u, int n_eff_w, int n_u, int n_w) {
  double sum = 0.0;
  for (int i = 0; i < n_eff_u; ++i) {
    if (isZero(Nu[i])) continue;
    for (int j = 0; j < n_eff_w; ++j) {
      if (isZero(Nw[j])) continue;
      // Controls are stored u major, so a step in u skips n_w entries. Both indexes wrap, which
      // serves open and closed directions alike.
      sum += controls[(i % n_u) * n_w + (j % n_w)].weight * Nu[i] * Nw[j];
    }
  }
  return sum;
}

void Surface_Parameter_Steps(const Nurbs_Surface& surface, const double* knots_u,
                             const double* knots_w, int steps_u, int steps_w, int n_eff_u,
                             int n_eff_w, double& start_u, double& step_u, double& start_w,
                             double& step_w) {
  auto direction = [](int bits, const double* stored, const double* knots, int k, int n_eff,
                      int steps, double& start, double& step) {
    const bool uniformRange = (bits & kPeriodicU) || ((bits & kNonuniformU) && stored == nullptr);
    // The uniform range covers only the spans where k basis functions overlap. For k = 3, n_eff =
    // 6 and 9 steps it starts at 2 with step 4 / 8 = 0.5 and ends at 6. Dividing by steps - 1 puts
    // a point on both ends and needs at least 2 steps.
    if (uniformRange && !(bits & kOpenU)) {
      start = k - 1;
      step = static_cast<double>(n_eff - k + 1) / (steps - 1);
    } else {
      start = 0.0;
      step = knots[n_eff + k - 1] / (steps - 1);
    }
  };
  direction(surface.flags & 0xF, surface.knots_u, knots_u, surface.order_u, n_eff_u, steps_u,
            start_u, step_u);
  // nurbsWBits lets the w direction go through the same tests on the U masks.
  direction(nurbsWBits(surface.flags), surface.knots_w, knots_w, surface.order_w, n_eff_w, steps_w,
            start_w, step_w);
}

int Surface_Basis_Tables(const Nurbs_Surface& surface, double start_u, double step_u,
                         const double* knots_u, double start_w, double step_w,
                         const double* knots_w, int steps_u, int steps_w, int n_eff_u, int n_eff_w,
                         const double*& table_u, const double*& table_w) {
  // Stored knots are not part of the key, so a surface with a nonuniform direction is computed
  // anew on each call. Its flags then enter the key and cannot match a surface without such a
  // direction.
  const bool nonuniform = (surface.flags & (kNonuniformU | kNonuniformW)) != 0;
  if (!nonuniform && cache.table_u != nullptr && cache.flags == surface.flags &&
      cache.order_u == surface.order_u && cache.order_w == surface.order_w &&
      cache.steps_u == steps_u && cache.steps_w == steps_w && cache.n_eff_u == n_eff_u &&
      cache.n_eff_w == n_eff_w) {
    // The caller gets pointers into the cache, not copies. They hold until the next call that
    // computes tables or empties the cache.
    table_u = cache.table_u;
    table_w = cache.table_w;
    return 1;
  }
  const long size_u = static_cast<long>(steps_u) * (n_eff_u + surface.order_u);
  const long size_w = static_cast<long>(steps_w) * (n_eff_w + surface.order_w);
  if (!growTable(cache.table_u, cache.capacity_u, size_u) ||
      !growTable(cache.table_w, cache.capacity_w, size_w)) {
    emptyCache();
    return 0;
  }
  fillRows(cache.table_u, steps_u, surface.order_u, n_eff_u, knots_u, start_u, step_u);
  fillRows(cache.table_w, steps_w, surface.order_w, n_eff_w, knots_w, start_w, step_w);
  ++cache.computations;
  cache.flags = surface.flags;
  cache.order_u = surface.order_u;
  cache.order_w = surface.order_w;
  cache.steps_u = steps_u;
  cache.steps_w = steps_w;
  cache.n_eff_u = n_eff_u;
  cache.n_eff_w = n_eff_w;
  table_u = cache.table_u;
  table_w = cache.table_w;
  return 1;
}

void Evaluate_Nurbs_Grid(Nurbs_Surface& surface, int steps_u, int steps_w) {
  // Fewer than 2 steps would divide by zero in the parameter step, and a control count of 0 would
  // break the modulo.
  if (steps_u < 2 || steps_w < 2 || surface.grid == nullptr || surface.n_u < 1 || surface.n_w < 1)
    return;
  const int k_u = surface.order_u, k_w = surface.order_w;
  const int n_eff_u = Nurbs_Effective_Count(surface.n_u, k_u, surface.flags & kClosedU);
  const int n_eff_w = Nurbs_Effective_Count(surface.n_w, k_w, surface.flags & kClosedW);
  bool generated_u = false, generated_w = false;
  double* knots_u = surfaceKnots(surface.flags & 0xF, surface.knots_u, n_eff_u, k_u, generated_u);
  double* knots_w =
      surfaceKnots(nurbsWBits(surface.flags), surface.knots_w, n_eff_w, k_w, generated_w);
  double start_u = 0, step_u = 0, start_w = 0, step_w = 0;
  const double* table_u = nullptr;
  const double* table_w = nullptr;
  if (knots_u != nullptr && knots_w != nullptr) {
    Surface_Parameter_Steps(surface, knots_u, knots_w, steps_u, steps_w, n_eff_u, n_eff_w, start_u,
                            step_u, start_w, step_w);
    if (Surface_Basis_Tables(surface, start_u, step_u, knots_u, start_w, step_w, knots_w, steps_u,
                             steps_w, n_eff_u, n_eff_w, table_u, table_w) == 1) {
      const Nurbs_Control_Point* c = surface.controls;
      for (int i = 0; i < steps_u; ++i) {
        // The stride n_eff + k must match the row length fillRows used.
        const double* Nu = table_u + static_cast<long>(i) * (n_eff_u + k_u);
        for (int j = 0; j < steps_w; ++j) {
          const double* Nw = table_w + static_cast<long>(j) * (n_eff_w + k_w);
          double* p = surface.grid + 3L * (static_cast<long>(i) * steps_w + j);
          const double d =
              Surface_Weight_Sum(c, Nu, Nw, n_eff_u, n_eff_w, surface.n_u, surface.n_w);
          // With no weight at this parameter the point falls on the first control, so the division
          // by d below is never by zero.
          if (isZero(d)) {
            p[0] = c[0].x;
            p[1] = c[0].y;
            p[2] = c[0].z;
            continue;
          }
          double x = 0.0, y = 0.0, z = 0.0;
          for (int a = 0; a < n_eff_u; ++a) {
            if (isZero(Nu[a])) continue;
            const int row = (a % surface.n_u) * surface.n_w;
            for (int b = 0; b < n_eff_w; ++b) {
              if (isZero(Nw[b])) continue;
              const Nurbs_Control_Point& q = c[row + b % surface.n_w];
              const double coefficient = q.weight * Nu[a] * Nw[b] / d;
              x += coefficient * q.x;
              y += coefficient * q.y;
              z += coefficient * q.z;
            }
          }
          p[0] = x;
          p[1] = y;
          p[2] = z;
        }
      }
    }
  }
  // Reached after failures too: freeKnots accepts null, and a stored vector is left alone because
  // its flag is false.
  if (generated_u) freeKnots(knots_u, n_eff_u, k_u);
  if (generated_w) freeKnots(knots_w, n_eff_w, k_w);
}

void Curve_Parameter_Range(int flags, const double* knots, int k, int n_eff, double& first,
                           double& last) {
  // The open bit wins here as it does in Walk_Nurbs_Curve, so range and knot vector agree. A
  // closed periodic curve of 4 controls and order 3 runs from 2 to 6, and both ends give the
  // midpoint of controls 0 and 1.
  if ((flags & kPeriodicU) && !(flags & kOpenU)) {
    first = k - 1;
    last = n_eff;
  } else {
    first = 0.0;
    last = knots[n_eff + k - 1];
  }
}

int Walk_Nurbs_Curve(const Nurbs_Curve& curve, int first, int last, Nurbs_Pen_Routine move,
                     Nurbs_Pen_Routine draw) {
  const int n = curve.n, k = curve.order;
  // A curve with nothing to draw returns 1 without calling the pen, since 0 is reserved for failed
  // memory.
  if (n < 1 || k < 1 || curve.controls == nullptr) return 1;
  const int n_eff = Nurbs_Effective_Count(n, k, curve.flags & kClosedU);
  int d = (curve.flags & kCurveOwnDensity) ? curve.density : Nurbs_Display.curve_density;
  if (d < 1) d = 1;
  double* knots = nullptr;
  bool generated = true;
  if (curve.flags & kOpenU) {
    knots = Open_Knot_Vector(n_eff, k, nullptr);
  } else if (curve.flags & kPeriodicU) {
    knots = Uniform_Knot_Vector(n_eff, k, nullptr);
  } else if (curve.knots != nullptr) {
    knots = curve.knots;
    generated = false;
  } else {
    knots = Default_Knot_Vector(n_eff, k, nullptr);
  }
  const long basisBytes = static_cast<long>(n_eff + k) * sizeof(double);
  double* R = static_cast<double*>(scMalloc(basisBytes));
  // Either block may be missing here, so each is released on its own, and stored knots are never
  // freed.
  if (knots == nullptr || R == nullptr) {
    if (generated) freeKnots(knots, n_eff, k);
    if (R != nullptr) scFree(R, basisBytes);
    return 0;
  }
  for (int i = 0; i < n_eff + k; ++i) R[i] = 0.0;
  double tFirst = 0.0, tLast = 0.0;
  Curve_Parameter_Range(curve.flags, knots, k, n_eff, tFirst, tLast);
  auto pointAt = [&](double t, double& x, double& y, double& z) {
    Rational_Curve_Basis(curve.controls, n, k, t, n_eff, knots, R);
    x = y = z = 0.0;
    for (int i = 0; i < n_eff; ++i) {
      if (isZero(R[i])) continue;
      const Nurbs_Control_Point& p = curve.controls[i % n];
      x += R[i] * p.x;
      y += R[i] * p.y;
      z += R[i] * p.z;
    }
  };
  // A curve of one control point has no span: only the move is made.
  const double step = n_eff > 1 ? (tLast - tFirst) / (static_cast<double>(n_eff - 1) * d) : 0.0;
  // Each control index stands for d steps, so a walk can begin part way along the curve.
  double t = tFirst + static_cast<double>(first) * d * step;
  double x, y, z;
  pointAt(t, x, y, z);
  move(x, y, z);
  if (n_eff > 1) {
    // The bound adds the wrapped controls of a closed curve. With n = 4, n_eff = 6, d = 10, first
    // 0 and last 3, it draws (6 + 3 - 4) * 10 = 50 segments and reaches tLast.
    for (int g = first * d; g < (n_eff + last - n) * d; ++g) {
      t += step;
      pointAt(t, x, y, z);
      draw(x, y, z);
    }
  }
  if (generated) freeKnots(knots, n_eff, k);
  scFree(R, basisBytes);
  return 1;
}

namespace yv {
int nurbsBasisComputations() { return cache.computations; }
void clearNurbsBasisCache() { emptyCache(); }
YV_ENGINE_RESET_HOOK(clearNurbsBasisCache);
}  // namespace yv
