/*
 * Shifts the curve, symbol and line numbers held in keyframe texts: Offset_Keyframes picks the
 * marked symbols and hands rewrite a renumbering, which it applies to one attribute at a time.
 */
#include <string>

#include "attributes/nga.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "solids/animation_texts.h"
#include "solids/keyframe_fields.h"

namespace {

namespace an = yv::animation;

std::string attribute(int symbol, int code) {
  std::string text;
  int length = 0;
  Get_NGA(yv::kSymbolClass, symbol, code, text, length);
  return length > 0 ? text.substr(0, static_cast<std::size_t>(length)) : std::string();
}

// Rewrites attribute `code` when the renumbering reads it and changes it.
template <class Change>
void rewrite(int symbol, int code, Change change) {
  std::string text = attribute(symbol, code);
  if (an::trimmed(text).empty()) return;
  const std::string before = text;
  if (change(text) && text != before)
    Put_NGA(yv::kSymbolClass, symbol, code, text, static_cast<int>(text.size()));
}

}  // namespace

void Offset_Keyframes(int symbolOffset, int curveOffset, int lineOffset, int& status) {
  status = 0;
  if (symbolOffset == 0 && curveOffset == 0 && lineOffset == 0) return;
  const auto plus = [](int offset) { return [offset](int n) { return n + offset; }; };
  // Only symbols above symbolOffset are shifted: with an offset of 40 the walk starts at symbol
  // 41, and symbols 1 to 40 keep their texts.
  for (int s = symbolOffset + 1; s <= Drawing_Counts.highest(yv::kSymbolClass); ++s) {
    if (an::trimmed(attribute(s, an::kMarker)) != an::kMarkerText) continue;
    for (int code = an::kFirstRow; code <= an::kLastRow; ++code)
      rewrite(s, code, [&](std::string& t) { return an::renumberRow(t, plus(curveOffset)); });
    // The motion record is renumbered with all three offsets, whereas a row takes the curve offset
    // alone.
    rewrite(s, an::kMotionRecord, [&](std::string& t) {
      return an::renumberMotion(t, plus(lineOffset), plus(symbolOffset), plus(curveOffset), true);
    });
  }
}
