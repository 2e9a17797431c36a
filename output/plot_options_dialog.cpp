// The plot options dialog: width factor, scale, pen speed, strip plotting
// and its fields, origin offsets, the regeneration switch and the level-2
// line ends, joins, quality and extra text. The strip switch closes the
// dialog when it changes, so that the dialog is built again with the strip
// fields shown or hidden.
#include <algorithm>
#include <cmath>
#include <string>

#include "base/fixed_text.h"
#include "console/option_lists.h"
#include "gui/bar_fields.h"
#include "console/typed_input.h"
#include "output/plot_job_steps.h"
#include "output/plotter_state.h"

namespace {
constexpr int kFields = 14;
constexpr int kTitle = 2188, kStripTotalQuestion = 1365;
constexpr int kHidden = 0, kCheck = 1, kWhole = 2, kReal = 3, kText = 5, kList = 7;
constexpr int kClosingCheck = -kCheck;
constexpr int kDialectHpgl2 = 7;
constexpr int kTextChars = 256;
constexpr double kFar = 1.0e6;
// Fields (from 1) and their labels.
enum Field {
  kWidthFactor = 1,
  kScale,
  kSpeed,
  kStrips,
  kOffsetX,
  kOffsetY,
  kStripTotal,
  kStripWidth,
  kStripText,
  kRegen,
  kLineEnd,
  kLineJoin,
  kQuality,
  kExtraText
};
constexpr int kLabels[kFields] = {2111, 2112, 2113, 2114, 2115, 2116, 2117,
                                  2118, 2119, 2120, 2876, 2877, 2891, 2897};
// The list choices: first message and count.
constexpr int kLineEnds = 2879, kLineEndCount = 4;
constexpr int kLineJoins = 2884, kLineJoinCount = 6;
constexpr int kQualities = 2892, kQualityCount = 4;

struct Form {
  int kinds[kFields] = {};
  double values[kFields] = {};
  std::string texts[kFields];
  double ranges[2 * kFields] = {};
  void set(int field, int kind, double value, double low, double high) {
    kinds[field - 1] = kind;
    values[field - 1] = value;
    ranges[2 * field - 2] = low;
    ranges[2 * field - 1] = high;
    if (texts[field - 1].empty()) texts[field - 1] = " ";
  }
  void text(int field, int kind, const std::string& t) {
    set(field, kind, 0, 0, 0);
    texts[field - 1] = yv::fixedField(t, kTextChars);
  }
  double value(int field) const { return values[field - 1]; }
  int choice(int field, int count) const {
    const int c = std::abs(static_cast<int>(value(field)));
    return c >= 1 && c <= count ? c : 1;
  }
};

Form buildForm(int strips) {
  const Plotter_State_Record& s = Plotter_State;
  const bool hpgl2 = s.dialect == kDialectHpgl2;
  const bool stripFields = strips != 0 && !hpgl2;
  Form f;
  f.set(kWidthFactor, hpgl2 ? kReal : kHidden, s.width_factor, 0.01, 100);
  f.set(kScale, kReal, s.scale_factor, 0.001, 1000);
  f.set(kSpeed, kWhole, s.pen_speed, 1, 1000);
  f.set(kStrips, kClosingCheck, strips, 0, 0);
  f.set(kOffsetX, kReal, s.offset_mm[0], -kFar, kFar);
  f.set(kOffsetY, kReal, s.offset_mm[1], -kFar, kFar);
  f.set(kStripTotal, strips != 0 ? kReal : kHidden, s.strip_total, 1, kFar);
  f.set(kStripWidth, stripFields ? kReal : kHidden, s.strip_width, 1, kFar);
  f.text(kStripText, stripFields ? kText : kHidden, s.strip_text);
  f.set(kRegen, kCheck, hpgl2 && s.first_run != 0 ? 0 : s.regen_option, 0, 0);
  f.set(kLineEnd, hpgl2 ? kList : kHidden, s.line_end, kLineEnds, kLineEndCount);
  f.set(kLineJoin, hpgl2 ? kList : kHidden, s.line_join, kLineJoins, kLineJoinCount);
  f.set(kQuality, hpgl2 ? kList : kHidden, s.quality, kQualities, kQualityCount);
  f.text(kExtraText, hpgl2 ? kText : kHidden, s.extra_text);
  return f;
}

void takeForm(const Form& f) {
  Plotter_State_Record& s = Plotter_State;
  if (s.dialect == kDialectHpgl2) s.width_factor = f.value(kWidthFactor);
  s.scale_factor = f.value(kScale);
  s.pen_speed = std::max(1, static_cast<int>(std::lround(f.value(kSpeed))));
  s.offset_mm[0] = f.value(kOffsetX);
  s.offset_mm[1] = f.value(kOffsetY);
  if (s.strip_plot != 0) s.strip_total = f.value(kStripTotal);
  if (s.strip_plot != 0 && s.dialect != kDialectHpgl2) {
    s.strip_width = f.value(kStripWidth);
    s.strip_text = std::string(yv::trimmedRight(f.texts[kStripText - 1]));
  }
  s.regen_option = f.value(kRegen) != 0 ? 1 : 0;
  s.line_end = f.choice(kLineEnd, kLineEndCount);
  s.line_join = f.choice(kLineJoin, kLineJoinCount);
  s.quality = f.choice(kQuality, kQualityCount);
  if (s.dialect == kDialectHpgl2)
    s.extra_text = std::string(yv::trimmedRight(f.texts[kExtraText - 1]));
}
}  // namespace

namespace yv::plot_job {

Next askOptions() {
  Plotter_State_Record& s = Plotter_State;
  for (;;) {
    Form f = buildForm(s.strip_plot);
    int result = 0;
    Option_Dialog(kTitle, kFields, f.kinds, kLabels, f.values, f.texts, 1, f.ranges, result);
    if (result < 0) return Next::back;
    if (result == kStrips) {
      // Keep what was typed so far, then show the dialog with the strip
      // fields the new switch calls for.
      takeForm(f);
      s.strip_plot = f.value(kStrips) != 0 ? 1 : 0;
      // Closed, so that the fields it hid or showed are laid out anew.
      dlgCloseOptionDialogs();
      if (s.dialect == kDialectHpgl2 && s.strip_plot != 0) {
        double total = s.strip_total;
        int status = 0;
        Ask_Real(kStripTotalQuestion, total, total, 1, kFar, status);
        if (status == 0) s.strip_total = total;
      }
      continue;
    }
    takeForm(f);
    return Next::on;
  }
}

}  // namespace yv::plot_job
