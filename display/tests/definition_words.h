#pragma once
// Character definitions written as stroke words, in the layout of a symbol
// file, for the definition drawer's tests.
#include <initializer_list>
#include <utility>
#include <vector>

#include "symbols/symbol_file_format.h"

namespace yv::test {

// Definition words in the layout of a symbol file: words 1 to 96 point at
// the characters' first stroke words, which follow.
class Definition_Words {
 public:
  Definition_Words() : words_(96, 0) {}
  // Gives character n the stroke words (a, b), ended by (0, 0).
  Definition_Words& character(int n, std::initializer_list<std::pair<int, int>> strokes) {
    words_[n - 1] = yv::packHalves(static_cast<int>(words_.size()) + 1, 0);
    for (const auto& [a, b] : strokes) words_.push_back(yv::packHalves(a, b));
    words_.push_back(0);
    return *this;
  }
  const int* data() const { return words_.data(); }
  int count() const { return static_cast<int>(words_.size()); }

 private:
  std::vector<int> words_;
};

}  // namespace yv::test
