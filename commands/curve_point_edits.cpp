// Curve edits on the chain of point words: picking a curve's points,
// blanking and unblanking a portion, inserting and removing a point, and
// swapping the direction.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "database/entity_class.h"
#include "database/journalled_puts.h"
#include "commands/curve_edit_support.h"
#include "commands/curve_edits.h"
#include "database/curve_point_list.h"
#include "console/point_input.h"
#include "console/prompt_line.h"
#include "database/chains.h"
#include "database/curve_record.h"
#include "database/edit_permission.h"
#include "database/entities.h"
#include "database/entity_operations.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "display/curve_words.h"
#include "display/entity_drawing.h"

using namespace yv::curve_edit;
namespace cw = yv::curve_words;

namespace {

constexpr int kCancelled = 3;
constexpr int kPickFirst = 433, kPickSecond = 432, kPickOne = 435;
constexpr int kBlankMessage = 300, kBlankLine = 645, kUnblankMessage = 498;
constexpr int kInsertMessage = 259, kInsertLine = 602, kRemoveMessage = 348;
constexpr int kNewPointMessage = 534;
constexpr int kBlank = 1, kInsert = 1;
constexpr double kPointTolerance = -0.01;
constexpr int kClosedKind = 1;

// The shared list counts its words from 1, the copy from 0. Working on a copy keeps the words
// steady if a later call refills the list.
std::vector<int> listed() {
  return std::vector<int>(Curve_Point_List.words + 1,
                          Curve_Point_List.words + 1 + Curve_Point_List.count);
}

// Index of point p's first word in the list, -1 when it is not there.
int indexOfPoint(const std::vector<int>& list, int p) {
  // The sign is ignored, so blanked points are found as well. When a point occurs twice, the first
  // place wins.
  for (std::size_t i = 0; i < list.size(); ++i)
    if (cw::isPoint(list[i]) && std::abs(list[i]) == p) return static_cast<int>(i);
  return -1;
}

// Kinds 0, 1 and 6 to 10 may have two points picked; 2 to 5 and those above 10 may not.
bool twoPointKindRefused(int kind) { return (kind >= 2 && kind <= 5) || kind > 10; }

void writeChain(int n, const std::vector<int>& words) {
  Store_Curve_Words(n, words.data(), static_cast<int>(words.size()));
}

}  // namespace

void List_Curve_Chain_Points(int n, int& count) { Collect_Chain_Points(yv::kCurveClass, n, count); }

// Picks a curve first, then one or two points on it, asking again after each miss. Status starts
// at 1 and becomes 0 only when all points are in, so callers must test it before using curve or
// points, which may be partly filled after a cancel.
void Pick_Curve_And_Points(int& curve, int* points, int& count, int mode, int& status) {
  status = 1;
  count = std::abs(mode);
  for (;;) {
    curve = pickCurve();
    if (curve < 0) return;
    if (curve == 0) continue;
    // Two-point edits alone are refused for certain kinds and for fixed curves; removing a single
    // point skips both tests.
    if (count == 2) {
      int kind = 0, scratch = 0;
      curveKindHalves(curve, kind, scratch);
      if (twoPointKindRefused(kind)) {
        Prompt_Message(kRefusedKind);
        continue;
      }
      if (scratch != 0) {
        Prompt_Message(kRefusedFixed);
        continue;
      }
    }
    break;
  }
  if (count == 1) Window_Message(kPickOne);
  int listCount = 0;
  List_Curve_Chain_Points(curve, listCount);
  const std::vector<int> list = listed();
  int at[2] = {-1, -1};
  for (int i = 0; i < count; ++i) {
    for (;;) {
      if (count == 2) Window_Message(i == 0 ? kPickFirst : kPickSecond);
      int found = 0, key = 0;
      double x = 0, y = 0, z = 0;
      Pick_Point(found, x, y, z, key);
      if (key >= kCancelled) return;
      at[i] = found > 0 ? indexOfPoint(list, found) : -1;
      if (at[i] >= 0) {
        points[i] = found;
        break;
      }
      Prompt_Message(kNotOnCurve);
    }
  }
  status = 0;
  if (count < 2) return;
  int kind = 0, scratch = 0;
  curveKindHalves(curve, kind, scratch);
  // Points are returned in chain order, whichever was picked first. For an insertion in a closed
  // curve 10 20 30 40 with 40 and 10 picked, 10 stands first in the list, but its second word is
  // 20 and not 40, so the pair is taken as 40, 10 along the closing segment.
  int first = at[0] <= at[1] ? 0 : 1;
  // An insertion next to the list's first word that is not its second: the
  // closing segment, taken the other way about.
  if (mode == yv::curve_pick::kInsertion && at[first] == 0 && list.size() > 1 &&
      std::abs(list[1]) != points[1 - first])
    first = 1 - first;
  // Kinds other than kClosedKind have no closing segment, so plain list order is restored for
  // them.
  if (kind != kClosedKind) first = at[0] <= at[1] ? 0 : 1;
  const bool swap = first == 1;
  if (swap) std::swap(points[0], points[1]);
}

// Changes the sign of the point words from the first picked point up to, but not including, the
// second. Blanking 10 20 30 40 between 10 and 30 gives -10 -20 30 40; unblanking makes the same
// words positive again.
void Blank_Curve_Portion_Command(int mode) {
  const int sign = mode == kBlank ? -1 : 1;
  Window_Message(mode == kBlank ? kBlankMessage : kUnblankMessage);
  if (mode == kBlank) Show_Message(kBlankLine);
  for (;;) {
    int curve = 0, count = 0, status = 0;
    int points[2] = {0, 0};
    Pick_Curve_And_Points(curve, points, count, yv::curve_pick::kTwoPoints, status);
    if (status != 0) return;
    Journal_Step(0);
    beginChange(curve);
    int node = curve + Chains.curveOffset, word = 0, next = 0;
    bool inside = false;
    Get_Chain_Node(node, word, next);
    // The step limit ends the walk even if the links run in a circle, since a chain cannot have
    // more nodes than have been handed out.
    for (int steps = 0; word != 0 && steps <= Chains.nextNode; ++steps) {
      if (cw::isPoint(word)) {
        const int p = std::abs(word);
        if (p == points[0]) inside = true;
        if (p == points[1] && inside) break;
        // The word is replaced in place with its link kept, so the walk can go on from the same
        // next node.
        if (inside) Put_Chain_Node(node, sign * p, next);
      }
      if (next == 0) break;
      node = next;
      Get_Chain_Node(node, word, next);
    }
    endChange(curve);
  }
}

void Curve_Point_Command(int mode) {
  for (;;) {
    int curve = 0, count = 0, status = 0;
    int points[2] = {0, 0};
    if (mode == kInsert) {
      Window_Message(kInsertMessage);
      Show_Message(kInsertLine);
      Pick_Curve_And_Points(curve, points, count, yv::curve_pick::kInsertion, status);
    } else {
      Window_Message(kRemoveMessage);
      Pick_Curve_And_Points(curve, points, count, yv::curve_pick::kOnePoint, status);
    }
    if (status != 0) return;
    int listCount = 0;
    List_Curve_Chain_Points(curve, listCount);
    std::vector<int> list = listed();
    if (mode == kInsert) {
      Window_Message(kNewPointMessage);
      int number = 0, key = 0;
      double x = 0, y = 0, z = 0;
      Get_Point(number, x, y, z, key);
      if (key >= kCancelled) return;
      // Neighbours in either order; the list is closed by its first word.
      std::vector<int> closed = list;
      // Repeating the first word makes the last and first points neighbours: 10 20 30 is searched
      // as 10 20 30 10. A match on that last pair gives after = 2, and the new point goes at the
      // end of the list.
      if (!closed.empty()) closed.push_back(closed.front());
      int after = -1;
      for (std::size_t i = 0; i + 1 < closed.size(); ++i) {
        const int a = std::abs(closed[i]), b = std::abs(closed[i + 1]);
        if ((a == points[0] && b == points[1]) || (a == points[1] && b == points[0]))
          after = static_cast<int>(i);
      }
      if (after < 0) {
        Prompt_Message(kNotNeighbours);
        continue;
      }
      // The step opens only after the neighbour test, so a refused insertion leaves none behind,
      // and the new point belongs to the same undo step as the changed chain.
      Journal_Step(0);
      int p = 0;
      Store_Point(x, y, z, p, kPointTolerance);
      if (p <= 0) continue;
      beginChange(curve);
      // The new point takes the sign of the point before it, so a blanked portion stays blanked:
      // 55 put between -20 and 30 is written as -55.
      const int before = list[static_cast<std::size_t>(after)];
      list.insert(list.begin() + after + 1, before < 0 ? -p : p);
      writeChain(curve, list);
      endChange(curve);
      continue;
    }
    Journal_Step(0);
    // Every occurrence of the point goes, blanked or not, including a repeat of the first point at
    // the end.
    std::vector<int> kept;
    for (int w : list)
      if (!(cw::isPoint(w) && std::abs(w) == points[0])) kept.push_back(w);
    // A chain left with fewer than three words is not kept: removing 20 from 10 20 30 deletes the
    // whole curve.
    if (kept.size() < 3) {
      Curve_Operation(curve, yv::entity_mode::kErase);
      Curve_Operation(curve, yv::entity_mode::kDeleteJournalled);
      continue;
    }
    beginChange(curve);
    const int word = yv::kCurveWordBase + curve;
    // The point's own chain refers to the curve by kCurveWordBase plus its number. That reference
    // has to be taken out because the new chain no longer names the point.
    Remove_Point_Refs(1, &points[0], word);
    writeChain(curve, kept);
    endChange(curve);
  }
}

// With F for the flag, 10, 20+F, 7, 30 becomes 30, 20, 10+F, 7. A well-formed chain gives as many
// words as it had, which Reverse_Curve_Chain relies on when it sizes its buffer.
void Reverse_Chain_Words(const int* words, int count, int* reversed) {
  // The chain as points, each with the centre word of the arc piece that
  // arrives at it (0 for a straight piece).
  struct Node {
    int point, centre;
  };
  std::vector<Node> nodes;
  for (int i = 0; i < count; ++i) {
    const int w = words[i];
    if (cw::isArcEnd(w) && i + 1 < count) {
      // Taking the flag off leaves the point with its sign, so a blanked arc end keeps its
      // blanking.
      nodes.push_back({w - kArcPieceFlag, words[i + 1]});
      ++i;
    } else {
      nodes.push_back({w, 0});
    }
  }
  int k = 0;
  const int last = static_cast<int>(nodes.size()) - 1;
  for (int j = last; j >= 0; --j) {
    // The piece that used to arrive at node j+1 now arrives at node j, so its centre comes from
    // there. The old last node starts the new chain and has no arriving piece.
    const int centre = j < last ? nodes[static_cast<std::size_t>(j + 1)].centre : 0;
    const int p = nodes[static_cast<std::size_t>(j)].point;
    if (centre != 0) {
      reversed[k++] = p + kArcPieceFlag;
      // A marker in the centre's place describes the arc as seen from its start, so it is
      // converted for the other direction; a centre point serves both ways.
      reversed[k++] = cw::isMarker(centre) ? Reverse_Curve_Marker(centre) : centre;
    } else {
      reversed[k++] = p;
    }
  }
}

void Reverse_Curve_Chain(int n) {
  Journal_Step(0);
  beginChange(n);
  // The words are read from the stored chain itself and not through Curve_Point_List, so the
  // centre words that follow arc ends come along.
  const std::vector<int> words = yv::chainWords(n + Chains.curveOffset);
  std::vector<int> reversed(words.size());
  Reverse_Chain_Words(words.data(), static_cast<int>(words.size()), reversed.data());
  writeChain(n, reversed);
  endChange(n);
}

void Swap_Curve_Direction_Command() {
  for (;;) {
    const int n = pickCurve();
    if (n < 0) return;
    if (n > 0) Reverse_Curve_Chain(n);
  }
}
