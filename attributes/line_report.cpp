// The report of a line: its ends, layer, terminators, pen and line type,
// the distance between its ends, and the choice under the report.
#include <array>

#include "attributes/entity_report_frame.h"
#include "attributes/entity_report_kinds.h"
#include "attributes/point_enquiries.h"
#include "attributes/report_lines.h"
#include "console/prompt_line.h"
#include "database/entities.h"
#include "database/style_words.h"

namespace {

constexpr int kHeaderLabel = 2790;
constexpr int kCollect = 2;
// A style word whose high half is all ones carries no terminators; it is
// the line form of the attribute flag.
constexpr unsigned kAllOnesHalf = 0xFFFFu;
constexpr int kStartMarker = 0, kEndMarker = 2;

bool highHalfAllOnes(int styleWord) {
  return ((static_cast<unsigned>(styleWord) >> 16) & kAllOnesHalf) == kAllOnesHalf;
}

}  // namespace

void Report_Line(int& n) {
  int number = n, p1 = 0, p2 = 0;
  double x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
  Get_Line_Ends_Abs(number, p1, p2, x1, y1, z1, x2, y2, z2);
  int style = 0, layerWord = 0;
  yv::readLineAttrs(n, style, layerWord);
  const int layer = yv::layerOfWord(layerWord);

  Message_Window(kCollect);
  yv::report::put("(1x,a,i9)", {yv::report::label(kHeaderLabel), n});
  yv::entity_report::flagLine(layerWord, highHalfAllOnes(style));
  Layer_Line(layer);
  Terminator_Lines(style);
  Pen_And_Type_Lines(style, yv::colourOfWord(layerWord));
  Distance_Report(x1, y1, z1, x2, y2, z2);
  yv::entity_report::tagAndAttributes(yv::entity_report::kLine, n, layerWord);

  const std::array<yv::entity_report::Marker, 2> markers = {
      {{x1, y1, z1, kStartMarker}, {x2, y2, z2, kEndMarker}}};
  yv::entity_report::markPoints(markers);
  yv::entity_report::chooseAction(yv::entity_report::kLine, n, layer, 0, markers);
}
