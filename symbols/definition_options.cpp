/*
 * Offers the kept export options in a dialog and writes the answers back into the same global
 * record, which makes them the next defaults. The answers travel in one array of doubles in item
 * order, four ticks as 0 or 1 and then two whole numbers. The record is touched only once the
 * dialog has been accepted.
 */
#include "symbols/definition_options.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/engine_reset.h"
#include "console/option_lists.h"

YV_ENGINE_RECORD(Definition_Options_Record, Definition_Options);

namespace {
constexpr int kTitle = 2143, kItems = 6;
constexpr int kCheck = 1, kWhole = 2;
constexpr int kFewestRows = 7, kMostRows = 61;
constexpr int kLabels[kItems] = {1710, 1711, 1712, 1713, 1714, 1715};

double tick(bool on) { return on ? 1.0 : 0.0; }
// Rounds to the nearest whole number, so 40.9999 gives 41 where a plain cast would give 40.
int whole(double v) { return static_cast<int>(std::lround(v)); }
}  // namespace

bool Ask_Definition_Options() {
  Definition_Options_Record& o = Definition_Options;
  const int kinds[kItems] = {kCheck, kCheck, kCheck, kCheck, kWhole, kWhole};
  double values[kItems] = {tick(o.pickEach),     tick(o.penChanges), tick(o.fixedWidth),
                           tick(o.storedWindow), double(o.gridRows), double(o.maxWidthCells)};
  // A low and a high limit for each item, in item order; the four check boxes have 0 and 0.
  const double ranges[2 * kItems] = {0, 0, 0,           0,         0,           0,
                                     0, 0, kFewestRows, kMostRows, kFewestRows, kMostRows};
  std::string texts[kItems];
  int result = 0;
  Option_Dialog(kTitle, kItems, kinds, kLabels, values, texts, 1, ranges, result);
  if (result < 0) return false;
  o.pickEach = values[0] != 0.0;
  o.penChanges = values[1] != 0.0;
  o.fixedWidth = values[2] != 0.0;
  o.storedWindow = values[3] != 0.0;
  // The dialog checks the ranges; a value from elsewhere is held to them.
  o.gridRows = std::clamp(whole(values[4]), kFewestRows, kMostRows);
  o.maxWidthCells = std::clamp(whole(values[5]), kFewestRows, kMostRows);
  return true;
}
