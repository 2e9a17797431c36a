// The report of a curve: its kind, layer, pen and line type, angles and
// length, and the choice under the report (a curve is not marked).
#include <string>

#include "attributes/entity_report_frame.h"
#include "attributes/entity_report_kinds.h"
#include "attributes/report_lines.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "database/entities.h"
#include "database/style_words.h"
#include "display/curve_drawing.h"
#include "display/curve_points.h"

namespace {

constexpr int kHeaderLabel = 2824, kLengthMessage = 632;
// Nine kind names of 8 characters each, in capitals and in plain case; the
// scratch-point note (first 8 characters: the points are in the scratch
// store, next 8: they are not).
constexpr int kUpperNames = 17, kPlainNames = 18, kScratchNotes = 19;
constexpr int kNameWidth = 8, kNames = 9;
constexpr int kCollect = 2;

// Characters from..from+8 of the text, blank-padded.
std::string nameField(const std::string& text, int from) {
  std::string field(kNameWidth, ' ');
  for (int i = 0; i < kNameWidth; ++i) {
    const auto at = static_cast<std::size_t>(from + i);
    if (at < text.size()) field[static_cast<std::size_t>(i)] = text[at];
  }
  return field;
}

// Name k (1 to 9) of a list message; blank for any other k.
std::string kindName(int message, int k) {
  if (k < 1 || k > kNames) return std::string(kNameWidth, ' ');
  return nameField(yv::messageText(message), kNameWidth * (k - 1));
}

// The signed low half of a word.
int lowHalf(int word) { return static_cast<short>(word & 0xFFFF); }

}  // namespace

void Report_Curve(int& n) {
  double length = 0;
  Curve_Length(n, length);
  const bool scratch = Curve_Has_Scratch_Points(n);
  Load_Curve(n);
  const Curve_Record rec = Current.curve.rec;
  const int style = rec.w[yv::curve::kStyle], layerWord = rec.w[yv::curve::kLayer];
  const int layer = yv::layerOfWord(layerWord);
  const int k = (lowHalf(rec.w[yv::curve::kKind]) + 2) % 10;
  const std::string third = nameField(yv::messageText(kScratchNotes), scratch ? 0 : kNameWidth);

  Message_Window(kCollect);
  yv::report::put("(1x,a,i9,6x,a8,1x,a8,1x,a8)",
                  {yv::report::label(kHeaderLabel), n, kindName(kUpperNames, k),
                   kindName(kPlainNames, k), third});
  yv::entity_report::flagLine(layerWord);
  Layer_Line(layer);
  Pen_And_Type_Lines(style, yv::colourOfWord(layerWord));
  Vector_Line(rec.dbl(yv::curve::kAngles), rec.dbl(yv::curve::kAngles + 2),
              rec.dbl(yv::curve::kAngles + 4));
  Show_Message_Real(kLengthMessage, length);
  yv::entity_report::tagAndAttributes(yv::entity_report::kCurve, n, layerWord);
  yv::entity_report::chooseAction(yv::entity_report::kCurve, n, layer, 0, {});
}
