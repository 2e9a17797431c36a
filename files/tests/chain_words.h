#pragma once
// A drawing chain written word by word, for fixtures of chains this
// program no longer writes.
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "database/store_file.h"

namespace yv::test {

struct Words {
  std::vector<int> v;
  void word(int w) { v.push_back(w); }
  void words(std::initializer_list<int> ws) { v.insert(v.end(), ws); }
  void real(double d) {
    std::uint64_t bits;
    std::memcpy(&bits, &d, 8);
    word(static_cast<int>(bits >> 32));
    word(static_cast<int>(bits & 0xffffffffu));
  }
  void realLowFirst(double d) {
    std::uint64_t bits;
    std::memcpy(&bits, &d, 8);
    word(static_cast<int>(bits & 0xffffffffu));
    word(static_cast<int>(bits >> 32));
  }
  void single(float f) {
    std::int32_t w;
    std::memcpy(&w, &f, 4);
    word(w);
  }
  // Two 16-bit numbers in one word, the first in the low half.
  void halves(int low, int high) {
    word(static_cast<int>((static_cast<std::uint32_t>(high) << 16) |
                          (static_cast<std::uint32_t>(low) & 0xffffu)));
  }
  void text(const std::string& t) {
    for (std::size_t k = 0; k < t.size(); k += 4) word(store::textWord(t.substr(k, 4)));
  }
  void ends(int n) {
    for (int i = 0; i < n; ++i) word(-999);
  }
};

}  // namespace yv::test
