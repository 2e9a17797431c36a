// Integer greatest common divisor, quadratic roots and a safeguarded Newton
// root finder.
#include <cmath>
#include <utility>

#include "geometry/vector_library.h"

int Int_Gcd(int a, int b) {
  if (a < 0 || b < 0) return 1;
  if (a == 0) return b;
  if (b == 0) return a;
  // Stein: take out the common factors of two, then halve and subtract.
  int shift = 0;
  while (((a | b) & 1) == 0) {
    a >>= 1;
    b >>= 1;
    ++shift;
  }
  while ((a & 1) == 0) a >>= 1;
  while (b != 0) {
    while ((b & 1) == 0) b >>= 1;
    if (a > b) std::swap(a, b);
    b -= a;
  }
  return a << shift;
}

int Quadratic_Roots(double a, double b, double c, double* roots) {
  roots[0] = 0.0;
  roots[1] = 0.0;
  const double discriminant = b * b - 4.0 * a * c;
  if (discriminant < 0.0) return 0;
  const double sign = b >= 0.0 ? 1.0 : -1.0;
  const double q = -(b + sign * std::sqrt(discriminant)) / 2.0;
  int count = 0;
  if (a != 0.0) roots[count++] = q / a;
  if (q != 0.0) roots[count++] = c / q;
  return count;
}

namespace {
// Enough for any root the callers look for; a function that never reaches
// the tolerance must not hang the program.
constexpr int kMaxRootSteps = 200;
}  // namespace

double Find_Root(double lo, double hi, double tolerance, const std::function<double(double)>& f,
                 const std::function<double(double)>& derivative) {
  double x = lo;
  double fx = f(x);
  for (int step = 0; step < kMaxRootSteps && std::fabs(fx) > tolerance; ++step) {
    const double slope = derivative(x);
    double next = slope != 0.0 ? x - fx / slope : x - 1.0;
    if (!(next >= lo && next <= hi)) {
      const double flo = f(lo);
      const double fhi = f(hi);
      next = fhi == flo ? (lo + hi) / 2.0 : hi - fhi * (hi - lo) / (fhi - flo);
    }
    x = next;
    fx = f(x);
    if (f(lo) * fx > 0.0) {
      lo = x;
    } else {
      hi = x;
    }
  }
  return x;
}
