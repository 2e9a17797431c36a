/*
 * Loads the kept table settings into seven dialog values, runs the dialog and turns the answers
 * back into settings. The kinds, labels, ranges and values are parallel arrays in the order of
 * Item, so an item moved in one must move in all of them. The record is written only after the
 * dialog was accepted, and the caller gets the scaled row height, where 0 tells it to ask for a
 * box.
 */
#include "commands/table_file_dialog.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "commands/table_file_settings.h"
#include "console/option_lists.h"
#include "geometry/drawing_scale.h"

namespace {

namespace tf = yv::table_file;

constexpr int kTitle = 2147, kItems = 7;
constexpr int kList = 7, kCheckBox = 1, kReal = 3;
constexpr int kKinds[kItems] = {kList, kList, kCheckBox, kCheckBox, kCheckBox, kReal, kReal};
constexpr int kLabels[kItems] = {2059, 2060, 2061, 2062, 2063, 2064, 2065};
constexpr int kOrientationEntries = 2067, kDirectionEntries = 2069;
// Item ranges, low and high: the lists' first entry message and count.
constexpr double kRanges[2 * kItems] = {
    kOrientationEntries, 2, kDirectionEntries, 2, 0, 0, 0, 0, 0, 0, 0.001, 1000.0, 0.1, 1.0};
constexpr double kNoHeight = 1e-20;
enum Item { kOrientation, kDirection, kGrid, kFitBox, kRowBox, kRowHeight, kTextFactor };

bool on(double value) { return value >= 1.0; }
// A list's answer (its entry, by magnitude) as a setting of 1 or 2.
int entry(double value) {
  // The sign is dropped and the result held to the list: -2 gives 2, 0 gives 1.
  return std::clamp(static_cast<int>(std::lround(std::fabs(value))), 1, 2);
}

}  // namespace

void Ask_Table_File_Options(double& rowHeight, int& status) {
  Table_File_Settings_Record& s = Table_File_Settings;
  const double base = Drawing_Scale_Common.baseScale;
  // A kept height of zero means a box sized the last table, so just then one of the two box items
  // starts ticked.
  const bool boxed = std::fabs(s.rowHeight * base) < kNoHeight;
  double values[kItems] = {static_cast<double>(s.orientation),
                           static_cast<double>(s.direction),
                           static_cast<double>(s.gridLines),
                           boxed && s.boxMode == tf::kBoxHoldsTable ? 1.0 : 0.0,
                           boxed && s.boxMode == tf::kBoxIsOneRow ? 1.0 : 0.0,
                           s.rowHeight,
                           s.textFactor};
  std::string answers[kItems];
  std::fill(std::begin(answers), std::end(answers), "+-");
  int kinds[kItems];
  std::copy(std::begin(kKinds), std::end(kKinds), kinds);
  int result = 0;
  Option_Dialog(kTitle, kItems, kinds, kLabels, values, answers, 1, kRanges, result);
  status = result < 0 ? result : 0;
  if (status != 0) return;
  s.orientation = entry(values[kOrientation]);
  s.direction = entry(values[kDirection]);
  s.gridLines = on(values[kGrid]) ? 1 : 0;
  s.rowHeight = values[kRowHeight];
  s.textFactor = values[kTextFactor];
  rowHeight = s.rowHeight * base;
  // A ticked box overrides the typed height, and with both ticked the whole-table box wins. The
  // zero kept here makes the next dialog start with that box ticked.
  if (on(values[kFitBox]) || on(values[kRowBox])) {
    s.boxMode = on(values[kFitBox]) ? tf::kBoxHoldsTable : tf::kBoxIsOneRow;
    s.rowHeight = 0.0;
    rowHeight = 0.0;
  }
}
