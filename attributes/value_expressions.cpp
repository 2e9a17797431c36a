#include "attributes/value_expressions.h"

#include <cctype>
#include <cmath>
#include <map>
#include <vector>

#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "base/pending.h"

namespace {

std::map<int, double>& intermediates() {
  static std::map<int, double> results;
  return results;
}

// Recursive descent over + - * / with unary signs, numbers and &k.
class Flat {
 public:
  explicit Flat(std::string_view s) : s_(s) {}
  bool run(double& value) {
    skip();
    if (!sum(value)) return false;
    skip();
    return pos_ == s_.size() && std::isfinite(value);
  }

 private:
  void skip() {
    while (pos_ < s_.size() && s_[pos_] == ' ') ++pos_;
  }
  bool sum(double& v) {
    if (!product(v)) return false;
    for (;;) {
      skip();
      if (pos_ >= s_.size() || (s_[pos_] != '+' && s_[pos_] != '-')) return true;
      const char op = s_[pos_++];
      double r = 0;
      if (!product(r)) return false;
      v = op == '+' ? v + r : v - r;
    }
  }
  bool product(double& v) {
    if (!unary(v)) return false;
    for (;;) {
      skip();
      if (pos_ >= s_.size() || (s_[pos_] != '*' && s_[pos_] != '/')) return true;
      const char op = s_[pos_++];
      double r = 0;
      if (!unary(r)) return false;
      if (op == '/' && r == 0.0) return false;
      v = op == '*' ? v * r : v / r;
    }
  }
  bool unary(double& v) {
    skip();
    if (pos_ < s_.size() && (s_[pos_] == '-' || s_[pos_] == '+')) {
      const bool negative = s_[pos_++] == '-';
      if (!unary(v)) return false;
      if (negative) v = -v;
      return true;
    }
    return primary(v);
  }
  bool primary(double& v) {
    skip();
    if (pos_ < s_.size() && s_[pos_] == '&') {
      ++pos_;
      int k = 0;
      const std::size_t start = pos_;
      while (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_])))
        k = k * 10 + (s_[pos_++] - '0');
      if (pos_ == start) return false;
      const auto it = intermediates().find(k);
      if (it == intermediates().end()) return false;
      v = it->second;
      return true;
    }
    const std::size_t start = pos_;
    while (pos_ < s_.size() &&
           (std::isdigit(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '.'))
      ++pos_;
    if (pos_ < s_.size() && (s_[pos_] == 'E' || s_[pos_] == 'e') && pos_ > start) {
      std::size_t p = pos_ + 1;
      if (p < s_.size() && (s_[p] == '+' || s_[p] == '-')) ++p;
      if (p < s_.size() && std::isdigit(static_cast<unsigned char>(s_[p]))) {
        pos_ = p;
        while (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_]))) ++pos_;
      }
    }
    if (pos_ == start) return false;
    const std::string number(s_.substr(start, pos_ - start));
    char* end = nullptr;
    v = std::strtod(number.c_str(), &end);
    return end != nullptr && *end == '\0';
  }

  std::string_view s_;
  std::size_t pos_ = 0;
};

}  // namespace

void Evaluate_Flat_Expression(std::string_view text, int length, double& value, int& status) {
  YV_PENDING();
  const std::size_t n = std::min(text.size(), static_cast<std::size_t>(std::max(length, 0)));
  double v = 0.0;
  if (Flat(yv::trimmedRight(text.substr(0, n))).run(v)) {
    value = v;
    status = 0;
  } else {
    status = 1;
  }
}

void Expand_Variable_Text(std::string_view text, int length, std::string& result, int& resultLength,
                          int& status) {
  YV_PENDING();
  // No variables are defined yet: the text stands for itself.
  const std::size_t n = std::min(text.size(), static_cast<std::size_t>(std::max(length, 0)));
  const std::string_view used = yv::trimmedRight(text.substr(0, n));
  if (result.size() < 80) result.resize(80, ' ');
  yv::assignPadded(result, used);
  resultLength = static_cast<int>(std::min<std::size_t>(used.size(), result.size()));
  status = 0;
}

void Find_Innermost_Parentheses(std::string_view text, int length, int& opens, int& closes,
                                int& openPosition, int& closePosition) {
  YV_PENDING();
  const std::size_t n = std::min(text.size(), static_cast<std::size_t>(std::max(length, 0)));
  opens = closes = openPosition = closePosition = 0;
  int lastOpen = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (text[i] == '(') {
      ++opens;
      lastOpen = static_cast<int>(i) + 1;
    } else if (text[i] == ')') {
      ++closes;
      if (closePosition == 0 && lastOpen != 0) {
        openPosition = lastOpen;
        closePosition = static_cast<int>(i) + 1;
      }
    }
  }
}

void Get_Variable_Value(double& value, int /*n*/) {
  YV_PENDING();
  value = 0.0;
}

namespace yv {
void setIntermediateResult(int k, double value) { intermediates()[k] = value; }
void clearIntermediateResults() { intermediates().clear(); }
YV_ENGINE_RESET_HOOK(clearIntermediateResults);
}  // namespace yv
