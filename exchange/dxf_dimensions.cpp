// DIMENSION items on the engine side: a dimension record of the program's
// own kinds (item 9) with its points, texts, terminators and direction
// words, or a reference symbol of the dimension's block (item 209).
#include <cmath>
#include <string>
#include <string_view>

#include "bridge/bridge.h"
#include "console/text_buffers.h"
#include "database/dimension_record.h"
#include "database/entities.h"
#include "database/numbering.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "database/style_words.h"
#include "database/text_store.h"
#include "database/utilities.h"
#include "exchange/block_table.h"
#include "exchange/dimension_reader.h"
#include "exchange/dxf_blocks.h"
#include "exchange/dxf_converters.h"
#include "exchange/dxf_dimensions.h"
#include "exchange/dxf_import_state.h"
#include "exchange/dxf_later_converters.h"
#include "exchange/dxf_point_store.h"
#include "exchange/import_accessors.h"
#include "exchange/import_settings.h"
#include "graphics/kernel_aliases.h"
#include "graphics/pen_state.h"
#include "graphics/world_coordinates.h"
#include "symbols/dimension_settings.h"

namespace {

namespace dim = yv::dimension;
namespace dr = yv::dimension_read;
namespace dc = yv::dimension_code;

constexpr int kTextHeightWord = 100;
constexpr int kFullTurn = 36000;
constexpr int kPointReach = 100;
constexpr double kLeastOblique = 0.01;

int hundredths(double degrees) { return Nearest_Int(degrees * 100.0); }

// An angle of the file in hundredths of a degree within a full turn (0 ..
// 35999); one that is no number counts as 0.
int turnHundredths(double degrees) {
  if (!std::isfinite(degrees)) return 0;
  int a = hundredths(std::fmod(degrees, 360.0)) % kFullTurn;
  if (a < 0) a += kFullTurn;
  return a;
}

// A text into the text store; its reference, 0 for an empty text.
int storedText(const std::string& text) {
  if (text.empty()) return 0;
  const int n = static_cast<int>(text.size());
  Text_Buffers.text.set(std::string_view(text));
  int page = 0, offset = 0, ref = 0;
  Store_Text(n, page, offset);
  Pack_Text_Ref(ref, n, page, offset);
  return ref;
}

// The oblique angle brought into 0..180 as word 13 counts it.
double obliqueForWord(double oblique) {
  if (!std::isfinite(oblique)) return 0;
  // Steps of 180 taken at once: a huge angle must not take forever.
  oblique = std::fmod(oblique, 180.0);
  if (oblique < 0) oblique = 180.0 - oblique;
  return oblique;
}

// Stores the points with the coincidence search; false when one cannot be.
bool storePoints(const double (*points)[3], int* numbers, int count) {
  double flat[9];
  for (int k = 0; k < count; ++k)
    for (int i = 0; i < 3; ++i) flat[3 * k + i] = points[k][i];
  int status = 0;
  Dxf_Store_Points(flat, numbers, count, status, kPointReach);
  return status == 0;
}

}  // namespace

int Dxf_Direction_Word(int aligned, double rotation) {
  if (aligned != 0) return dc::kAligned;
  return dc::kAngleBase + turnHundredths(rotation) % dc::kAngleSteps;
}

int Dxf_Second_Direction_Word(int type, double rotation, double oblique) {
  if (type != dr::kRotated) return dc::kAligned;
  return dc::kAngleBase + turnHundredths(rotation) % dc::kAngleSteps +
         hundredths(obliqueForWord(oblique));
}

void Pack_Dimension_Code(int& out, int code, int b, int c, int gap) {
  out = code * 500 + std::abs(gap) * 4 + b * 2 + c;
  if (gap < 0) out = -out;
}

double Dxf_Terminator_Scale(int kind, double size) {
  const bool halved = kind == 4 || kind == 7 || kind == 8 || kind == 9;
  return halved ? size / 2 : size;
}

void Dxf_Dimension_Attributes(int& style_word, int& attribute_word) {
  int code = 0;
  Make_Style_Word(style_word, std::abs(Pen_State.currentPen), code);
  Set_Attribute_Colour(attribute_word, Pen_State.colourCode);
}

void Get_Dwg_Dim_Text(std::string& prefix, int& prefix_length, std::string& suffix,
                      int& suffix_length, int& replace) {
  rdwg_dim_text_parts(prefix, prefix_length, suffix, suffix_length, replace);
}

void Dxf_Dimension(int&, int& status) {
  status = 0;
  int failed = 0, n = 0;
  New_Dimension_Numbers(1, failed, n);
  if (failed != 0 || n <= 0) {
    status = 1;
    return;
  }
  Load_Dimension(n);
  Dimension_Record& r = Current.dimension.rec;
  r.zero(0, dim::kWords);
  Rdwg_Dim_Values v;
  rdwg_dim_values(v);
  Rdwg_Dim_Geometry g;
  rdwg_dim_geometry(g);

  int layer = 0, pen = 0, style = 0, width = 0;
  rdwg_get_attrs(layer, pen, style, width);
  yv::dxfTakeAttributes(g.layer, v.pen, style, width);
  double lengthFactor = v.lengthFactor;
  r.setDbl(dim::kLengths, v.textForm != 0 ? v.tolerance[0] : 0.0);
  r.setDbl(dim::kLengths + 2, v.textForm != 0 ? v.tolerance[1] : 0.0);
  for (int i = 0; i < 3; ++i) r.setDbl(dim::kAngles + 2 * i, g.angles[i]);
  int terminator = v.terminatorKind < 0 ? 6 - v.terminatorKind : v.terminatorKind;
  r.setDbl(dim::kFactors + 2, v.scale * v.textHeight);
  r.setDbl(dim::kFactors + 4, v.scale * Dxf_Terminator_Scale(terminator, v.terminatorSize));
  r.w[dim::kLayer] = Dxf_Layer_Word(g.layer, Pen_State.colourCode);

  // The texts around the measurement.
  std::string prefix, suffix;
  int prefixLength = 0, suffixLength = 0, replace = 0;
  Get_Dwg_Dim_Text(prefix, prefixLength, suffix, suffixLength, replace);
  r.w[dim::kText1] = storedText(prefix);
  r.w[dim::kText2] = storedText(suffix);
  r.w[dim::kTextLengths] =
      kTextHeightWord + prefixLength * dc::kTextWordPrefix + suffixLength * dc::kTextWordHeight;

  const int direction = Dxf_Direction_Word(g.aligned, g.rotation);
  r.w[dim::kReference2] = Dxf_Second_Direction_Word(g.type, g.rotation, g.oblique);
  if (std::isfinite(g.oblique) && std::fabs(g.oblique) > kLeastOblique)
    lengthFactor = -lengthFactor;
  r.setDbl(dim::kFactors, lengthFactor);

  // The kind word: the program kind, and the decimals, extension code and
  // text flag of the format.
  int code = 0;
  Pack_Dimension_Code(code, Stored_Decimal_Code(Dxf_Import_Settings.defaultDimPlaces), 0,
                      replace != 0 ? 0 : 1, g.gap);
  Join_Halves(r.w[dim::kKind], g.kind, code);

  int first = 0;
  if (!storePoints(&g.points[0], &first, 1)) {
    status = 1;
    return;
  }
  r.w[dim::kFirstPoint] = first;
  r.w[dim::kSecondPoint] = 0;

  const int shapes[2] = {terminator, terminator};
  const int sizes[2] = {Terminator_Size_Code_Of_Kind(terminator),
                        Terminator_Size_Code_Of_Kind(terminator)};
  int terminators = 0;
  Pack_Text_Style(terminators, shapes, sizes);
  r.w[dim::kWord5] = terminators;
  int styleWord = 0, attribute = r.w[dim::kLayer];
  Dxf_Dimension_Attributes(styleWord, attribute);
  r.w[dim::kLayer] = attribute;
  Join_Halves(r.w[dim::kStyle], styleWord, v.textForm);

  const int further = g.kind == dr::kAngularKind ? 3 : 2;
  int numbers[3] = {};
  if (!storePoints(&g.points[3], numbers, further)) {
    status = 1;
    return;
  }
  r.w[dim::kFurtherCount] = further;
  r.w[dim::kReference] = direction;
  // The record is written before its point chain, whose node it then holds.
  Put_Dimension(n);
  Add_Dimension_Ref_To_Point(first, n);
  int node = 0;
  Store_Dimension_Point_Chain(numbers, n, further, node);
  Load_Dimension(n);
  Last_Entity = {n, yv::dxf_entity::kDimension};
}

void Dxf_Dimension_Block(int& block, int& status) {
  Rdwg_Insert_Values v;
  rdwg_dim_block_values(v);
  Dxf_Block_Symbol(block, v, status);
}
