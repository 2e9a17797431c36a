// Whether ends of edges and chains meet: the same stored point, or two
// points nearer than the tolerance of the pass.
#include <array>
#include <limits>

#include "exchange/hatch_chains.h"
#include "exchange/hatch_loop_words.h"

using namespace yv::hatch_chain;
using yv::hatch_words::pointDistance;

namespace {

// The four pairings of a's ends with b's ends, in the order they are tried.
struct Pairing {
  Join how;
  bool aAtStart, bAtEnd;
};
constexpr std::array<Pairing, 4> kPairings{{{Join::EndToStart, false, false},
                                            {Join::EndToEnd, false, true},
                                            {Join::StartToEnd, true, true},
                                            {Join::StartToStart, true, false}}};

// The pairing of (aStart, aEnd) with (bStart, bEnd) that touches: one that
// shares a point number, else the nearest within tol; nullptr when none.
const Pairing* touching(int aStart, int aEnd, int bStart, int bEnd, double tol) {
  for (const Pairing& p : kPairings)
    if ((p.aAtStart ? aStart : aEnd) == (p.bAtEnd ? bEnd : bStart)) return &p;
  const Pairing* best = nullptr;
  double nearest = std::numeric_limits<double>::max();
  for (const Pairing& p : kPairings) {
    const double d = pointDistance(p.aAtStart ? aStart : aEnd, p.bAtEnd ? bEnd : bStart);
    if (d < nearest) nearest = d, best = &p;
  }
  return nearest < tol ? best : nullptr;
}

}  // namespace

bool rdwg_ends_touch(int p, int q, double tol) { return p == q || pointDistance(p, q) < tol; }

bool rdwg_edges_touch(const Rdwg_Hatch_Edge& a, const Rdwg_Hatch_Edge& b, double tol,
                      int& a_reversed, int& b_reversed) {
  const Pairing* p = touching(a.start, a.end, b.start, b.end, tol);
  if (p == nullptr) return false;
  a_reversed = p->aAtStart ? 1 : 0;
  b_reversed = p->bAtEnd ? 1 : 0;
  return true;
}

bool rdwg_chain_touches_edge(const Rdwg_Hatch_Row& row, const Rdwg_Chain& c,
                             const Rdwg_Hatch_Edge& e, double tol, int& reversed) {
  const int end = chainEnd(row, c);
  if (end == e.start || end == e.end) {
    reversed = end == e.start ? 0 : 1;
    return true;
  }
  const double toStart = pointDistance(end, e.start), toEnd = pointDistance(end, e.end);
  reversed = toEnd < toStart ? 1 : 0;
  return std::min(toStart, toEnd) < tol;
}

bool rdwg_chain_is_closed(const Rdwg_Hatch_Row& row, const Rdwg_Chain& c, double tol) {
  return !c.links.empty() && rdwg_ends_touch(chainStart(row, c), chainEnd(row, c), tol);
}

bool rdwg_chains_touch(const Rdwg_Hatch_Row& row, const Rdwg_Chain& a, const Rdwg_Chain& b,
                       double tol, Join& how) {
  const Pairing* p =
      touching(chainStart(row, a), chainEnd(row, a), chainStart(row, b), chainEnd(row, b), tol);
  if (p == nullptr) return false;
  how = p->how;
  return true;
}
