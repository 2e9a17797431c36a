// The dimension step of the export walk: each dimension is drawn by the
// dimension code while the output hooks catch its lines, arrowheads and
// texts, either into an anonymous block of its own named by DIMENSION
// entities (mode 1) or as plain geometry beside the other entities (mode 2).
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/engine_reset.h"
#include "database/dimension_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/file_name_forms.h"
#include "database/journalled_puts.h"
#include "database/numbering.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/utilities.h"
#include "display/draw_switches.h"
#include "exchange/dxf_export.h"
#include "exchange/export_dimension_writers.h"
#include "exchange/export_dimensions.h"
#include "exchange/export_walk.h"
#include "exchange/export_walk_steps.h"
#include "geometry/drawing_scale.h"
#include "shell/text_slots.h"
#include "symbols/dimension_generation.h"
#include "symbols/dimension_numbers.h"
#include "symbols/dimension_settings.h"
#include "symbols/symbol_files.h"
#include "symbols/text_settings.h"

// Shared by the steps of one dimension: Measure_Dimension refills skip and ordered,
// definitionPoints and beginDimension read ordered, and Export_Dimensions sets kind before the
// drawing and back to 0 after the walk.
YV_ENGINE_RECORD(Dimension_Export_State_Record, Dimension_Export_State);

namespace {

namespace dim = yv::dimension;
namespace dk = yv::dimension_kind;
namespace dc = yv::dimension_code;

constexpr int kDimensionsMessage = 2472;
constexpr int kBlockMode = 1, kGeometryMode = 2;
constexpr int kGeometryRadius = 500;  // count words from here (modulo 1000) are arc lengths
constexpr int kLastLinePerpendicular = 2999999;
constexpr int kSizeWordUnits = 100;
constexpr double kSmallScale = 1e-8;
constexpr int kAngularPoints = 3;

// The mode of the dimension in the current record under the kept setting.
int dimensionModeOf(int setting, int kind, int countWord) {
  // A kept geometry setting wins over everything; block mode can only be narrowed per dimension,
  // never forced on.
  if (setting == kGeometryMode || kind >= dk::kArea || kind == dk::kValueOnly) return kGeometryMode;
  // The sign and the thousands of the count word do not matter here: -1523 gives 523, an arc
  // length, so plain geometry.
  if (kind == dk::kRadius && std::abs(countWord) % 1000 >= kGeometryRadius) return kGeometryMode;
  if (Dxf_Output_State.scaleFactor != 1.0) return kGeometryMode;
  return kBlockMode;
}

// A point number below 1 gives the origin instead of a lookup.
void worldPoint(int p, double (&xyz)[3]) {
  xyz[0] = xyz[1] = xyz[2] = 0;
  if (p >= 1) Get_Point_Xyz3(p, xyz);
}

void definitionPoint(int code, int p) {
  double xyz[3];
  worldPoint(p, xyz);
  wdwg_dim_point(code, xyz);
}

// The definition points of mode 1; false when the dimension is passed over.
bool definitionPoints(int n, const Dimension_Record& r, int kind) {
  // Codes follow a fixed layout: 1 the first point, 2 the second, and from 3 on the measured
  // points. A missing second point is entered as code -1 at the origin, so that the measured
  // points still begin at the third entry.
  definitionPoint(1, r.w[dim::kFirstPoint]);
  const int second = r.w[dim::kSecondPoint];
  // Kinds 7 and 8 keep a text point there once their count word is negative.
  const bool textPoint =
      kind != dk::kAngular && kind != dk::kRadius ? true : r.w[dim::kFurtherCount] < 0;
  if (second >= 1 && second < dim::kPointCodeLimit && textPoint)
    definitionPoint(2, second);
  else
    wdwg_dim_point(-1, {0, 0, 0});
  // For this kind the reference word is a circle number, checked against the highest one before
  // the lookup; centre and start point become codes 3 and 4.
  if (kind == dk::kRadius) {
    int centre = 0, start = 0, end = 0, axis = 0, spare = 0;
    double ratio = 1;
    const int circle = r.w[dim::kReference];
    if (circle < 1 || circle > Drawing_Counts.highest(yv::kCircleClass)) return false;
    Get_Circle_Points(circle, centre, start, end, axis, spare, ratio);
    if (centre < 1 || start < 1) return false;
    definitionPoint(3, centre);
    definitionPoint(4, start);
    return true;
  }
  std::vector<int> points = Dimension_Export_State.ordered;
  // An angle takes its arm, vertex and arm as the chain holds them.
  if (kind == dk::kAngular) {
    // The full list room is handed over because the chain may hold more points than the three kept
    // here.
    std::vector<int> list(yv::kDimensionListRoom);
    int total = 0;
    Get_Dimension_Points(n, total, list.data(), 1);
    points.assign(list.begin(), list.begin() + std::min(total, kAngularPoints));
  }
  // Codes 1 and 2 are already in Dimension_Points when this refuses, so the caller has to clear
  // the list.
  if (points.size() < 2) return false;
  for (std::size_t k = 0; k < points.size(); ++k)
    definitionPoint(static_cast<int>(k) + 3, points[k]);
  return true;
}

// Multiplies into the style's linear factor. The float literals are widened on purpose of value:
// writing them as doubles would change the last digits of the result. Units not listed count as 1.
double unitFactor(int unit) {
  switch (unit) {
    case 2: return 0.001;
    case 3:
    case 5: return static_cast<double>(0.03937008f);
    case 4: return static_cast<double>(0.00328084f);
    default: return 1.0;
  }
}

// Mode 1 before the drawing: the points, the style and the block.
bool beginDimension(int n, const Dimension_Record& r, int kind, int& type, double (&p)[3],
                    double (&q)[3]) {
  // Export_Dimensions lets a bearing through without a first point, but definition point 1 cannot
  // do without it.
  if (r.w[dim::kFirstPoint] == 0) return false;
  // The reference word of a radius is a circle, so it is blanked here lest it be read as a line
  // code below.
  int direction = kind == dk::kRadius ? 0 : r.w[dim::kReference];
  Dimension_Output_Type(kind, r.w[dim::kFurtherCount], direction, type);
  p[0] = p[1] = p[2] = q[0] = q[1] = q[2] = 0;
  if (direction >= 1 && direction <= kLastLinePerpendicular) {
    // The remainder is the line number and 0 names no line. Get_Line_Ends_Abs takes it by
    // reference, hence the second test after the call. For codes outside the range p and q stay
    // zero.
    int line = direction % dc::kParallelLast;
    if (line == 0) return false;
    int p1 = 0, p2 = 0;
    Get_Line_Ends_Abs(line, p1, p2, p[0], p[1], p[2], q[0], q[1], q[2]);
    if (line == 0) return false;
  }
  const int textWord = r.w[dim::kTextLengths];
  const int heightCode = std::abs(textWord) % dc::kTextWordHeight;
  // Factors below 0.0001, an unset 0 included, count as 1. Sizes are held in hundredths: a height
  // code of 350 with factor 2 gives 350 * 2 / 100 = 7.0.
  const double textFactor = r.dbl(dim::kFactors + 2) < 0.0001 ? 1.0 : r.dbl(dim::kFactors + 2);
  const double sizeFactor = r.dbl(dim::kFactors + 4) < 0.0001 ? 1.0 : r.dbl(dim::kFactors + 4);
  const double textHeight = heightCode * textFactor / kSizeWordUnits;
  int kinds[2], sizes[2];
  Split_Code_Nibbles(r.w[dim::kWord5] % dc::kTerminatorWord14, kinds, sizes);
  double arrow = 0;
  // Only the first terminator's size is used; the style takes one arrow size for both ends, though
  // it takes both kinds.
  Dimension_Size_From_Code(sizes[0], kinds[0], arrow);
  arrow *= sizeFactor;
  if (!definitionPoints(n, r, kind)) return false;
  Load_Dimension(n);  // reading the point chain may have taken the current record
  std::string post;
  int length = 0;
  Dimension_Text_Override(post, length, kind, textHeight);
  std::string font;
  Symbol_File_Name(std::max(Text_Settings.fontNumber, 1), font);
  int fontNumber = 0;
  Find_Or_Add_Symbol_File(fontNumber, font);
  double scale = Dxf_Exchange_State.drawingScale;
  if (scale < kSmallScale) scale = 1.0;
  if (Dxf_Output_State.scaleFactor < kSmallScale) Dxf_Output_State.scaleFactor = 1.0;
  int formatWord = 0, low = 0;
  Split_Halves(r.w[dim::kKind], low, formatWord);
  Dimension_Format format;
  Unpack_Dimension_Format(formatWord, format);
  // Values above 6 are passed on as negatives: 6 stays 6, while 8 becomes -2.
  const int decimals = format.decimals > 6 ? 6 - format.decimals : format.decimals;
  int style = 0, modeWord = 0;
  Split_Halves(r.w[dim::kStyle], style, modeWord);
  const double tolerance[2] = {r.dbl(dim::kLengths), r.dbl(dim::kLengths + 2)};
  const int unit = Drawing_Scale_Common.unitIndex;
  const double measurement = r.dbl(dim::kFactors);
  // A stored measurement factor of 0 means 1, so with unit 2 the style gets 0.001.
  const double linear = (measurement == 0 ? 1.0 : measurement) * unitFactor(unit);
  const int fraction = Dimension_Number_Style.numberStyle % 10 != 0 ? 1 : 0;
  // wdwg_dim_style takes the post text from slot 1, so nothing that uses this slot may come
  // between the two calls.
  Set_Text_Slot(1, post, length);
  const Export_Attributes_Record& a = Export_Attributes_State;
  // A baseline dimension of one piece is a standard one.
  const int styleKind =
      kind == dk::kMultiple && Dimension_Export_State.ordered.size() == 2 ? dk::kStandard : kind;
  wdwg_dim_style(a.pen, a.layer, r.w[dim::kReference], textHeight, styleKind, decimals,
                 format.extension, format.textFlag, r.w[dim::kReference2], kinds, arrow, linear,
                 scale, modeWord % 100, tolerance, fontNumber, unit, fraction);
  // For kinds kMultiple to kRunning no block is open on return.
  if (kind < dk::kMultiple || kind > dk::kRunning) wdwg_dim_block_begin();
  return true;
}

}  // namespace

void Dimension_Output_Type(int kind, int countWord, int directionCode, int& type) {
  type = 0;
  if (kind >= 1 && kind <= dk::kLastLinear) type = directionCode == dc::kAligned ? 1 : 0;
  if (kind == dk::kAngular) type = 5;
  // The last three digits decide: 1100 gives 100 and type 3, 1099 gives 99 and type 4.
  if (kind == dk::kRadius) type = std::abs(countWord) % 1000 > 99 ? 3 : 4;
}

void Measure_Dimension(int n) {
  Dimension_Export_State_Record& e = Dimension_Export_State;
  Load_Dimension(n);
  const Dimension_Record& r = Current.dimension.rec;
  const int kind = r.w[dim::kKind] & 0xffff;
  // Cleared for every kind, since only linear kinds fill it again; otherwise the previous
  // dimension's points would remain. Other kinds leave skip at 0 and are judged later, in
  // definitionPoints.
  e.ordered.clear();
  e.skip = 0;
  if (kind >= 1 && kind <= dk::kLastLinear) {
    e.ordered = Dimension_Ordered_Points(n);
    e.skip = e.ordered.size() < 2 ? 1 : 0;
  }
  // Loaded again because callers read the current record after this, and collecting the points may
  // have replaced it.
  Load_Dimension(n);
}

void Export_Dimensions() {
  Dxf_Output_State_Record& o = Dxf_Output_State;
  // Any setting but 2 counts as block mode. It is kept apart because the loop overwrites
  // o.dimensionMode for each dimension.
  const int setting = o.dimensionMode == kGeometryMode ? kGeometryMode : kBlockMode;
  const int keptDrawAll = Draw_Switches.drawWithoutWindowTest;
  o.dimension = o.dimensionText = 1;
  Draw_Switches.drawWithoutWindowTest = 1;
  const yv::Export_Range range = yv::exportRange(yv::kDimensionClass, kDimensionsMessage);
  int written = 0;
  for (int n = range.first; n <= range.last; ++n) {
    Load_Dimension(n);
    // A bearing is placed by its line; every other kind needs its first point.
    const int first = Current.dimension.rec.w[dim::kFirstPoint];
    const bool bearing = (Current.dimension.rec.w[dim::kKind] & 0xffff) == dk::kBearing;
    // Mind the sense of the test: a nonzero answer from Point_Exists passes the dimension over.
    if ((first < 1 && !bearing) || (first >= 1 && Point_Exists(first) != 0)) continue;
    Measure_Dimension(n);
    if (Dimension_Export_State.skip != 0) continue;
    // A copy, not a reference: later steps load records and would change the words still needed
    // after the drawing, such as the angles.
    const Dimension_Record r = Current.dimension.rec;
    int style = 0, modeWord = 0;
    Split_Halves(r.w[dim::kStyle], style, modeWord);
    Decode_Attribute_Word(style, r.w[dim::kLayer]);
    const Export_Attributes_Record& a = Export_Attributes_State;
    if (Skip_Entity_For_Export(a.pen, a.layer, 0) != 0) continue;
    const int kind = r.w[dim::kKind] & 0xffff;
    Dimension_Export_State.kind = kind;
    // Starts from the kept setting, not from o.dimensionMode, or one dimension drawn as geometry
    // would turn all later ones into geometry.
    o.dimensionMode = dimensionModeOf(setting, kind, r.w[dim::kFurtherCount]);
    int type = 0;
    double p[3], q[3];
    if (o.dimensionMode == kBlockMode && !beginDimension(n, r, kind, type, p, q)) {
      // Drops the points gathered before the refusal, which would otherwise join those of the next
      // dimension.
      Dimension_Points.point.clear();
      continue;
    }
    // Drawn whatever the layer's visibility: Skip_Entity_For_Export has
    // decided, as for every other kind, whether a dimension on a layer that
    // is off is written.
    int status = 0;
    Generate_Dimension(n, 0, status);
    if (o.dimensionMode == kBlockMode) {
      double angles[3];
      // Each double takes two words of the record, hence the step of 2.
      for (int i = 0; i < 3; ++i) angles[i] = r.dbl(dim::kAngles + 2 * i);
      wdwg_dimension(type, p, q, angles, o.targetSlot, o.targetPaper);
      wdwg_dim_block_end();
    }
    Show_Class_Usage(yv::kDimensionClass, ++written);
  }
  // The loop leaves a dimension only by continue, so the kept mode and draw switch are put back
  // here whichever dimensions were passed over.
  o.dimensionMode = setting;
  Draw_Switches.drawWithoutWindowTest = keptDrawAll;
  o.dimension = o.dimensionText = 0;
  Dimension_Export_State.kind = 0;
}
