// The placement of the text in hand as the engine's text converter takes
// it: the justification code and the point it belongs to, the signs that
// the generation flags give, the size rules, the attributes and the flag
// word.
#include <cctype>
#include <cmath>
#include <string>

#include "exchange/import_accessors.h"
#include "exchange/import_item_state.h"
#include "exchange/import_text_state.h"
#include "symbols/symbol_files.h"
#include "exchange/import_text_styles.h"
#include "exchange/text_entity_style.h"

namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr double kSmallestHeight = 1e-10, kHeightInstead = 0.2;
constexpr double kSmallestWidth = 0.0001;
constexpr double kNarrowWidth = 0.6;  // narrower texts are fitted by the engine
constexpr int kArcJustification = 2;
enum Flag : int { kPending = 1, kFit = 2, kArc = 8, kArcReversed = 16 };

// Column of the justification code by group 72 (0 left, 1 right, 2
// centre); aligned and fit texts start at the left.
constexpr int kColumnOf[6] = {0, 2, 1, 0, 2, 0};
// Row by group 73: baseline and bottom 0, middle 1, top 2.
constexpr int kRowOf[4] = {0, 0, 1, 2};

enum Horizontal : int {
  kLeft = 0,
  kCentre = 1,
  kRight = 2,
  kAligned = 3,
  kMiddle = 4,
  kFitted = 5
};
enum Vertical : int { kBaseline = 0, kBottom = 1, kMiddleRow = 2, kTop = 3 };

int column(int hjust) { return hjust >= 0 && hjust <= 5 ? kColumnOf[hjust] : 0; }
int row(int vjust) { return vjust >= 0 && vjust <= 3 ? kRowOf[vjust] : 0; }

void copy(const double (&from)[3], double (&to)[3]) {
  for (int i = 0; i < 3; ++i) to[i] = from[i];
}

// The symbol file that the engine draws with is a TrueType face.
bool trueTypeFile() {
  const Rdwg_Text_Styles_Record& s = Rdwg_Text_Styles;
  if (s.current < 0 || s.current >= static_cast<int>(s.files.size())) return false;
  return yv::isTrueTypeFaceName(s.files[s.current]);
}

// Aligned and fit texts keep both points as program points.
void storeFitPoints() {
  Rdwg_Text_State_Record& t = Rdwg_Text_State;
  if (t.pointNumbers[0] == 0) t.pointNumbers[0] = yv::textProgramPoint(t.insertion);
  if (t.pointNumbers[1] == 0) t.pointNumbers[1] = yv::textProgramPoint(t.alignment);
}

// The point and justification code; fit is set for aligned and fit texts.
void placePoint(double (&point)[3], int& justification, int& fit) {
  const Rdwg_Text_State_Record& t = Rdwg_Text_State;
  const bool fromAlignment = t.hjust == kCentre || t.hjust == kRight;
  justification = 3 * row(t.vjust) + column(t.hjust);
  if (t.vjust == kBottom) {
    copy(fromAlignment ? t.alignment : t.insertion, point);
    const double r = t.rotation * kRadiansPerDegree;
    point[0] -= t.height * std::sin(r) / 3;
    point[1] += t.height * std::cos(r) / 3;
    return;
  }
  if (t.vjust == kMiddleRow || t.vjust == kTop) {
    copy(t.alignment, point);
    return;
  }
  switch (t.hjust) {
    case kCentre:
    case kRight:
    case kMiddle: copy(t.alignment, point); break;
    case kAligned:
    case kFitted:
      copy(t.insertion, point);
      justification = 0;
      fit = 1;
      storeFitPoints();
      break;
    default: copy(t.insertion, point); break;
  }
  if (t.hjust == kMiddle) justification = 5;
}

}  // namespace

void rdwg_text_out(double (&point)[3], double& rotation, double& angle2, double& angle3,
                   double& obliqueTangent, double& height, double& widthFactor, int& layer,
                   int& pen, int& style, int& width, int& flags, int& justification,
                   int (&points)[2]) {
  Rdwg_Text_State_Record& t = Rdwg_Text_State;
  int fit = 0;
  placePoint(point, justification, fit);
  rotation = t.rotation;
  angle2 = t.planeAngles[0];
  angle3 = t.planeAngles[1];
  rdwg_text_height_width(height, widthFactor, obliqueTangent);
  if (std::fabs(height) < kSmallestHeight) height = kHeightInstead;
  switch (t.generation & 6) {
    case 2: widthFactor = -widthFactor; break;
    case 4:
      height = -height;
      widthFactor = -widthFactor;
      break;
    case 6: height = -height; break;
    default: break;
  }
  rdwg_get_attrs(layer, pen, style, width);
  style = 0;
  if (std::fabs(widthFactor) <= kNarrowWidth && !trueTypeFile()) fit = 1;
  points[0] = t.pointNumbers[0];
  points[1] = t.pointNumbers[1];
  flags = (Rdwg_Entity_Words.pendingRecord ? kPending : 0) + (fit ? kFit : 0) + (t.arc ? kArc : 0) +
          (t.arcReversed ? kArcReversed : 0);
  if (t.arc) justification = kArcJustification;
  t.arc = t.arcReversed = 0;
  Rdwg_Entity_Words.pendingRecord = 0;
}

void rdwg_text_height_width(double& height, double& widthFactor, double& obliqueTangent) {
  const Rdwg_Text_State_Record& t = Rdwg_Text_State;
  height = t.height;
  widthFactor = std::fabs(t.widthFactor) < kSmallestWidth ? 1.0 : t.widthFactor;
  obliqueTangent = std::tan(t.oblique * kRadiansPerDegree);
}

void rdwg_swap_points_if_right() {
  Rdwg_Text_State_Record& t = Rdwg_Text_State;
  if (t.hjust != kCentre && t.hjust != kRight && t.hjust != kMiddle) return;
  t.hjust = kLeft;
  if (t.vjust != kMiddleRow) return;
  for (int i = 0; i < 3; ++i) std::swap(t.insertion[i], t.alignment[i]);
}
