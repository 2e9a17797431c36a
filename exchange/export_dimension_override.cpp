// The post text of an exported dimension: its prefix, "<>" where the
// measurement goes, its suffix and the inch or foot mark of the drawing's
// unit, as a dimension style's DIMPOST holds it.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "console/text_buffers.h"
#include "database/dimension_record.h"
#include "database/records.h"
#include "database/text_store.h"
#include "exchange/export_dimensions.h"
#include "geometry/drawing_scale.h"
#include "symbols/dimension_settings.h"

namespace {

namespace dim = yv::dimension;
namespace dc = yv::dimension_code;

// Assembles the post text from the current dimension record: up to 10 characters of prefix, "<>",
// an R or diameter mark, a suffix and the inch or foot mark. Digits packed into two record words
// give the lengths and the place of the mark, and a negative text word asks for the diameter mark
// on kinds other than the radius. Meanwhile at remembers where the unit mark goes, so that it
// stands before the suffix.
constexpr std::size_t kLongest = 12, kLongestPrefix = 10;
constexpr char kDiameterMark = 96, kRadiusMark = 'R';
constexpr int kInchUnit = 3, kFootUnit = 4;
constexpr char kInchMark = 34, kFootMark = 39;
constexpr int kRadiusKind = 8;
constexpr int kMarkBehind = 1, kMarkInFront = 2;

std::string storedText(int ref, std::size_t length) {
  int l = 0, page = 0, offset = 0;
  Unpack_Text_Ref(ref, l, page, offset);
  if (ref == 0 || l <= 0) return {};
  Get_Stored_Text(l, page, offset);
  // The text is copied out at once, as each fetch goes through the shared Text_Buffers.
  return std::string(Text_Buffers.text.chars,
                     std::min<std::size_t>(static_cast<std::size_t>(l), length));
}

}  // namespace

void Dimension_Text_Override(std::string& text, int& length, int kind, double /*textHeight*/) {
  const Dimension_Record& r = Current.dimension.rec;
  const int textWord = r.w[dim::kTextLengths];
  const int countWord = std::abs(r.w[dim::kFurtherCount]);
  const std::size_t prefixLength =
      static_cast<std::size_t>(std::abs(textWord) / dc::kTextWordPrefix);
  const std::size_t suffixLength =
      static_cast<std::size_t>(std::abs(textWord) / dc::kTextWordHeight % 100);
  const bool radius = kind == kRadiusKind;
  // The units digit is the mode and the hundreds digit chooses the mark: 102 puts the diameter
  // mark in front, 2 the R.
  const int prefixMode = radius ? countWord % 10 : 0;
  const char mark = (countWord / 100) % 10 != 0 ? kDiameterMark : kRadiusMark;
  // A negative text height puts the diameter mark before linear values.
  const bool diameterFirst = !radius && textWord < 0;
  text.clear();
  std::size_t at = 0;
  if (prefixLength > 0) {
    // One character is kept for the mark: 9 + 1 and 2 for "<>" fill kLongest, as 10 + 2 do without
    // it.
    const std::size_t limit = (radius && prefixMode != 0) || diameterFirst ? 9 : kLongestPrefix;
    text = storedText(r.w[dim::kText1], std::min(prefixLength, limit));
    if (radius && prefixMode == kMarkInFront)
      text += mark;
    else if (diameterFirst)
      text += kDiameterMark;
    text += "<>";
    at = text.size();
  } else if (radius && prefixMode == kMarkInFront) {
    text = std::string(1, mark) + "<>";
    at = text.size();
  } else if (diameterFirst) {
    text = std::string(1, kDiameterMark) + "<>";
    at = text.size();
  }
  if (radius && prefixMode == kMarkBehind) {
    // The unit mark goes before this one: prefix A in inches gives A<>"R. A suffix X moves the
    // place on, giving A<>R"X.
    at = text.size();
    text += mark;
  }
  if (suffixLength > 0 && text.size() < kLongest) {
    at = text.size();
    text += storedText(r.w[dim::kText2], std::min(suffixLength, kLongest - text.size()));
  }
  const int unit = Drawing_Scale_Common.unitIndex;
  if (unit == kInchUnit || unit == kFootUnit) {
    const char unitMark = unit == kInchUnit ? kInchMark : kFootMark;
    if (text.empty())
      text = std::string("<>") + unitMark;
    else if (at >= text.size())
      text += unitMark;
    else
      text.insert(at, 1, unitMark);
  }
  length = static_cast<int>(text.size());
}
