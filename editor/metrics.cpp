/*
 * Measures each distinct font once at a height of 8192 and derives text widths, line metrics and
 * drawing steps from that by multiplication. The three public functions look the font up in the
 * one shared cache, which fills itself on a miss, and scale by the font's absolute height over
 * 8192. Widths also take g_width_factor, read at call time, so it must be set for the font before
 * measuring.
 */
#include "editor/metrics.h"

#include <cmath>
#include <cstdlib>

namespace yve {

double g_width_factor = 1.0;

FontMetricsCache& metrics_cache() {
  static FontMetricsCache cache;
  return cache;
}

namespace {

bool same_key(const pl::LogFont& a, const pl::LogFont& b) {
  return (a.height < 0) == (b.height < 0) && a.weight == b.weight && a.italic == b.italic &&
         a.charSet == b.charSet && a.faceName == b.faceName;
}

// The drawing context that measures new fonts (pixel units).
pl::Hdc measuring_dc() {
  static pl::Hdc dc = 0;
  // The first call and a context that has become invalid both end up here.
  if (!pl::isDc(dc)) dc = pl::createCompatibleDc(0);
  return dc;
}

}  // namespace

const MetricsEntry& FontMetricsCache::entry(const pl::LogFont& font) {
  for (const MetricsEntry& e : entries_)
    if (same_key(e.font, font)) return e;
  MetricsEntry e;
  e.font = font;
  pl::LogFont big = font;
  big.height = font.height < 0 ? -kReferenceHeight : kReferenceHeight;
  big.width = 0;
  // The key ignores these two, so the entry must not depend on which variant came first.
  big.underline = big.strikeOut = false;
  const pl::Hdc dc = measuring_dc();
  const pl::Hfont f = pl::createFont(big);
  const pl::Hgdiobj old = pl::selectObject(dc, f);
  pl::charWidths(dc, 32, 255, e.widths);
  pl::textMetrics(dc, e.metrics);
  pl::outlineAscent(dc, e.outline_ascent);
  // A font must be deselected before it can be deleted.
  pl::selectObject(dc, old);
  pl::deleteObject(f);
  // Only the outline ascent is taken from the normal weight; widths and other metrics keep the
  // requested one.
  if (e.outline_ascent == 0 && big.weight != pl::weight::Normal) {
    big.weight = pl::weight::Normal;
    const pl::Hfont normal = pl::createFont(big);
    const pl::Hgdiobj previous = pl::selectObject(dc, normal);
    pl::outlineAscent(dc, e.outline_ascent);
    pl::selectObject(dc, previous);
    pl::deleteObject(normal);
  }
  if (e.outline_ascent == 0) e.outline_ascent = e.metrics.ascent;
  entries_.push_back(e);
  return entries_.back();
}

double measure_text(const pl::LogFont& font, std::string_view text, double limit, int* fit) {
  const MetricsEntry& e = metrics_cache().entry(font);
  const double f = std::abs(font.height) / static_cast<double>(kReferenceHeight);
  double sum = 0;
  int count = 0;
  for (char ch : text) {
    // The cast keeps bytes above 127 from becoming negative indexes.
    const double w = char_width(e, f, static_cast<unsigned char>(ch));
    // An exact fit counts: widths 4, 6 and 3 with limit 10 give 2 characters and the sum 10.
    if (limit >= 0 && sum + w > limit) break;
    sum += w;
    ++count;
  }
  if (fit) *fit = count;
  return sum;
}

ScaledMetrics text_metrics(const pl::LogFont& font) {
  const MetricsEntry& e = metrics_cache().entry(font);
  const double f = std::abs(font.height) / static_cast<double>(kReferenceHeight);
  const double w = g_width_factor * f;
  ScaledMetrics m;
  m.height = e.metrics.height * f;
  m.ascent = e.outline_ascent * f;
  m.descent = e.metrics.descent * f;
  m.internal_leading = e.metrics.internalLeading * f;
  m.external_leading = e.metrics.externalLeading * f;
  m.ave_char_width = e.metrics.aveCharWidth * w;
  m.max_char_width = e.metrics.maxCharWidth * w;
  return m;
}

std::vector<int> advance_widths(const pl::LogFont& font, std::string_view text, double scale,
                                double origin) {
  const MetricsEntry& e = metrics_cache().entry(font);
  const double f = std::abs(font.height) / static_cast<double>(kReferenceHeight);
  std::vector<int> steps;
  steps.reserve(text.size());
  double sum = origin;
  long previous = std::lround(sum * scale);
  for (char ch : text) {
    sum += char_width(e, f, static_cast<unsigned char>(ch));
    // Widths of 1.4 from origin 0 at scale 1 round to 1, 3, 4, giving steps 1, 2, 1.
    const long now = std::lround(sum * scale);
    steps.push_back(static_cast<int>(now - previous));
    previous = now;
  }
  return steps;
}

}  // namespace yve
