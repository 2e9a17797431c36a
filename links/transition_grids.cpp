// The cell motions of the screen transitions (21 to 33): columns and rows
// filling at random, blinds, spirals and random dissolves.
#include <algorithm>
#include <utility>
#include <vector>

#include "links/transition_motions.h"

namespace yv::transition {

namespace {

// An n x n grid of cells of W / n + 1 by H / n + 1 pixels; cells count from
// (1, 1) at the bottom left.
struct Grid {
  int n, cw, ch;
  Grid(const Transition_Area& a, int cells)
      : n(cells), cw(a.width / cells + 1), ch(a.height / cells + 1) {}
  void show(const Transition_Area& a, int i, int j) const {
    showNew(a, (i - 1) * cw, (j - 1) * ch, cw, ch);
  }
};

// 21 to 24: each step picks a remaining cell at random and reveals the next
// cell of its column (or row) from the motion's edge.
void fillLines(int motion, const Transition_Area& a, int duration) {
  const Grid g(a, 30);
  std::vector<int> remaining;  // a line number once for each of its cells
  for (int line = 1; line <= g.n; ++line) remaining.insert(remaining.end(), g.n, line);
  std::vector<int> filled(g.n + 1, 0);
  Step_Pacer pacer(g.n * g.n, duration);
  while (!remaining.empty()) {
    const int pick = randomBelow(static_cast<int>(remaining.size()));
    const int line = remaining[pick];
    remaining[pick] = remaining.back();
    remaining.pop_back();
    const int next = ++filled[line];
    switch (motion) {
      case 21: g.show(a, line, next); break;
      case 22: g.show(a, line, g.n + 1 - next); break;
      case 23: g.show(a, next, line); break;
      default: g.show(a, g.n + 1 - next, line); break;
    }
    pacer.step();
  }
}

// 25 and 26: pass p reveals the single rows (columns) p, p + s, p + 2s ...
void blinds(int motion, int passes, const Transition_Area& a, int duration) {
  Step_Pacer pacer(passes, duration, motion == 25 ? 49 : 48);
  for (int p = 0; p < passes; ++p) {
    if (motion == 25) {
      for (int row = p; row < a.height; row += passes)
        showNew(a, 0, a.height - 1 - row, a.width, 1);
    } else {
      for (int column = p; column < a.width; column += passes) showNew(a, column, 0, 1, a.height);
    }
    pacer.step();
  }
}

// 27: from the bottom-left cell along the bounds towards the centre, each
// turn pulling in the bound just walked.
std::vector<std::pair<int, int>> inwardSpiral(int n) {
  std::vector<std::pair<int, int>> cells;
  int left = 1, right = n, bottom = 1, top = n;
  while (static_cast<int>(cells.size()) < n * n) {
    for (int i = left; i <= right; ++i) cells.emplace_back(i, bottom);
    ++bottom;
    for (int j = bottom; j <= top; ++j) cells.emplace_back(right, j);
    --right;
    if (bottom > top || left > right) break;
    for (int i = right; i >= left; --i) cells.emplace_back(i, top);
    --top;
    for (int j = top; j >= bottom; --j) cells.emplace_back(left, j);
    ++left;
  }
  return cells;
}

// 28: from the centre cell outwards, each turn pushing a bound one cell
// out; cells beyond the grid are passed over.
std::vector<std::pair<int, int>> outwardSpiral(int n) {
  std::vector<std::pair<int, int>> cells;
  int i = n / 2, j = n / 2;
  constexpr int kMoves[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
  const auto visit = [&] {
    if (i >= 1 && i <= n && j >= 1 && j <= n) cells.emplace_back(i, j);
  };
  visit();
  for (int length = 1, turn = 0; static_cast<int>(cells.size()) < n * n; ++turn) {
    for (int s = 0; s < length; ++s) {
      i += kMoves[turn % 4][0], j += kMoves[turn % 4][1];
      visit();
    }
    if (turn % 2 == 1) ++length;
  }
  return cells;
}

void spiral(int motion, const Transition_Area& a, int duration) {
  const Grid g(a, 24);
  const auto cells = motion == 27 ? inwardSpiral(g.n) : outwardSpiral(g.n);
  Step_Pacer pacer(static_cast<int>(cells.size()), duration);
  for (const auto& [i, j] : cells) {
    g.show(a, i, j);
    pacer.step();
  }
}

// 29 to 33: every cell once, in random order.
void dissolve(int cells, bool waitEachCell, const Transition_Area& a, int duration) {
  int n = 1;
  while (n * n < cells) ++n;
  const Grid g(a, n);
  std::vector<int> order(cells);
  for (int c = 0; c < cells; ++c) order[c] = c;
  Step_Pacer pacer =
      waitEachCell ? Step_Pacer::everyStep(cells, duration) : Step_Pacer(cells, duration);
  for (int left = cells; left > 0; --left) {
    const int pick = randomBelow(left);
    const int cell = order[pick];
    order[pick] = order[left - 1];
    g.show(a, cell % n + 1, cell / n + 1);
    pacer.step();
  }
}

}  // namespace

void runGridMotion(int motion, const Motion_Plan& plan, const Transition_Area& a, int duration) {
  if (motion <= 24)
    fillLines(motion, a, duration);
  else if (motion <= 26)
    blinds(motion, plan.steps, a, duration);
  else if (motion <= 28)
    spiral(motion, a, duration);
  else
    dissolve(plan.steps, motion == 29, a, duration);
}

}  // namespace yv::transition
