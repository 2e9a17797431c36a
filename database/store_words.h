#pragma once
// Words of the drawing-store chain being written or read.
#include <deque>
#include <vector>

// Puts one word into the write buffer of the chain being written.
void UFILBF(int word);
// Reads the next word of the chain being read.
void Read_Store_Word(int& word);

namespace yv {
// The words written and the words still to be read while the chained record
// files are not built.
std::vector<int>& storeWordsWritten();
std::deque<int>& storeWordsToRead();
}  // namespace yv
