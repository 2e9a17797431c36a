#pragma once
// Clears the word of chain node n, keeping its link to the next node; a node
// never written stays as it is.
void yvClearChainWord(int& node);
