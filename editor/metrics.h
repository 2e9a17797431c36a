// Font metrics measured once per distinct font, large and in pixels, and
// scaled to each font's height afterwards: every measurement of the layout is
// a table lookup and a sum, independent of the screen and the zoom.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fonts/font.h"

namespace yve {

inline constexpr int kReferenceHeight = 8192;

struct MetricsEntry {
  int widths[224] = {};  // characters 32 to 255 at the reference height
  pl::TextMetrics metrics;
  int outline_ascent = 0;
  pl::LogFont font;
};

// Metrics of a font scaled to its height (logical units).
struct ScaledMetrics {
  double height = 0, ascent = 0, descent = 0, internal_leading = 0, external_leading = 0;
  double ave_char_width = 0, max_char_width = 0;
};

class FontMetricsCache {
 public:
  // The entry of a font (the height is the font's own; only its sign, the
  // weight, italic, the character set and the face name tell fonts apart).
  const MetricsEntry& entry(const pl::LogFont& font);
  std::size_t size() const { return entries_.size(); }
  void clear() {
    entries_.clear();
    ++generation_;
  }
  // Grows at every clear: what points at entries is stale once it changed.
  std::uint64_t generation() const { return generation_; }

 private:
  std::deque<MetricsEntry> entries_;  // entries stay where they are as the cache grows
  std::uint64_t generation_ = 0;
};

FontMetricsCache& metrics_cache();
// The width scale ÷ 100 of the font selected last.
extern double g_width_factor;

// The width of one character of the font (height in logical units). Control
// characters (a pasted tab, a typed Ctrl+letter) are as wide as a blank.
inline double char_width(const MetricsEntry& e, double height_factor, unsigned char ch) {
  const int w = ch < 32 ? e.widths[0] : e.widths[ch - 32];
  return w * height_factor * g_width_factor;
}
// Sum of the widths; with a limit >= 0, stops before the first character
// that would take the sum beyond it and reports how many fit.
double measure_text(const pl::LogFont& font, std::string_view text, double limit = -1,
                    int* fit = nullptr);
ScaledMetrics text_metrics(const pl::LogFont& font);
// Steps for drawing: running sums rounded, each minus the previous one, so
// the drawn characters never drift from the measured positions. scale turns
// logical units into the drawing units.
std::vector<int> advance_widths(const pl::LogFont& font, std::string_view text, double scale,
                                double origin);

}  // namespace yve
