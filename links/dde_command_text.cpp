// Reading the names and numbers of the DDE server's commands.
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "attributes/dde_items.h"
#include "database/entity_class.h"
#include "links/dde_commands.h"

namespace {

// The cast matters for characters above 0x7F: isdigit is undefined for negative values other than
// EOF.
bool digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// A decimal number from `at`: sign, digits, point, digits, exponent; `at`
// moves past it. Nothing else (no "inf", no hexadecimal) is a number.
bool readNumber(const std::string& t, std::size_t& at, double& value) {
  std::size_t p = at;
  if (p < t.size() && (t[p] == '+' || t[p] == '-')) ++p;
  // Digits on both sides of the point count together, so "5." and ".5" are numbers while "-" and
  // "." are not.
  std::size_t digits = 0;
  while (p < t.size() && digit(t[p])) ++p, ++digits;
  if (p < t.size() && t[p] == '.') {
    ++p;
    while (p < t.size() && digit(t[p])) ++p, ++digits;
  }
  if (digits == 0) return false;
  if (p < t.size() && (t[p] == 'e' || t[p] == 'E')) {
    // The exponent is taken only when a digit follows it: in "2e,3" the number is 2 and `at` stops
    // at the e, so the caller finds no comma there and fails.
    std::size_t q = p + 1;
    if (q < t.size() && (t[q] == '+' || t[q] == '-')) ++q;
    if (q < t.size() && digit(t[q])) {
      while (q < t.size() && digit(t[q])) ++q;
      p = q;
    }
  }
  value = std::strtod(t.substr(at, p - at).c_str(), nullptr);
  // A number too large for a double, such as 1e999, is refused, and `at` stays where it was.
  if (!std::isfinite(value)) return false;
  at = p;
  return true;
}

}  // namespace

bool ddeReadNumbers(const std::string& text, std::size_t at, int count, std::vector<double>& out) {
  out.clear();
  for (int k = 0; k < count; ++k) {
    while (at < text.size() && text[at] == ' ') ++at;
    double v = 0;
    if (!readNumber(text, at, v)) return false;
    out.push_back(v);
    // Text after the last number is not looked at, so a closing ")]" does no harm.
    if (k + 1 == count) break;
    if (at >= text.size() || text[at] != ',') return false;
    ++at;
  }
  return true;
}

bool dde_find_str(const std::string& text, std::size_t& from, std::string& name) {
  const std::size_t open = text.find('"', from);
  if (open == std::string::npos) return false;
  const std::size_t close = text.find('"', open + 1);
  if (close == std::string::npos) return false;
  name = text.substr(open + 1, close - open - 1);
  if (name.empty() || name.size() > static_cast<std::size_t>(yv::dde::kLongestPointName))
    return false;
  for (char c : name)
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) == 0x7F) return false;
  // Moved only on success; after a refused name the caller's position is unchanged.
  from = close + 1;
  return true;
}

// Tries the point numbers in rising order, so the lowest one wins when several points share a
// name.
int dde_find_point_id(const std::string& name) {
  int first = 1, last = 0;
  Kind_Number_Range(yv::kPointClass, first, last);
  for (int n = first; n <= last; ++n)
    if (ddeEntityName(yv::kPointClass, n) == name) return n;
  return 0;
}
