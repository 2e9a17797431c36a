/*
 * Turns keyframe rows and trails into fixed-column text and back. Writers and readers go through
 * the same width constants in the same order, so a change of layout must be made on both sides at
 * once. The readers cut the text with a running column position and fill local values first, so
 * the caller's row, trail or count changes only when the whole text has been read.
 */
#include "solids/keyframe_fields.h"

#include "console/conversions.h"

namespace {

constexpr double kSmallestScale = 0.001;
// These take 20 columns; with three angles of 10 and three scales of 8 a row is 74 columns long.
constexpr int kRowWidths[] = {10, 3, 2, 2, 3};
constexpr int kAngleWidth = 10, kScaleWidth = 8, kTrailInt = 3, kTrailText = 12;

// The field of `width` columns at `at` (short texts read as blank).
std::string_view field(std::string_view text, std::size_t& at, int width) {
  // The start is held at the end of the text, since substr throws beyond it. The position still
  // advances by the full width, so the fields after a short text come out empty. With 12
  // characters, a field of 3 at column 10 gets 2.
  const std::size_t from = std::min(at, text.size());
  at += static_cast<std::size_t>(width);
  return text.substr(from,
                     std::min<std::size_t>(static_cast<std::size_t>(width), text.size() - from));
}

}  // namespace

namespace yv::animation {

std::string trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  const std::size_t last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

std::string rowText(const Keyframe_Row& row) {
  // The fifth integer is written as 0, and readRow reads it only to check it and pass over its
  // columns.
  const int ints[] = {row.reference, row.units, row.mode, row.pathKind, 0};
  std::string text;
  for (int i = 0; i < 5; ++i) text += formatI(ints[i], kRowWidths[i]);
  for (double a : row.angles) text += formatF(a, kAngleWidth, 3);
  for (double s : row.scales) text += formatF(s, kScaleWidth, 3);
  return text;
}

bool readRow(std::string_view text, Keyframe_Row& row) {
  std::size_t at = 0;
  int ints[5] = {};
  for (int i = 0; i < 5; ++i)
    if (!readInteger(field(text, at, kRowWidths[i]), ints[i])) return false;
  Keyframe_Row r;
  r.reference = ints[0];
  r.units = ints[1];
  r.mode = ints[2];
  r.pathKind = ints[3];
  for (double& a : r.angles)
    if (!readReal(field(text, at, kAngleWidth), a)) return false;
  for (double& s : r.scales) {
    if (!readReal(field(text, at, kScaleWidth), s)) return false;
    // A blank scale field reads as 0 and so becomes 1.0 too, as does a negative one.
    if (s < kSmallestScale) s = 1.0;
  }
  row = r;
  return true;
}

std::string trailText(const Trail_Row& trail) {
  std::string text = formatI(trail.pen, kTrailInt) + formatI(trail.colour, kTrailInt) +
                     formatI(trail.weight, kTrailInt) + formatI(0, kTrailInt) +
                     formatI(0, kTrailInt);
  for (double v : trail.offset) {
    // Cutting to 12 characters first keeps the count of padding blanks from going below zero, and
    // the padding keeps the next offset in its column.
    std::string value = realText(v).substr(0, kTrailText);
    text += value + std::string(kTrailText - value.size(), ' ');
  }
  return text;
}

bool readTrail(std::string_view text, Trail_Row& trail) {
  std::size_t at = 0;
  int ints[5] = {};
  for (int& v : ints)
    if (!readInteger(field(text, at, kTrailInt), v)) return false;
  Trail_Row t;
  t.pen = ints[0];
  t.colour = ints[1];
  t.weight = ints[2];
  for (double& v : t.offset)
    if (!readReal(field(text, at, kTrailText), v)) return false;
  trail = t;
  return true;
}

bool readCount(std::string_view text, int& count) {
  const std::string t = trimmed(text);
  int n = 0;
  // The empty test is needed because a blank field would otherwise count as a number.
  if (t.empty() || !readInteger(t, n) || n < 1 || n > kMaxKeyframeRows) return false;
  count = n;
  return true;
}

}  // namespace yv::animation
