// A solid fill's loop: its pieces (lone edges, or the edges of one ellipse
// arc or spline) turned so that each starts where the one before ends, then
// written as corners and arc triples.
#include <algorithm>
#include <cstdlib>

#include "exchange/hatch_loop_words.h"
#include "exchange/hatch_loops.h"

namespace {

using yv::hatch_words::pointDistance;

struct Piece {
  int first = 0, last = 0;  // edge indices
};

std::vector<Piece> piecesOf(const Rdwg_Hatch_Row& row) {
  std::vector<Piece> pieces;
  const auto& edges = row.edges;
  for (int i = 0; i < static_cast<int>(edges.size()); ++i) {
    const int group = edges[static_cast<std::size_t>(i)].group;
    if (group != 0 && !pieces.empty() && pieces.back().last == i - 1 &&
        edges[static_cast<std::size_t>(i - 1)].group == group) {
      pieces.back().last = i;
    } else {
      pieces.push_back({i, i});
    }
  }
  return pieces;
}

int startOf(const Rdwg_Hatch_Row& row, const Piece& p) {
  return row.edges[static_cast<std::size_t>(p.first)].start;
}
int endOf(const Rdwg_Hatch_Row& row, const Piece& p) {
  return row.edges[static_cast<std::size_t>(p.last)].end;
}

// Whether the first piece must be turned to lead into the second.
bool firstNeedsTurn(const Rdwg_Hatch_Row& row, const Piece& p, const Piece& q) {
  const int s = startOf(row, p), e = endOf(row, p);
  const int qs = startOf(row, q), qe = endOf(row, q);
  // Ending where the second piece ends, the second is turned instead.
  if (e == qs || e == qe) return false;
  if (s == qs || s == qe) return true;
  const double d = pointDistance(e, qs);
  return !(d <= pointDistance(s, qs) && d <= pointDistance(s, qe));
}

// Whether a further piece must be turned to start at the end before it.
bool nextNeedsTurn(const Rdwg_Hatch_Row& row, const Piece& p, int previousEnd) {
  const int s = startOf(row, p), e = endOf(row, p);
  if (s == previousEnd) return false;
  if (e == previousEnd) return true;
  return pointDistance(e, previousEnd) < pointDistance(s, previousEnd);
}

void orient(Rdwg_Hatch_Row& row) {
  const std::vector<Piece> pieces = piecesOf(row);
  if (pieces.size() < 2) return;
  if (firstNeedsTurn(row, pieces[0], pieces[1]))
    rdwg_reverse_curve_group(row, pieces[0].first, pieces[0].last);
  for (std::size_t k = 1; k < pieces.size(); ++k) {
    if (nextNeedsTurn(row, pieces[k], endOf(row, pieces[k - 1])))
      rdwg_reverse_curve_group(row, pieces[k].first, pieces[k].last);
  }
}

}  // namespace

int rdwg_count_curve_groups(const Rdwg_Hatch_Row& row) {
  return static_cast<int>(piecesOf(row).size());
}

void rdwg_reverse_curve_group(Rdwg_Hatch_Row& row, int first, int last) {
  auto begin = row.edges.begin() + first, end = row.edges.begin() + last + 1;
  std::reverse(begin, end);
  for (auto e = begin; e != end; ++e) std::swap(e->start, e->end);
}

namespace {

// The run's corners and arc triples, its pieces turned to follow on.
void writeRun(Rdwg_Hatch_Row& row, std::vector<int>& words, int& arc_seen) {
  using namespace yv::hatch_words;
  orient(row);
  const auto& edges = row.edges;
  for (std::size_t i = 0; i < edges.size(); ++i) {
    const Rdwg_Hatch_Edge& e = edges[i];
    const bool previousStraight = i > 0 && !isArc(edges[i - 1]);
    if (isArc(e)) {
      if (previousStraight) {
        if (freeWords(words) < 2) return;
        put(words, -e.end);
        put(words, circleWord(e));
      } else {
        putArc(words, e.start, e.end, circleWord(e));
      }
      arc_seen = 1;
      continue;
    }
    if (i == 0) put(words, e.start);
    put(words, e.end);
    if (i + 1 < edges.size() && edges[i + 1].start != e.end) put(words, edges[i + 1].start);
  }
}

// The runs of a path whose edges close on their own first point more than
// once, one after another as stored (several loops in one path); a single
// run when they do not.
std::vector<Rdwg_Hatch_Row> closedRuns(const Rdwg_Hatch_Row& row) {
  std::vector<Rdwg_Hatch_Row> runs;
  std::size_t first = 0;
  for (std::size_t i = 0; i < row.edges.size(); ++i) {
    if (row.edges[i].end != row.edges[first].start || i + 1 == row.edges.size()) continue;
    runs.push_back({row.flags,
                    {},
                    {row.edges.begin() + static_cast<long>(first),
                     row.edges.begin() + static_cast<long>(i) + 1}});
    first = i + 1;
  }
  if (runs.empty()) return {row};
  runs.push_back({row.flags, {}, {row.edges.begin() + static_cast<long>(first), row.edges.end()}});
  return runs;
}

}  // namespace

void rdwg_loop_solid(Rdwg_Hatch_Row& row, std::vector<int>& words, int& arc_seen) {
  using yv::hatch_words::put;
  constexpr int kSubLoopEnd = -32000;
  std::vector<Rdwg_Hatch_Row> runs = closedRuns(row);
  if (runs.size() == 1) {
    writeRun(row, words, arc_seen);
    return;
  }
  // Each further loop is bridged in from the first loop's first point and
  // back to it, as the chained writer joins its chains, so that the fill
  // does not run along the gaps between the loops.
  writeRun(runs[0], words, arc_seen);
  if (words.empty()) return;
  const int home = std::abs(words.front());
  for (std::size_t k = 1; k < runs.size(); ++k) {
    std::vector<int> run;
    writeRun(runs[k], run, arc_seen);
    if (run.empty()) continue;
    if (yv::hatch_words::freeWords(words) < static_cast<int>(run.size()) + 3) return;
    put(words, -std::abs(run.front()));
    put(words, kSubLoopEnd);
    for (std::size_t j = 1; j < run.size(); ++j) put(words, run[j]);
    put(words, -home);
    put(words, kSubLoopEnd);
  }
}
