#include "solids/animation_texts.h"

#include <cctype>
#include <cstdio>

#include "database/entity_class.h"
#include "files/save_numbering.h"

namespace {

// An integer field of the given width at position at (Fortran I input:
// blanks count as nothing, an all-blank field is 0); false when it is not
// a number.
bool intField(const std::string& text, std::size_t at, std::size_t width, int& value) {
  std::string field = at < text.size() ? text.substr(at, width) : std::string();
  std::string digits;
  for (char c : field)
    if (c != ' ') digits += c;
  if (digits.empty()) {
    value = 0;
    return true;
  }
  std::size_t i = digits[0] == '-' || digits[0] == '+' ? 1 : 0;
  if (i == digits.size()) return false;
  for (std::size_t k = i; k < digits.size(); ++k)
    if (!std::isdigit(static_cast<unsigned char>(digits[k]))) return false;
  if (digits.size() - i > 9) return false;
  value = std::stoi(digits);
  return true;
}

// Writes value right-justified over the field (the text grows to hold it).
bool putField(std::string& text, std::size_t at, std::size_t width, int value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%*d", static_cast<int>(width), value);
  const std::string field(buffer);
  if (field.size() > width) return false;  // does not fit: Fortran would write stars
  if (text.size() < at + width) text.resize(at + width, ' ');
  text.replace(at, width, field);
  return true;
}

constexpr std::size_t kRowCurve = 10;
constexpr std::size_t kKind = 2, kLinkField = 6;

// Positive numbers only name entities.
int mapped(const yv::animation::Renumber& f, int n) { return n > 0 ? f(n) : n; }

}  // namespace

namespace yv::animation {

bool renumberRow(std::string& text, const Renumber& curve) {
  int c = 0;
  if (!intField(text, 0, kRowCurve, c)) return false;
  if (c <= 0) return true;
  std::string out = text;
  if (!putField(out, 0, kRowCurve, curve(c))) return false;
  text = out;
  return true;
}

bool renumberMotion(std::string& text, const Renumber& line, const Renumber& symbol,
                    const Renumber& curve, bool codes) {
  int kind = 0;
  if (!intField(text, 0, kKind, kind)) return false;
  int f[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i)
    if (!intField(text, kKind + kLinkField * i, kLinkField, f[i])) return false;
  std::string out = text;
  bool ok = true;
  const auto put = [&](int i, int v) {
    ok = ok && putField(out, kKind + kLinkField * i, kLinkField, v);
  };
  if (kind == kDrawingAlongLine) {
    put(1, mapped(line, f[1]));
    put(2, mapped(symbol, f[2]));
  } else {
    put(0, mapped(symbol, f[0]));
    put(1, mapped(curve, f[1]));
    if (codes) put(2, mapped(line, f[2]));
  }
  if (!ok) return false;
  text = out;
  return true;
}

}  // namespace yv::animation

void Renumber_Keyframe_Row(std::string& text) {
  yv::animation::renumberRow(text,
                             [](int n) { return yv::drawing::newNumber(yv::kCurveClass, n); });
}
