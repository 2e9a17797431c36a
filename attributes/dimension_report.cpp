// The report of a dimension: its kind, the two reference words, the size
// factors of its number and terminators, and the choice under the report
// (a dimension is not marked).
#include <string>

#include "attributes/entity_report_frame.h"
#include "attributes/entity_report_kinds.h"
#include "attributes/report_lines.h"
#include "console/prompt_line.h"
#include "database/entities.h"
#include "database/style_words.h"

namespace {

constexpr int kHeaderLabel = 2207, kKindLabel = 3386, kReferenceLabel = 3387,
              kSecondReferenceLabel = 3404;
constexpr int kCollect = 2;
// The size factors of the dimension's number and terminators.
constexpr int kNumberFactor = 17, kTerminatorFactor = 19;

void namedLine(int label, const std::string& field, int length) {
  yv::report::put("(1x,a,1x,a)",
                  {yv::report::label(label), field.substr(0, static_cast<std::size_t>(length))});
}

void referenceLine(int label, int word) {
  std::string field;
  int length = 0;
  Dimension_Reference_Text(word, field, length);
  namedLine(label, field, length);
}

}  // namespace

void Report_Dimension(int& n) {
  Load_Dimension(n);
  const Dimension_Record rec = Current.dimension.rec;
  const int layerWord = rec.w[yv::dimension::kLayer];
  const int layer = yv::layerOfWord(layerWord);

  Message_Window(kCollect);
  yv::report::put("(1x,a,i9)", {yv::report::label(kHeaderLabel), n});
  yv::entity_report::flagLine(layerWord);
  Layer_Line(layer);
  Pen_And_Type_Lines(rec.w[yv::dimension::kStyle], yv::colourOfWord(layerWord));
  Vector_Line(rec.dbl(yv::dimension::kAngles), rec.dbl(yv::dimension::kAngles + 2),
              rec.dbl(yv::dimension::kAngles + 4));
  std::string kind;
  int kindLength = 0;
  Dimension_Kind_Name(static_cast<short>(rec.w[yv::dimension::kKind] & 0xFFFF), kind, kindLength);
  namedLine(kKindLabel, kind, kindLength);
  referenceLine(kReferenceLabel, rec.w[yv::dimension::kReference]);
  referenceLine(kSecondReferenceLabel, rec.w[yv::dimension::kReference2]);
  yv::report::put("(1x,'Dimension Number Size Scaling Factor:-',f9.3)", {rec.dbl(kNumberFactor)});
  yv::report::put("(1x,'Dimension Terminator Size Scaling Factor:-',f9.3)",
                  {rec.dbl(kTerminatorFactor)});
  yv::entity_report::tagAndAttributes(yv::entity_report::kDimension, n, layerWord);
  yv::entity_report::chooseAction(yv::entity_report::kDimension, n, layer, 0, {});
}
