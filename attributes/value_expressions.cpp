#include "attributes/value_expressions.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

#include "attributes/variable_table.h"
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

constexpr std::size_t kExpandedChars = 80;

bool nameStart(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '#' || c == '%' ||
         c == '$' || c == '@' || c == '~';
}
bool nameChar(char c) { return nameStart(c) || std::isdigit(static_cast<unsigned char>(c)) != 0; }

// A number's end from its first digit or point: digits, points and an
// exponent ("1E5", "2.5d-3"), so that its letters are not taken as a name.
std::size_t numberEnd(std::string_view s, std::size_t i) {
  auto digits = [&] {
    while (i < s.size() && (std::isdigit(static_cast<unsigned char>(s[i])) != 0 || s[i] == '.'))
      ++i;
  };
  digits();
  if (i < s.size() && std::strchr("eEdD", s[i]) != nullptr) {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    if (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j])) != 0) {
      i = j;
      digits();
    }
  }
  return i;
}

// Each name of a defined variable replaced by its value (in parentheses when
// negative); a direct reference ("##n") is left to its reader.
std::string substituteVariables(std::string_view s) {
  if (s.substr(0, 2) == "##") return std::string(s);
  std::string out;
  std::size_t i = 0;
  while (i < s.size()) {
    const char c = s[i];
    if (std::isdigit(static_cast<unsigned char>(c)) != 0 || c == '.') {
      const std::size_t end = numberEnd(s, i);
      out.append(s.substr(i, end - i));
      i = end;
    } else if (nameStart(c) && !(c == '#' && i + 1 < s.size() && s[i + 1] == '#')) {
      std::size_t end = i;
      while (end < s.size() && nameChar(s[end])) ++end;
      const std::string name(s.substr(i, end - i));
      std::string upper = name;
      for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      double value = 0;
      if (name.size() <= 8 && (yv::variableValue(name, value) || yv::variableValue(upper, value))) {
        char number[40];
        std::snprintf(number, sizeof number, value < 0 ? "(%.15g)" : "%.15g", value);
        out += number;
      } else {
        out.append(s.substr(i, end - i));
      }
      i = end;
    } else {
      out += c;
      ++i;
    }
  }
  return out;
}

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
  // The macro-symbol words are not built yet; the names of the variables
  // defined in this run (Options > Define Variables) stand for their values.
  const std::size_t n = std::min(text.size(), static_cast<std::size_t>(std::max(length, 0)));
  const std::string expanded = substituteVariables(yv::trimmedRight(text.substr(0, n)));
  if (result.size() < kExpandedChars) result.resize(kExpandedChars, ' ');
  status = expanded.size() > result.size() ? 1 : 0;
  if (status != 0) return;
  yv::assignPadded(result, expanded);
  resultLength = static_cast<int>(expanded.size());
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

namespace yv {
void setIntermediateResult(int k, double value) { intermediates()[k] = value; }
void clearIntermediateResults() { intermediates().clear(); }
YV_ENGINE_RESET_HOOK(clearIntermediateResults);
}  // namespace yv
