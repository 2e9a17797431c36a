// The chain view of a loop that only reads the chains gives each node's word
// and next node as Get_Chain_Node does: nodes written in any band, nodes
// beyond a band's highest one (written there or not) or the next-node
// counter, a band never written, and numbers out of range.
#include <gtest/gtest.h>

#include <vector>

#include "database/chain_node.h"
#include "database/chain_node_view.h"
#include "database/chains.h"
#include "database/tests/fresh_drawing.h"

namespace {

using ChainNodeView = yv::test::FreshDrawing;

TEST_F(ChainNodeView, AnswersAsGetChainNode) {
  namespace chain = yv::chain;
  const int written[] = {1,
                         2,
                         511,
                         512,
                         3000,
                         10000001,
                         chain::kCurveOffset + 4,
                         chain::kFirstFreeNode,
                         chain::kFirstFreeNode + 1};
  for (int n : written) Put_Chain_Node(n, n % 1000 + 1, n + 1);
  Put_Chain_Node(700, chain::kFreePoint, 0);
  Chains.nextNode = chain::kFirstFreeNode + 1;
  Chains.bandHighest[0] = 2999;  // node 3000 stays written above the highest
  const std::vector<int> asked = {0,
                                  -5,
                                  1,
                                  2,
                                  3,
                                  511,
                                  512,
                                  700,
                                  2999,
                                  3000,
                                  3001,
                                  5000000,
                                  chain::kBandSize,  // band 1's index 0
                                  10000001,
                                  10000002,
                                  2 * chain::kBandSize,  // a band never written
                                  chain::kCurveOffset + 4,
                                  chain::kFirstFreeNode,
                                  chain::kFirstFreeNode + 1,
                                  chain::kFirstFreeNode + 2,  // beyond the next-node counter
                                  chain::kLastNode,
                                  chain::kLastNode + 1};
  const yv::Chain_Node_View view;
  for (int n : asked) {
    int word = -1, next = -1, viewWord = -2, viewNext = -2;
    Get_Chain_Node(n, word, next);
    view(n, viewWord, viewNext);
    EXPECT_EQ(viewWord, word) << "node " << n;
    EXPECT_EQ(viewNext, next) << "node " << n;
  }
}

}  // namespace
