#include "gui/chain_word_bridge.h"

#include "database/chains.h"

void yvClearChainWord(int& node) {
  int word = 0, next = 0;
  Get_Chain_Node(node, word, next);
  if (word == 0 && next == 0) return;  // nothing there: no node is made
  Put_Chain_Node(node, 0, next);
}
