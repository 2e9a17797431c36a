// The text settings of a program: set from a flag word and reals, or
// through the text settings dialog, and read back in every mode.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "console/drawing_settings.h"
#include "console/pen_settings.h"
#include "kirn/kirn_setting_builtins.h"
#include "symbols/text_defaults.h"
#include "symbols/text_settings.h"

namespace {

namespace tf = yv::kirn::text_flag;
constexpr int kSetMode = 1, kDialogMode = 2;
constexpr double kDegree = std::numbers::pi / 180.0;

int bit(int flags, int mask) { return (flags & mask) != 0 ? 1 : 0; }

int justificationOf(int flags) {
  const int row = (flags & tf::kRow3) != 0 ? 6 : (flags & tf::kRow2) != 0 ? 3 : 0;
  return (flags & tf::kJustificationBits) + row;
}

void setFromArguments(int flags, double height, double angle, const double* further,
                      double widthRatio, double slant, double spacing) {
  Text_Settings_Record& t = Text_Settings;
  Text_Style& w = t.wanted;
  const int justification = justificationOf(flags);
  Set_Text_Justification(justification);
  w.justification = justification;
  w.flag1 = bit(flags, tf::kStyle1);
  w.flag2 = bit(flags, tf::kStyle2);
  yv::setTextStyleFlags(w.flag1, w.flag2);
  t.newIntegers[0] = bit(flags, tf::kTextFlag);
  t.newIntegers[1] = bit(flags, tf::kNewTextFlag);
  t.scaledHeight = bit(flags, tf::kDrawingUnits);
  t.blanking = bit(flags, tf::kTextFrames);
  // The width ratio first: the stroke units of the height follow it.
  Set_Text_Width_Ratio(widthRatio);
  w.widthRatio = widthRatio;
  t.widthPercent = 100.0 * widthRatio;
  const double stored = t.scaledHeight != 0 ? height * yv::baseScale() : height;
  Set_Text_Height(stored);
  w.height = stored;
  Set_Text_Scale(std::cos(angle * kDegree), std::sin(angle * kDegree), 1);
  std::copy_n(further, 3, t.furtherReals);
  yv::setTextSpacingSlant(spacing, slant);
  w.spacing = spacing;
  w.slant = slant;
}

int flagWord() {
  const Text_Settings_Record& t = Text_Settings;
  int j = t.justification, flags = 0;
  if (j > 5) {
    flags |= tf::kRow3;
    j -= 6;
  } else if (j > 2) {
    flags |= tf::kRow2;
    j -= 3;
  }
  flags |= j & tf::kJustificationBits;
  if (t.flag1 != 0) flags |= tf::kStyle1;
  if (t.flag2 != 0) flags |= tf::kStyle2;
  if (t.newIntegers[0] != 0) flags |= tf::kTextFlag;
  if (t.newIntegers[1] != 0) flags |= tf::kNewTextFlag;
  if (t.scaledHeight != 0) flags |= tf::kDrawingUnits;
  if (t.blanking != 0) flags |= tf::kTextFrames;
  return flags;
}

double angleInDegrees() {
  const Text_Settings_Record& t = Text_Settings;
  const double degrees = std::acos(std::clamp(t.cosine, -1.0, 1.0)) / kDegree;
  return t.sine < 0.0 ? -degrees : degrees;
}

}  // namespace

void Kirn_Text_Settings(int& mode, int& flags, double& height, double& angle, double& further1,
                        double& further2, double& further3, double& widthRatio, double& slant,
                        double& spacing, int& status) {
  if (mode == kSetMode) {
    const double further[3] = {further1, further2, further3};
    setFromArguments(flags, height, angle, further, widthRatio, slant, spacing);
  } else if (mode == kDialogMode) {
    int button = 0;
    Text_Defaults_Command(button);
    if (button < 0) {
      status = -1;
    } else {
      // The dialog sets the justification and style flags of new texts
      // alone; the program reads the current ones back, so the user's
      // choice becomes current as well, as setting them from a flag word
      // does.
      const Text_Style& w = Text_Settings.wanted;
      Set_Text_Justification(w.justification);
      yv::setTextStyleFlags(w.flag1, w.flag2);
    }
  }
  if (status < 0) return;
  const Text_Settings_Record& t = Text_Settings;
  flags = flagWord();
  height = t.scaledHeight != 0 ? t.height / yv::baseScale() : t.height;
  angle = angleInDegrees();
  further1 = t.furtherReals[0];
  further2 = t.furtherReals[1];
  further3 = t.furtherReals[2];
  widthRatio = t.widthRatio;
  slant = t.slant;
  spacing = t.spacing;
}
