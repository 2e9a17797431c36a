/*
 * Shows a dialog of the text settings and writes the answers both to the wanted style for new
 * texts and to the current settings. fill and store mirror each other over the same entry indices,
 * which kKinds shares, so an entry that moves in one has to move in all three. The command runs
 * them in a loop: the pick-up button copies the style of a picked text into the settings and the
 * dialog is filled afresh, a negative result leaves, and other results store and end.
 */
#include "symbols/text_defaults.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "console/drawing_settings.h"
#include "console/option_lists.h"
#include "console/pen_settings.h"
#include "console/prompt_line.h"
#include "database/entity_picking.h"
#include "symbols/symbol_text_queries.h"
#include "symbols/text_settings.h"

using namespace yv::text_defaults;

namespace {

constexpr int kPickOrdinary = 5;
constexpr int kCheckBox = 1, kReal = 3, kButton = -6, kList = 7, kNone = 0;
constexpr int kJustifications = 9;
// Entry kinds 1-21: the height, nothing, the angle, nothing, the three
// further reals, line spacing, width ratio, spacing, slant, two style
// flags, the justification list, two unlabelled buttons, two integers, the
// scaled-height and blanking flags and the pick-up button.
constexpr int kKinds[kEntries] = {kReal,     kNone,     kReal,  kNone, kReal,     kReal,
                                  kReal,     kReal,     kReal,  kReal, kReal,     kCheckBox,
                                  kCheckBox, kList,     kNone,  kNone, kCheckBox, kCheckBox,
                                  kCheckBox, kCheckBox, kButton};

// The arc cosine covers 0 to 180 degrees and the sign of the sine picks the lower half, so cosine
// 0 with sine -1 gives -90. The clamp keeps a cosine rounded just past 1 from giving NaN.
double angleOfDefault() {
  const Text_Style& w = Text_Settings.wanted;
  const double c = std::clamp(w.cosine, -1.0, 1.0);
  const double degrees = std::acos(c) * 180.0 / std::numbers::pi;
  return w.sine < 0.0 ? -degrees : degrees;
}

void fill(double* values, int* labels) {
  const Text_Settings_Record& t = Text_Settings;
  const Text_Style& w = t.wanted;
  const bool scaled = t.scaledHeight != 0;
  for (int e = 0; e < kEntries; ++e) labels[e] = 0;
  for (int e = 0; e < 13; ++e) labels[e] = kHeightLabel + e;
  labels[0] = scaled ? kScaledHeightLabel : kHeightLabel;
  labels[13] = kJustificationLabel;
  for (int e = 16; e < 20; ++e) labels[e] = kFlagLabels + e - 16;
  labels[20] = kPickUpLabel;
  values[0] = scaled ? w.height / yv::baseScale() : w.height;
  values[2] = angleOfDefault();
  for (int k = 0; k < 3; ++k) values[4 + k] = t.furtherReals[k];
  values[7] = w.lineSpacing;
  values[8] = w.widthRatio;
  values[9] = w.spacing;
  values[10] = w.slant;
  values[11] = w.flag1;
  values[12] = w.flag2;
  // The list choice goes in as a negated 1-based number: justification 0 becomes -1 and 8 becomes
  // -9. store drops the sign and takes the 1 off again.
  values[13] = -(w.justification + 1);
  values[16] = t.newIntegers[0];
  values[17] = t.newIntegers[1];
  values[18] = t.scaledHeight;
  values[19] = t.blanking;
}

void store(const double* values) {
  Text_Settings_Record& t = Text_Settings;
  Text_Style& w = t.wanted;
  // Read as it stood when the dialog was filled, because the height was shown in that unit. With a
  // base scale of 2 a shown 2.5 is stored as 5, even if the user has just switched the flag, which
  // is written further down.
  const bool scaled = t.scaledHeight != 0;
  const double height = scaled ? values[0] * yv::baseScale() : values[0];
  w.height = height;
  Set_Text_Height(height);
  Set_Text_Size(height);
  const double radians = values[2] * std::numbers::pi / 180.0;
  Set_Text_Scale(std::cos(radians), std::sin(radians), 1);
  for (int k = 0; k < 3; ++k) t.furtherReals[k] = values[4 + k];
  t.lineSpacing = w.lineSpacing = values[7];
  w.widthRatio = t.widthRatio = values[8];
  t.strokeWidthUnit = t.strokeUnit * values[8];
  t.widthPercent = 100.0 * values[8];
  w.spacing = t.spacing = values[9];
  w.slant = t.slant = values[10];
  w.flag1 = values[11] != 0.0 ? 1 : 0;
  Set_Text_Style_Flag_2(values[12] != 0.0 ? 1 : 0);
  w.justification = std::clamp(static_cast<int>(std::fabs(values[13])) - 1, 0, kJustifications - 1);
  t.newIntegers[0] = values[16] != 0.0 ? 1 : 0;
  t.newIntegers[1] = values[17] != 0.0 ? 1 : 0;
  t.scaledHeight = values[18] != 0.0 ? 1 : 0;
  t.blanking = values[19] != 0.0 ? 1 : 0;
}

}  // namespace

void Text_Defaults_Command(int& button) {
  Prompt_Message(kStartMessage);
  for (;;) {
    int kinds[kEntries];
    std::copy(std::begin(kKinds), std::end(kKinds), kinds);
    int labels[kEntries];
    double values[kEntries] = {};
    std::string texts[kEntries];
    double ranges[2 * kEntries] = {};
    ranges[2 * 13] = kJustificationItems;  // the list's items
    ranges[2 * 13 + 1] = kJustifications;
    fill(values, labels);
    int result = 0;
    Option_Dialog(kTitle, kEntries, kinds, labels, values, texts, 1, ranges, result);
    button = result;
    // Leaving here skips store, but settings taken by an earlier pick-up in this loop are already
    // written and stay.
    if (result < 0) return;
    // Edits made in the dialog before the pick-up button are dropped, since the next round fills
    // the values from the settings again.
    if (result == kPickUpButton) {
      Pick_Up_Text_Settings();
      continue;
    }
    store(values);
    return;
  }
}

void Pick_Up_Text_Settings() {
  int n = 0, key = 0, confirmed = 0;
  double x = 0, y = 0, z = 0;
  Pick_Symbol(n, x, y, z, key, confirmed, kPickOrdinary);
  if (key != yv::pick_loop::kLeftButton || n < 1) return;
  // Measuring the text makes its settings current.
  double width = 0, height = 0;
  Symbol_Text_Extent(n, 0, width, height, x, y, z);
  Text_Settings_Record& t = Text_Settings;
  Text_Style& w = t.wanted;
  Set_Text_Scale(t.cosine, t.sine, 1);
  w.widthRatio = t.widthRatio;
  w.spacing = t.spacing;
  w.slant = t.slant;
  w.height = t.height;
  // The dialog has no entry for the font, so of the two ways to set the defaults here only the
  // pick-up changes it.
  w.font = t.fontNumber;
  w.flag1 = t.flag1;
  w.flag2 = t.flag2;
  w.justification = t.justification;
  Update_Status_Line();
}
