#include <algorithm>
#include <cmath>

#include "exchange/import_ltypes.h"

namespace {

constexpr double kDot = 0.001;
constexpr double kLeastTotal = 1e-10;
constexpr std::size_t kMostElements = 13;
constexpr std::size_t kHalvedBelow = 12;

}  // namespace

int rdwg_ltype_pattern(int n, const double* lengths, Dxf_Ltype_Pattern& pattern) {
  std::vector<double>& e = pattern.elements;
  e.clear();
  pattern.elementOf.assign(static_cast<std::size_t>(std::max(n, 0)), -1);
  pattern.total = 0;
  const bool dashFirst = n < 1 || lengths[0] >= 0;
  double pending = 0;
  bool expectDash = true;
  const auto push = [&](double v) {
    if (e.size() < kMostElements) e.push_back(v);
  };
  for (int i = 0; i < n && e.size() < kMostElements; ++i) {
    const double v = lengths[i];
    if (expectDash) {
      if (v >= 0) {
        push(v == 0 ? kDot : v - pending);
        pending = v == 0 ? kDot : 0;
        expectDash = false;
      } else {
        push(0);
        push(pending - v);
        pending = 0;
      }
    } else {
      if (v >= 0) {
        push(0);
        push(v == 0 ? kDot : v - pending);
        pending = v == 0 ? kDot : 0;
      } else {
        push(pending - v);
        pending = 0;
        expectDash = true;
      }
    }
    pattern.elementOf[static_cast<std::size_t>(i)] = static_cast<int>(e.size()) - 1;
  }
  // The pattern is centred on its first dash: half of it goes to the end.
  if (e.size() < kHalvedBelow && !e.empty()) {
    const std::size_t halved = dashFirst ? 0 : 1;
    if (halved < e.size()) {
      const bool needsZero = dashFirst ? e.size() % 2 == 1 : e.size() % 2 == 0;
      e[halved] /= 2;
      if (needsZero) e.push_back(0);
      e.push_back(e[halved]);
    }
  }
  double total = 0;
  for (double v : e) total += v;
  // A length that is no number, or lengths adding up beyond any number,
  // leave no pattern to take fractions of.
  if (!std::isfinite(total) || total < kLeastTotal) return -1;
  for (double& v : e) v /= total;
  pattern.total = total;
  return static_cast<int>(e.size());
}
