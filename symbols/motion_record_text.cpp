// The motion record of a symbol as its attribute text: written, read back,
// cleared and renumbered for a save. The body lives beside the symbol
// attributes it reads and writes; its interface is the animation's.
#include <cmath>
#include <cstdlib>
#include <string>

#include "attributes/nga.h"
#include "base/fixed_text.h"
#include "console/conversions.h"
#include "database/entity_class.h"
#include "files/save_numbering.h"
#include "solids/animation_texts.h"
#include "solids/motion_records.h"

namespace {

namespace an = yv::animation;

constexpr std::size_t kKindWidth = 2, kIntWidth = 6, kRealWidth = 10;
constexpr std::size_t kRecordChars = 80;

std::string intText(int value, std::size_t width) {
  std::string t = std::to_string(value);
  // A number too wide for its field is written as stars, as a format does.
  if (t.size() > width) return std::string(width, '*');
  return std::string(width - t.size(), ' ') + t;
}

std::string realText(double value) {
  std::string t;
  int length = 0;
  Real_To_Text(value, t, length);
  t = t.substr(0, static_cast<std::size_t>(std::max(length, 0)));
  if (t.size() > kRealWidth) t = t.substr(0, kRealWidth);
  return std::string(kRealWidth - t.size(), ' ') + t;
}

// A field of the record (blanks alone read as 0); false when it is no number.
bool intField(const std::string& text, std::size_t at, std::size_t width, int& value) {
  std::string digits;
  for (std::size_t i = at; i < at + width && i < text.size(); ++i)
    if (text[i] != ' ') digits += text[i];
  value = 0;
  if (digits.empty()) return true;
  char* end = nullptr;
  const long v = std::strtol(digits.c_str(), &end, 10);
  if (*end != '\0' || v > 999999 || v < -99999) return false;
  value = static_cast<int>(v);
  return true;
}

bool realField(const std::string& text, std::size_t at, double& value) {
  std::string digits;
  for (std::size_t i = at; i < at + kRealWidth && i < text.size(); ++i)
    if (text[i] != ' ') digits += text[i];
  value = 0.0;
  if (digits.empty()) return true;
  char* end = nullptr;
  value = std::strtod(digits.c_str(), &end);
  return *end == '\0' && std::isfinite(value);
}

std::string attributeText(int symbol, int code) {
  std::string text;
  int length = 0;
  Get_NGA(yv::kSymbolClass, symbol, code, text, length);
  return std::string(yv::trimmedRight(text.substr(0, static_cast<std::size_t>(length))));
}

bool readRecord(const std::string& text, Motion_Record& record) {
  Motion_Record r;
  if (!intField(text, 0, kKindWidth, r.kind)) return false;
  int f[4] = {0, 0, 0, 0};
  const int ints = r.kind == an::kDrawingAlongLine ? 4 : 3;
  for (int i = 0; i < ints; ++i)
    if (!intField(text, kKindWidth + kIntWidth * i, kIntWidth, f[i])) return false;
  if (r.kind == an::kDrawingAlongLine) {
    r.follow = f[1];
    r.curve = f[2];
    r.code = f[3];
  } else {
    r.follow = f[0];
    r.curve = f[1];
    r.code = f[2];
    const std::size_t reals = kKindWidth + 3 * kIntWidth;
    for (int i = 0; i < 3; ++i)
      if (!realField(text, reals + kRealWidth * i, r.t1[i]) ||
          !realField(text, reals + kRealWidth * (i + 3), r.t2[i]))
        return false;
  }
  record = r;
  return true;
}

int magnitude(int n) { return std::abs(n); }

}  // namespace

void Write_Motion_Record(int kind, int symbol, int code, int follow, int curve, const double* t1,
                         const double* t2) {
  if (symbol <= 0) return;
  std::string text = intText(kind, kKindWidth);
  if (kind == an::kDrawingAlongLine) {
    // The line, the symbol and the curve number follow a zero field.
    for (int v : {0, code, follow, curve}) text += intText(v, kIntWidth);
  } else {
    for (int v : {follow, curve, code}) text += intText(v, kIntWidth);
    for (int i = 0; i < 3; ++i) text += realText(t1 ? t1[i] : 0.0);
    for (int i = 0; i < 3; ++i) text += realText(t2 ? t2[i] : 0.0);
  }
  if (text.size() > kRecordChars) text.resize(kRecordChars);
  const std::string marker = an::kMarkerText;
  Put_NGA(yv::kSymbolClass, symbol, an::kMarker, marker, static_cast<int>(marker.size()));
  Put_NGA(yv::kSymbolClass, symbol, an::kMotionRecord, text, static_cast<int>(text.size()));
}

void Read_Motion_Kind(int& kind, int symbol, Motion_Record& record) {
  kind = 0;
  record = Motion_Record{};
  if (symbol <= 0) return;
  if (attributeText(symbol, an::kMarker) != an::kMarkerText) return;
  const std::string text = attributeText(symbol, an::kMotionRecord);
  if (text.empty()) return;
  Motion_Record r;
  if (!readRecord(text, r)) return;
  record = r;
  kind = r.kind;
}

void Clear_Motion_Record(int symbol) {
  if (symbol <= 0) return;
  // An empty text of the record's own length: Put_NGA with length 0 empties it.
  Put_NGA(yv::kSymbolClass, symbol, an::kMotionRecord, std::string(), 0);
}

void Renumber_Motion_Record(std::string& text) {
  using yv::drawing::newNumber;
  int kind = 0;
  if (!intField(text, 0, kKindWidth, kind)) return;
  const auto line = [](int n) { return newNumber(yv::kLineClass, n); };
  const auto symbol = [](int n) { return newNumber(yv::kSymbolClass, n); };
  const auto curve = [](int n) { return newNumber(yv::kCurveClass, n); };
  if (kind == an::kDrawingAlongLine) {
    // The curve number counts within the shown drawing: it stays.
    an::renumberMotion(
        text, [&](int n) { return magnitude(line(n)); },
        [&](int n) { return magnitude(symbol(n)); }, [](int n) { return n; }, false);
    return;
  }
  an::renumberMotion(text, line, symbol, curve, true);
}
