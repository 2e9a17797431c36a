#include "base/pending.h"
#include "database/store_words.h"

// Pending: the chained record writer and reader are not built yet. Words go
// to and come from two in-memory queues; reading past the end gives 0, the
// end word of every record.
void UFILBF(int word) {
  YV_PENDING();
  yv::storeWordsWritten().push_back(word);
}

void Read_Store_Word(int& word) {
  YV_PENDING();
  auto& words = yv::storeWordsToRead();
  word = 0;
  if (words.empty()) return;
  word = words.front();
  words.pop_front();
}

std::vector<int>& yv::storeWordsWritten() {
  static std::vector<int> words;
  return words;
}

std::deque<int>& yv::storeWordsToRead() {
  static std::deque<int> words;
  return words;
}
