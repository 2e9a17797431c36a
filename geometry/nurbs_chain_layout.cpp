/*
 * Walks a B-spline surface or curve record word by word, checking the counts before they decide
 * how many words follow. The words come from a function of the caller, which nurbsChainSource
 * supplies for chains, and each word read is copied to the output with its point mark. A refused
 * record leaves the words read so far in the output. After a sound chain read the caller's node
 * stands just past the last word, where endNurbsChain can put the closing 0.
 */
#include "geometry/nurbs_chain_layout.h"

#include <cstdio>

#include "database/chains.h"
#include "geometry/kernel_messages.h"
#include "geometry/nurbs_records.h"

namespace yv {
namespace {

using namespace nurbs;

// take grows both vectors together, so a word and its point mark share an index. skip stores its
// words too and only leaves their values unchecked.
struct Reader {
  const std::function<bool(int&)>& next;
  Nurbs_Chain_Words& out;
  bool take(int& word, bool isPoint) {
    if (!next(word)) return false;
    out.words.push_back(word);
    out.point.push_back(isPoint);
    return true;
  }
  bool skip(long count, bool isPoint) {
    int word = 0;
    for (long i = 0; i < count; ++i)
      if (!take(word, isPoint)) return false;
    return true;
  }
};

std::string text(const char* format, long a, long b = 0) {
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, format, a, b);
  return buffer;
}

std::string checkOrder(const char* name, int order) {
  if (order >= kMinOrder && order <= kMaxOrder) return {};
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "order %s%d outside 2 to 100", name, order);
  return buffer;
}

// A closed direction evaluates n + order - 1 basis functions; a stored knot
// vector holds only n + order knots, so the two cannot go together.
bool closedNonuniform(int bits) { return (bits & kClosedU) && (bits & kNonuniformU); }

// The leading word is the number of pairs plus one: 1 means no weights, 3 is followed by two pairs
// of control index and weight. Indexes count from 1, and a repeated index is accepted.
std::string checkWeights(Reader& r, long controls) {
  int m = 0;
  if (!r.take(m, false)) return "the record ends early";
  if (m < 1 || m - 1 > controls) return text("%ld weighted controls of %ld", m - 1L, controls);
  for (int i = 1; i < m; ++i) {
    int index = 0, weight = 0;
    if (!r.take(index, false) || !r.take(weight, false)) return "the record ends early";
    if (index < 1 || index > controls) return text("weight of control %ld of %ld", index, controls);
  }
  return {};
}

}  // namespace

std::string readNurbsSurfaceWords(const std::function<bool(int&)>& next, Nurbs_Chain_Words& out) {
  out = Nurbs_Chain_Words{};
  Reader r{next, out};
  int n_u = 0, n_w = 0, order_u = 0, order_w = 0, flags = 0;
  if (!r.take(n_u, false) || !r.take(n_w, false) || !r.take(order_u, false) ||
      !r.take(order_w, false) || !r.take(flags, false))
    return "the record ends early";
  // The net is bounded before its points are read, since its size sets the length of that loop.
  if (n_u < 1 || n_w < 1 || static_cast<long>(n_u) * n_w > kMaxNurbsControls)
    return text("control net %ld x %ld", n_u, n_w);
  if (auto e = checkOrder("u ", order_u); !e.empty()) return e;
  if (auto e = checkOrder("w ", order_w); !e.empty()) return e;
  if (closedNonuniform(flags & 0xF) || closedNonuniform(nurbsWBits(flags)))
    return "closed direction with its own knot vector";
  const long controls = static_cast<long>(n_u) * n_w;
  if (!r.skip(controls, true)) return "the record ends early";
  if (auto e = checkWeights(r, controls); !e.empty()) return e;
  // A 4 x 3 net of order 4 in u, without weights but with u knots, has 5 header words, 12 points,
  // the weight count 1 and 4 + 4 = 8 knots: 26 words.
  if ((flags & kNonuniformU) && !r.skip(n_u + order_u, false)) return "the record ends early";
  if ((flags & kNonuniformW) && !r.skip(n_w + order_w, false)) return "the record ends early";
  if ((flags & kLineValueBits) && !r.skip(6, false)) return "the record ends early";
  if ((flags & kOwnDensities) && !r.skip(4, false)) return "the record ends early";
  return {};
}

std::string readNurbsCurveWords(const std::function<bool(int&)>& next, Nurbs_Chain_Words& out) {
  out = Nurbs_Chain_Words{};
  Reader r{next, out};
  int n = 0, order = 0, flags = 0;
  if (!r.take(n, false) || !r.take(order, false) || !r.take(flags, false))
    return "the record ends early";
  if (n < 1 || n > kMaxNurbsControls) return text("%ld control points", n);
  if (auto e = checkOrder("", order); !e.empty()) return e;
  if (closedNonuniform(flags & 0xF)) return "closed curve with its own knot vector";
  for (int i = 0; i < n; ++i) {
    int point = 0, weight = 0;
    // Unlike a surface, a curve keeps a weight word beside each point.
    if (!r.take(point, true) || !r.take(weight, false)) return "the record ends early";
  }
  if ((flags & kNonuniformU) && !r.skip(n + order, false)) return "the record ends early";
  if ((flags & kCurveOwnDensity) && !r.skip(1, false)) return "the record ends early";
  return {};
}

std::function<bool(int&)> nurbsChainSource(int& node) {
  // The caller's node is captured by reference, so it must outlive the returned function.
  return [&node](int& word) {
    if (node < 1) return false;
    int next = 0;
    Get_Chain_Node(node, word, next);
    node = next;
    return true;
  };
}

void endNurbsChain(int node) {
  int old = 0, next = 0;
  // Read first for the link, which is written back along with the 0.
  Get_Chain_Node(node, old, next);
  Put_Chain_Node(node, 0, next);
}

void reportRefusedNurbs(int kind, int plane, const std::string& reason) {
  char buffer[200];
  std::snprintf(buffer, sizeof buffer, "Rational B-spline %s %d refused: %s",
                kind == kCurveKind ? "curve" : "surface", plane, reason.c_str());
  showKernelText(buffer);
}

}  // namespace yv
