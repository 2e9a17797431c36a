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

Text_Defaults_Record Text_Defaults;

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

double angleOfDefault() {
  const double c = std::clamp(Text_Settings.defaultCosine, -1.0, 1.0);
  const double degrees = std::acos(c) * 180.0 / std::numbers::pi;
  return Text_Settings.defaultSine < 0.0 ? -degrees : degrees;
}

void fill(double* values, int* labels) {
  const Text_Settings_Record& t = Text_Settings;
  const Text_Defaults_Record& d = Text_Defaults;
  const bool scaled = t.scaledHeight != 0;
  for (int e = 0; e < kEntries; ++e) labels[e] = 0;
  for (int e = 0; e < 13; ++e) labels[e] = kHeightLabel + e;
  labels[0] = scaled ? kScaledHeightLabel : kHeightLabel;
  labels[13] = kJustificationLabel;
  for (int e = 16; e < 20; ++e) labels[e] = kFlagLabels + e - 16;
  labels[20] = kPickUpLabel;
  values[0] = scaled ? d.height / yv::baseScale() : d.height;
  values[2] = angleOfDefault();
  for (int k = 0; k < 3; ++k) values[4 + k] = d.further[k];
  values[7] = t.defaultLineSpacing;
  values[8] = d.widthRatio;
  values[9] = d.spacing;
  values[10] = d.slant;
  values[11] = d.newFlag1;
  values[12] = t.newFlag2;
  values[13] = -(t.newJustification + 1);
  values[16] = d.newIntegers[0];
  values[17] = d.newIntegers[1];
  values[18] = t.scaledHeight;
  values[19] = d.blanking;
}

void store(const double* values) {
  Text_Settings_Record& t = Text_Settings;
  Text_Defaults_Record& d = Text_Defaults;
  const bool scaled = t.scaledHeight != 0;
  const double height = scaled ? values[0] * yv::baseScale() : values[0];
  d.height = height;
  Set_Text_Height(height);
  Set_Text_Size(height);
  const double radians = values[2] * std::numbers::pi / 180.0;
  Set_Text_Scale(std::cos(radians), std::sin(radians), 1);
  for (int k = 0; k < 3; ++k) d.further[k] = values[4 + k];
  t.lineSpacing = t.defaultLineSpacing = values[7];
  d.widthRatio = t.widthRatio = values[8];
  t.strokeWidthUnit = t.strokeUnit * values[8];
  d.widthPercent = 100.0 * values[8];
  d.spacing = t.spacing = values[9];
  d.slant = t.slant = values[10];
  d.newFlag1 = values[11] != 0.0 ? 1 : 0;
  Set_Text_Style_Flag_2(values[12] != 0.0 ? 1 : 0);
  t.newJustification =
      std::clamp(static_cast<int>(std::fabs(values[13])) - 1, 0, kJustifications - 1);
  d.newIntegers[0] = values[16] != 0.0 ? 1 : 0;
  d.newIntegers[1] = values[17] != 0.0 ? 1 : 0;
  t.scaledHeight = values[18] != 0.0 ? 1 : 0;
  d.blanking = values[19] != 0.0 ? 1 : 0;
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
    if (result < 0) return;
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
  Text_Defaults_Record& d = Text_Defaults;
  Set_Text_Scale(t.cosine, t.sine, 1);
  d.widthRatio = t.widthRatio;
  d.spacing = t.spacing;
  d.slant = t.slant;
  d.height = t.height;
  t.newTextFont = t.fontNumber;
  d.newFlag1 = t.flag1;
  t.newFlag2 = t.flag2;
  t.newJustification = t.justification;
  Update_Status_Line();
}
