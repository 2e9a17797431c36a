/*
 * Measures texts without drawing them. Each face is made once at a fixed design height, its
 * character widths and metrics are cached, and every request scales those numbers to the height
 * asked for. Widths also follow the global width factor in Text_Output, so a caller sets it before
 * measuring and puts it back afterwards, as measureText does. Texts with markup are reduced to
 * plain characters first, but only on the measureText path; the other functions take their text as
 * it is.
 */
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "base/engine_reset.h"
#include "output/font_matching.h"
#include "output/truetype_markup.h"
#include "output/truetype_text.h"
#include "shell/text_slots.h"

using namespace yv::ttf;

namespace yv::ttf {
YV_ENGINE_RECORD(Text_Output_State, Text_Output);
}  // namespace yv::ttf

namespace {

constexpr unsigned kFirstCode = 32, kLastCode = 255;

// One face at the design height: its character widths, metrics and the
// design height over its ascent.
struct Face_Metrics {
  std::string face;  // lower case
  // The sign of the height asked for is part of the cache key, its size is not.
  bool negative = false;
  int weight = 400;
  bool italic = false;
  std::array<int, kLastCode - kFirstCode + 1> widths{};
  Font_Metrics metrics;
  double designOverAscent = 1.0;
};

std::vector<Face_Metrics> cache;
void clearCache() { cache.clear(); }
YV_ENGINE_RESET_HOOK(clearCache);

// Makes the face at the design height and reads what the cache keeps; an
// outline without an ascent is tried again at the normal weight, and still
// none takes the text metrics' ascent.
Face_Metrics measureFace(const Font_Description& d) {
  // The key fields are copied from the request before the design copy is changed, so a face that
  // needs the retry below is still found under the weight asked for.
  Face_Metrics m;
  m.face = lowerCase(d.face);
  m.negative = d.height < 0;
  m.weight = d.weight;
  m.italic = d.italic;
  Font_Description design = d;
  design.height = m.negative ? -kDesignHeight : kDesignHeight;
  // Width, angles and underline are cleared because they are not part of the key: requests that
  // differ only in them share one entry.
  design.width = 0;
  design.escapement = design.orientation = 0;
  design.underline = false;
  const std::uint32_t font = createFont(design);
  // A face that cannot be made is cached as well, with widths of 0 and a ratio of 1, and is not
  // tried again until the cache is cleared.
  if (font == 0) return m;
  charWidths(font, kFirstCode, kLastCode, m.widths.data());
  fontMetrics(font, m.metrics);
  deleteFont(font);
  int ascent = m.metrics.outlineAscent;
  if (ascent == 0 && design.weight != 400) {
    design.weight = 400;
    Font_Metrics normal;
    const std::uint32_t retry = createFont(design);
    // Only the ascent comes from the normal weight; widths and the other metrics stay those of the
    // weight asked for.
    if (retry != 0 && fontMetrics(retry, normal)) ascent = normal.outlineAscent;
    deleteFont(retry);
  }
  if (ascent == 0) ascent = m.metrics.ascent;
  m.designOverAscent = ascent > 0 ? static_cast<double>(kDesignHeight) / ascent : 1.0;
  return m;
}

// The face name asked for against a cached one (kept in lower case).
bool sameFace(const std::string& lower, const std::string& asked) {
  if (lower.size() != asked.size()) return false;
  // std::tolower needs a value in the range of unsigned char, so bytes above 127 are converted
  // first.
  for (std::size_t i = 0; i < lower.size(); ++i)
    if (lower[i] != static_cast<char>(std::tolower(static_cast<unsigned char>(asked[i]))))
      return false;
  return true;
}

// The reference points into the cache vector. A later call that adds a face may move the entries,
// so it must not be kept across another lookup or a clear.
const Face_Metrics& faceMetrics(const Font_Description& d) {
  for (const Face_Metrics& m : cache)
    if (m.negative == (d.height < 0) && m.weight == d.weight && m.italic == d.italic &&
        sameFace(m.face, d.face))
      return m;
  cache.push_back(measureFace(d));
  return cache.back();
}

// Codes below 32 have no width. An unsigned char cannot exceed 255, so the index needs no upper
// check.
int widthOf(const Face_Metrics& m, unsigned char c) {
  return c >= kFirstCode ? m.widths[c - kFirstCode] : 0;
}

// The running width of the text after each character, in device pixels at
// the height, handed to `each`; gives the whole width.
template <typename Each>
double runningWidths(const Face_Metrics& m, double height, std::string_view text, Each each) {
  // The sum is kept unrounded. A character 600 wide at a design height of 1000 would give 6 pixels
  // at height 10 and factor 1.
  const double horizontal = std::abs(height) / kDesignHeight * Text_Output.widthFactor;
  double sum = 0;
  for (const char c : text) {
    sum += widthOf(m, static_cast<unsigned char>(c)) * horizontal;
    each(sum);
  }
  return sum;
}

// A negative length means the whole text, and one beyond the end is cut to the text.
std::string_view cut(std::string_view text, int length) {
  return length < 0 ? text : text.substr(0, std::min<std::size_t>(text.size(), length));
}

}  // namespace

namespace yv::ttf {

int cachedFaces() { return static_cast<int>(cache.size()); }

// The shifts are fractions of the text's width and height: code 5 is half of both. A code outside
// 0 to 8 counts as 0.
Alignment_Shift alignmentShift(int code) {
  static constexpr Alignment_Shift kShifts[] = {{0, 0},     {1, 0}, {0.5, 0}, {0, 0.5}, {1, 0.5},
                                                {0.5, 0.5}, {0, 1}, {1, 1},   {0.5, 1}};
  return code >= 0 && code <= 8 ? kShifts[code] : kShifts[0];
}

std::string plainText(std::string_view text) {
  if (!hasMarkup(text)) return std::string(text);
  std::string out;
  Markup_Reader reader(text);
  Markup_Chunk chunk;
  while (reader.next(chunk)) {
    // The parts of a stack stand one over the other, so only the longer one adds width. Longer
    // means more characters, not more pixels, and on a tie the upper part is taken. This chunk
    // already holds both parts, so the StackLower chunk is skipped.
    if (chunk.part == Markup_Part::StackUpper) {
      out += chunk.upper.size() >= chunk.lower.size() ? chunk.upper : chunk.lower;
    } else if (chunk.part != Markup_Part::StackLower) {
      out += chunk.text;
    }
  }
  return out;
}

}  // namespace yv::ttf

void ttfSetOpaque(int flag) { Text_Output.opaque = flag; }

double ttfSetWidthFactor(double factor) {
  const double previous = Text_Output.widthFactor;
  Text_Output.widthFactor = factor;
  return previous;
}

void ttfTextFit(const Font_Description& d, double height, std::string_view text, double maxWidth,
                int& fit, std::vector<double>& running, double& width, double& lineHeight) {
  const Face_Metrics& m = faceMetrics(d);
  running.clear();
  fit = 0;
  width = runningWidths(m, height, text, [&](double sum) {
    running.push_back(sum);
    // With widths of 6 each and a limit of 13 the sums are 6, 12 and 18, so fit is 2. The sums and
    // the width still cover the whole text.
    if (sum <= maxWidth) ++fit;
  });
  lineHeight = m.metrics.height * (std::abs(height) / kDesignHeight);
}

void ttfTextExtent(const Font_Description& d, double height, std::string_view text, int length,
                   double& width, double& lineHeight) {
  const Face_Metrics& m = faceMetrics(d);
  width = runningWidths(m, height, cut(text, length), [](double) {});
  lineHeight = m.metrics.height * (std::abs(height) / kDesignHeight);
}

void ttfTextMetrics(const Font_Description& d, double height, Font_Metrics& out) {
  const Face_Metrics& m = faceMetrics(d);
  const double v = std::abs(height) / kDesignHeight;
  const double h = v * Text_Output.widthFactor;
  auto scaled = [](int value, double f) { return static_cast<int>(std::lround(value * f)); };
  // Fields that are not scaled below keep their design values. Each scaled one is rounded by
  // itself, so height can differ by a pixel from ascent plus descent.
  out = m.metrics;
  out.height = scaled(m.metrics.height, v);
  out.ascent = scaled(m.metrics.ascent, v);
  out.descent = scaled(m.metrics.descent, v);
  out.internalLeading = scaled(m.metrics.internalLeading, v);
  out.externalLeading = scaled(m.metrics.externalLeading, v);
  out.outlineAscent = scaled(m.metrics.outlineAscent, v);
  out.aveCharWidth = scaled(m.metrics.aveCharWidth, h);
  out.maxCharWidth = scaled(m.metrics.maxCharWidth, h);
}

void ttfTextAdvances(const Font_Description& d, double height, std::string_view text,
                     std::vector<int>& advances) {
  advances.clear();
  long previous = 0;
  runningWidths(faceMetrics(d), height, text, [&](double sum) {
    // Rounding the running sum and not each width keeps the error from piling up: widths of 2.4
    // give sums 2.4, 4.8 and 7.2, rounded 2, 5 and 7, so the advances are 2, 3 and 2.
    const long rounded = std::lround(sum);
    advances.push_back(static_cast<int>(rounded - previous));
    previous = rounded;
  });
}

// The two ratios are inverses of each other. measureFace keeps the stored one above zero, so the
// division holds.
double ttfFontRatio(const Font_Description& d, int mode) {
  const double designOverAscent = faceMetrics(d).designOverAscent;
  switch (mode) {
    case kRatioAscentOverDesign: return 1.0 / designOverAscent;
    case kRatioDesignOverAscent: return designOverAscent;
    default: return 1.0;
  }
}

double ttfScaleByFont(const Font_Description& d, int mode, double value) {
  return value * ttfFontRatio(d, mode);
}

void ttfAdjustWidth(Font_Description& d, double height, double factor) {
  // A factor of exactly 1 leaves d.width as the caller set it.
  if (factor == 1.0) return;
  const double average = faceMetrics(d).metrics.aveCharWidth * std::abs(height) / kDesignHeight;
  // An average of 6 pixels at factor 0.8 gives 4.8 and so 5; the result never drops below 1.
  d.width = std::max(1, static_cast<int>(std::lround(average * factor)));
}

void ttfMeasureText(double& width, double& height, double slant, double textHeight,
                    double widthFactor, int bold, int entry) {
  yv::ttf::measureText(yv::textSlot(1), width, height, slant, textHeight, widthFactor, bold, entry);
}

void yv::ttf::measureText(const std::string& text, double& width, double& height, double slant,
                          double textHeight, double widthFactor, int bold, int entry) {
  width = height = 0;
  // An entry outside the table gives a width and height of 0.
  if (entry < 0 || entry >= Font_Match_Table.count) return;
  const TrueType_Font_Entry& e = Font_Match_Table.entry[entry];
  Font_Description d = e.description;
  d.weight = bold > 0 ? 700 : 400;
  d.italic = slant > 0;
  // ttfTextExtent reads the factor from the global state, so it is set for this one call and
  // restored right after. Otherwise later measurements would be stretched too.
  const double previous = ttfSetWidthFactor(widthFactor * e.width_factor);
  ttfTextExtent(d, textHeight * e.ascent_ratio, plainText(text), -1, width, height);
  ttfSetWidthFactor(previous);
}

void ttfFreeMetrics() { clearCache(); }
