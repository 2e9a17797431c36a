#pragma once
// The scratch fields through which engine texts reach the system layers.
//
// An engine text is a blank-padded field of fixed width. A bridge routine
// copies it into its own scratch field of W characters (blank-padded, cut at
// W), takes the used length L from a start position N (normally W - 1; see
// Len_Trim: trailing blanks, a trailing carriage return or character 243 do
// not count, an all-blank text counts 1, a last NUL is not counted) and puts
// a NUL at position L + 1. Each routine owns one static scratch field, so the
// bridge never allocates after the first call; a service copies what it keeps.
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "base/fixed_text.h"

namespace yv {

template <std::size_t W>
class BridgeField {
 public:
  // Copies the text in and terminates it after its used length from n;
  // gives that length.
  int pass(std::string_view text, int n = static_cast<int>(W) - 1);
  // A text coming back by count: blank when count < 1, else the first
  // min(count, cap) characters of the scratch field, blank-padded.
  void backByCount(std::string& field, int count, int cap) const {
    if (count < 1) {
      assignPadded(field, "");
      return;
    }
    const std::size_t n =
        std::min<std::size_t>({static_cast<std::size_t>(count), static_cast<std::size_t>(cap), W});
    assignPadded(field, std::string_view(chars_).substr(0, n));
  }
  // A text coming back whole: the whole scratch field, blank-padded.
  void backWhole(std::string& field) const { assignPadded(field, chars_); }
  // Fills the whole field with one character (blanks, or NULs for services
  // that write a terminated string).
  void fill(char c) { std::fill(chars_.begin(), chars_.end(), c); }
  char* data() { return chars_.data(); }
  const char* c_str() const { return chars_.c_str(); }
  std::string& text() { return chars_; }
  static constexpr int width = static_cast<int>(W);

 private:
  std::string chars_ = std::string(W, ' ');
};

// The used length as the bridge takes it (Len_Trim over the first n
// characters of the field, blanking a trailing carriage return in place).
int bridgeUsedLength(std::string& field, int n);

template <std::size_t W>
int BridgeField<W>::pass(std::string_view text, int n) {
  assignPadded(chars_, text);
  const int used = bridgeUsedLength(chars_, std::min(n, static_cast<int>(W)));
  if (static_cast<std::size_t>(used) < W) chars_[static_cast<std::size_t>(used)] = '\0';
  return used;
}

}  // namespace yv
