// A program line style as LTYPE elements: dashes and gaps scaled to the
// style's pattern length, and the symbols along the line placed after the
// dash entry they belong to.
#include <algorithm>
#include <cmath>

#include "exchange/export_setup_parts.h"

namespace yv::export_setup {

namespace {

using namespace yv::line_type;

struct Placed_Symbol {
  int element = 0;
  double position = 0;  // along the pattern from its start
};

bool carriesSymbol(const Line_Type_Record& style, int i) {
  return style.word(kTextLength + 4 * (i - 1)) > 0;
}

std::string symbolText(const Line_Type_Record& style, const std::string& text, int i) {
  const int start = style.word(kTextPosition + 4 * (i - 1)) - 1;
  const int length = style.word(kTextLength + 4 * (i - 1));
  if (start < 0 || start >= static_cast<int>(text.size()) || length <= 0) return {};
  return text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(length));
}

// Splits the entry of the largest size (the first of equals) into two halves.
void splitLargest(std::vector<double>& dash) {
  std::size_t at = 0;
  for (std::size_t k = 1; k < dash.size(); ++k)
    if (std::fabs(dash[k]) > std::fabs(dash[at])) at = k;
  const double half = dash[at] / 2;
  dash[at] = half;
  dash.insert(dash.begin() + static_cast<std::ptrdiff_t>(at) + 1, half);
}

}  // namespace

Ltype_Pattern wdwg_ltype_pattern(const Line_Type_Record& style, const std::string& text) {
  Ltype_Pattern p;
  p.patternLength = style.patternLength();
  if (style.word(kContinuous) != 0) {
    p.continuous = true;
    return p;
  }
  const int count = std::clamp(style.elementCount(), 0, kMaxElements);
  double sum = 0;
  for (int i = 1; i <= count; ++i) sum += style.elementLength(i);
  if (sum < 1e-10) sum = 1;
  const double scale = p.patternLength / sum;
  // A symbol sits in the middle of its element, moved by its own offset; a
  // text slot past the last element carries a symbol at the pattern's end.
  std::vector<Placed_Symbol> placed;
  double before = 0;
  for (int i = 1; i <= kElementSlots; ++i) {
    const double length = i <= count ? scale * style.elementLength(i) : 0.0;
    if (carriesSymbol(style, i))
      placed.push_back({i, length / 2 + before + style.real4(kTextAlong + 4 * (i - 1))});
    before += length;
  }
  // Dashes and gaps alternate; an element of zero length gives an entry of 0.
  for (int i = 1; i <= count; ++i) {
    const double length = scale * style.elementLength(i);
    p.dash.push_back(i % 2 == 1 ? length : -length);
  }
  if (p.dash.empty() && !placed.empty()) p.dash.push_back(p.patternLength);
  while (p.dash.size() < placed.size()) splitLargest(p.dash);
  if (p.dash.size() > static_cast<std::size_t>(kMaxDashEntries)) p.dash.resize(kMaxDashEntries);
  double reached = 0;
  for (std::size_t k = 0; k < placed.size() && k < p.dash.size(); ++k) {
    reached += std::fabs(p.dash[k]);
    const int i = placed[k].element;
    Ltype_Symbol s;
    s.font = style.elementFont(i);
    s.text = symbolText(style, text, i);
    s.entry = static_cast<int>(k);
    s.xOffset = placed[k].position - reached;
    s.yOffset = style.real4(kTextAcross + 4 * (i - 1));
    s.scale = style.real4(kTextHeight + 4 * (i - 1));
    p.symbol.push_back(s);
  }
  return p;
}

}  // namespace yv::export_setup
