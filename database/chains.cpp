/*
 * Edits and reads linked chains of words, walked node by node until a word or a next link is 0. A
 * point's own number is its chain's head node; curves, planes and dimensions head theirs at their
 * number plus an offset kept in Chains. Appending fills the empty tail node, and removal moves
 * later words forward, so a head stays where it is.
 */
#include "database/chains.h"

#include <cstdint>
#include <cstring>

#include "base/engine_reset.h"
#include "database/chain_node.h"
#include "database/entity_class.h"
#include "database/journal.h"
#include "database/numbering.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/work_arrays.h"
#include "attributes/nga.h"
#include "database/curve_point_list.h"
#include "console/prompt_line.h"

using namespace yv;

YV_ENGINE_RECORD(Chain_State, Chains, {0, 0, 0, 0, 0, 0, 0, 0}, chain::kFirstFreeNode,
                 chain::kCurveOffset, chain::kPlaneOffset, chain::kDimensionOffset, 0);

// node is the chain's empty tail on entry and the new tail on return. A link already there is
// reused: with tail 20 linked to 21, the word goes into 20 and node becomes 21, with no new node
// taken.
void Append_Chain_Word(int word, int& node) {
  int old = 0, next = 0;
  Get_Chain_Node(node, old, next);
  if (next == 0) { next = takeNextNode(); }
  Put_Chain_Node(node, word, next);
  node = next;
}

namespace {
// Entity bands of Get_Chain_Words: band 1 curves, 2 symbols, 3 planes,
// 4 circles, 5 dimensions; each keeps the words of its entity-word band and
// reduces them to the entity number.
constexpr int kBandBase[6] = {
    0, kCurveWordBase, kSymbolWordBase, kPlaneWordBase, kCircleWordBase, kDimensionWordBase};
constexpr int kBandWidth = 10000000;  // a whole entity-word band
}  // namespace

void Get_Chain_Words(int node, int* words, int max, int band, int& count) {
  count = 0;
  int word = 0, next = 0;
  Get_Chain_Node(node, word, next);
  while (word != 0) {
    int kept = word;
    bool keep = true;
    if (band >= 1 && band <= 5) {
      // The range is half open: a word of base + 12 is kept as 12, while base + kBandWidth falls
      // outside. Band values other than 1 to 5 return the words whole.
      keep = word >= kBandBase[band] && word < kBandBase[band] + kBandWidth;
      kept = word - kBandBase[band];
    }
    if (keep) {
      if (count >= max) {
        int message = chain::kTooManyWordsMessage;
        Prompt_Message_Int(message, max);
        return;
      }
      words[count++] = kept;
    }
    if (next == 0) break;
    Get_Chain_Node(next, word, next);
  }
}

namespace {
// Later words move one node forward and the links between them stay. With A, B, C in nodes 5, 8,
// 9, removing A leaves B in 5, C in 8, and 9 cleared as the empty tail. A word not in the chain
// changes nothing.
void removeFromChain(int p, int e) {
  int c = p;
  int word = 0, next = 0;
  Get_Chain_Node(c, word, next);
  while (word != e) {
    if (word == 0 || next == 0) return;
    c = next;
    Get_Chain_Node(c, word, next);
  }
  int n = next;
  int nWord = 0, nNext = 0;
  Get_Chain_Node(n, nWord, nNext);
  while (nWord != 0) {
    Put_Chain_Node(c, nWord, n);
    c = n;
    n = nNext;
    Get_Chain_Node(n, nWord, nNext);
  }
  if (n != 0) Put_Chain_Node(n, 0, 0);
  Put_Chain_Node(c, 0, 0);
}
}  // namespace

void Remove_Point_Refs(int count, const int* points, int entityWord) {
  for (int i = 0; i < count; ++i) {
    const int p = points[i];
    if (p <= 0) continue;
    if (Chains.pointMarking != 0) {
      // Marking leaves the chain alone and counts instead: a point listed twice gains 2000.
      Set_Work_Int_1(p, Get_Work_Int_1(p) + 1000);
    } else {
      removeFromChain(p, entityWord);
    }
  }
}

void Replace_Chain_Word(int cls, int n, int oldWord, int newWord) {
  // A 0 would end the chain at that node and cut off the words behind it.
  if (newWord == 0) return;
  int node = n;
  if (cls == kCurveClass)
    node = n + Chains.curveOffset;
  else if (cls == kPlaneClass)
    node = n + Chains.planeOffset;
  else if (cls == kDimensionClass)
    node = n + Chains.dimensionOffset;
  int word = 0, next = 0;
  Get_Chain_Node(node, word, next);
  while (word != 0) {
    if (word == oldWord) Put_Chain_Node(node, newWord, next);
    if (next == 0) break;
    node = next;
    Get_Chain_Node(node, word, next);
  }
}

void Delete_Point_Record(int p) {
  double x = 0, y = 0, z = 0;
  // Read before x is overwritten, because the journal entry below stores the old position, two
  // slots for each coordinate.
  Get_Point_Xyz(p, x, y, z);
  Put_Point_Xyz(p, chain::kDeletedPointX, y, z);
  int failed = 0, number = 0;
  New_Point_Numbers(-1, failed, number);
  Put_NGA_Head(kPointClass, p, nullptr);
  if (Journal_Suspended() == 0) {
    std::memcpy(&Journal.pending[1], &x, 8);
    std::memcpy(&Journal.pending[3], &y, 8);
    std::memcpy(&Journal.pending[5], &z, 8);
    Journal.pendingCount = 6;
    Journal_Record(chain::kPointDeletedOp, p);
  }
  int word = 0, next = 0;
  Get_Chain_Node(p, word, next);
  Put_Chain_Node(p, chain::kFreePoint, next);
}

void Collect_Chain_Points(int cls, int n, int& count) {
  int node = n + Chains.planeOffset;
  if (cls == kCurveClass)
    node = n + Chains.curveOffset;
  else if (cls == kDimensionClass)
    node = n + Chains.dimensionOffset;
  count = 0;
  int previous = 0;
  int word = 0, next = 0;
  Get_Chain_Node(node, word, next);
  while (word != 0 && count < kCurvePointListRoom) {
    // Just neighbouring repeats are dropped: 4, 4, 7, 4 gives 4, 7, 4. The first word goes into
    // words[1].
    if (count == 0 || word != previous) Curve_Point_List.words[++count] = word;
    previous = word;
    if (next == 0) break;
    Get_Chain_Node(next, word, next);
  }
  Curve_Point_List.count = count;
}

namespace yv {
std::vector<int> chainWords(int node) {
  std::vector<int> words;
  int word = 0, next = 0;
  Get_Chain_Node(node, word, next);
  while (word != 0) {
    words.push_back(word);
    if (next == 0) break;
    Get_Chain_Node(next, word, next);
  }
  return words;
}
}  // namespace yv
