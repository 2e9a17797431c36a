// Kept drawing stores, one for each entity kind, each written by this
// program's own File > Save As (data/golden_*.DTA; YV_UPDATE_REFERENCES=1
// writes them anew from the drawings built here). Each is opened with
// File > Open, what was read is compared with a table of the entities it
// holds, and the drawing is saved again with File > Save As: the new store
// must be the kept one byte for byte, so that any change of the layout
// shows as a changed kept file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "base/text_window.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "database/store_file.h"
#include "database/utilities.h"
#include "files/drawing_names.h"
#include "files/link_history.h"
#include "files/tests/drawing_fixture.h"
#include "files/tests/sub_drawing_dialogs.h"
#include "symbols/symbol_services.h"

using namespace yv;
using namespace yv::test;
using namespace yv::test::drawing_fixture;

namespace {

namespace fs = std::filesystem;

// One entity as the table names it: its kind, layer and pen, the
// coordinates of its points in chain order, and its texts.
struct Entity_Row {
  std::string kind;
  int layer = 0, pen = 0;
  std::vector<double> xyz;
  std::string text;
  bool operator==(const Entity_Row&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Entity_Row& r) {
  o << "{\"" << r.kind << "\", " << r.layer << ", " << r.pen << ", {";
  for (std::size_t i = 0; i < r.xyz.size(); ++i) o << (i ? ", " : "") << r.xyz[i];
  return o << "}, \"" << r.text << "\"}";
}

std::vector<double> xyzOf(int p) {
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(p, x, y, z);
  return {x, y, z};
}

void addPoint(std::vector<double>& v, int p) {
  const std::vector<double> c = xyzOf(p);
  v.insert(v.end(), c.begin(), c.end());
}

// The point words of a chain (markers and edge words left out).
std::vector<double> chainPoints(int node) {
  std::vector<double> v;
  for (int w : yv::chainWords(node)) {
    const int m = std::abs(w);
    if (w == 0 || m >= yv::drawing::kFarWord) continue;
    addPoint(v, m >= yv::drawing::kOffsetPointBase ? m - yv::drawing::kOffsetPointBase : m);
  }
  return v;
}

std::string circleKind(const Circle_Record& r) {
  if (r.w[circle::kRatio] != circle::kRatioScale) return "ellipse";
  return r.w[circle::kEnd] == r.w[circle::kStart] ? "circle" : "arc";
}

std::string symbolKind(int code) {
  switch (Symbol_Code_Kind(code)) {
    case symbol_kind::kString: return ((code >> 16) & 0xffff) == 1 ? "text" : "symbol";
    case symbol_kind::kReference998: return "reference";
    case symbol_kind::kBitmap: return "bitmap";
    default: return "other";
  }
}

// Every layer past the first and every entity of the drawing, class by class.
std::vector<Entity_Row> entitiesRead() {
  std::vector<Entity_Row> rows;
  for (int l = 2; l <= Layer_Table.count; ++l) {
    std::int32_t r[layer::kWords];
    Get_Store_Record(Layer_Table.store, l, r);
    std::string name;
    for (int i = 0; i < layer::kNameWords; ++i) name += store::wordText(r[i]);
    rows.push_back({"layer", l, r[layer::kPen], {}, std::string(yv::trimmedRight(name))});
  }
  for (int p = 1; p <= Drawing_Counts.highest(kPointClass); ++p)
    rows.push_back({"point", 0, 0, xyzOf(p), ""});
  for (int n = 1; n <= Drawing_Counts.highest(kLineClass); ++n) {
    int a = 0, b = 0;
    Get_Line_Points(n, a, b);
    std::int32_t pair[2];
    Get_Store_Pair(Stores.lineAttrs, n, pair);
    Entity_Row row{"line", layerOfWord(pair[1]), Pen_Of_Style_Word(pair[0]), {}, ""};
    addPoint(row.xyz, a);
    addPoint(row.xyz, b);
    rows.push_back(row);
  }
  for (int n = 1; n <= Drawing_Counts.highest(kCurveClass); ++n) {
    Load_Curve(n);
    const auto& r = Current.curve.rec;
    rows.push_back({"curve " + std::to_string(r.w[curve::kKind] & 0xffff),
                    layerOfWord(r.w[curve::kLayer]), Pen_Of_Style_Word(r.w[curve::kStyle]),
                    chainPoints(Chains.curveOffset + n), ""});
  }
  for (int n = 1; n <= Drawing_Counts.highest(kCircleClass); ++n) {
    Load_Circle(n);
    const auto& r = Current.circle.rec;
    Entity_Row row{circleKind(r),
                   layerOfWord(r.w[circle::kLayer]),
                   Pen_Of_Style_Word(r.w[circle::kStyle]),
                   {},
                   ""};
    for (int i : {circle::kCentre, circle::kStart, circle::kEnd, circle::kAxisPoint})
      addPoint(row.xyz, std::abs(r.w[i]));
    rows.push_back(row);
  }
  for (int n = 1; n <= Drawing_Counts.highest(kSymbolClass); ++n) {
    Load_Symbol(n);
    const auto& r = Current.symbol.rec;
    rows.push_back({symbolKind(r.w[symbol::kCode]),
                    layerOfWord(r.w[symbol::kLayer]),
                    Pen_Of_Style_Word(r.w[symbol::kStyle]),
                    {r.dbl(symbol::kPosition), r.dbl(symbol::kPosition + 2),
                     r.dbl(symbol::kPosition + 4), r.dbl(symbol::kHeight)},
                    textOf(r.w[symbol::kText])});
  }
  for (int n = 1; n <= Drawing_Counts.highest(kPlaneClass); ++n) {
    Load_Plane(n);
    const auto& r = Current.plane.rec;
    const bool hatched = r.w[plane::kKindHatch] != plane::kPlain;
    rows.push_back({hatched ? "hatch" : "plane", layerOfWord(r.w[plane::kLayer]),
                    Pen_Of_Style_Word(r.w[plane::kStyle]), chainPoints(Chains.planeOffset + n),
                    ""});
  }
  for (int n = 1; n <= Drawing_Counts.highest(kDimensionClass); ++n) {
    Load_Dimension(n);
    const auto& r = Current.dimension.rec;
    Entity_Row row{"dimension " + std::to_string(r.w[dimension::kKind] & 0xffff),
                   layerOfWord(r.w[dimension::kLayer]),
                   Pen_Of_Style_Word(r.w[dimension::kStyle]),
                   {},
                   textOf(r.w[dimension::kText1]) + "|" + textOf(r.w[dimension::kText2])};
    addPoint(row.xyz, r.w[dimension::kFirstPoint]);
    addPoint(row.xyz, r.w[dimension::kSecondPoint]);
    const std::vector<double> further = chainPoints(Chains.dimensionOffset + n);
    row.xyz.insert(row.xyz.end(), further.begin(), further.end());
    rows.push_back(row);
  }
  return rows;
}

// The drawings of the kept stores.

int layerNamed(const std::string& name) {
  std::string field = yv::fixedField(name, 32);
  Find_Or_Add_Layer(field, 1);
  return Layer_Table.inHand;
}

int styleOf(int pen, int code = 0) { return pen | (code << style::kCodeShift); }

void line(int a, int b, int pen, int layerWord) {
  int st = 0;
  yv::drawing::newLineRecord(a, b, styleOf(pen), layerWord, st);
}

void buildPoints() {
  point(0, 0, 0);
  point(12.5, -3.25, 0);
  point(-7, 4, 2.5);
}

void buildLines() {
  const int walls = layerNamed("WALLS");
  const int a = point(0, 0, 0), b = point(10, 0, 0), c = point(10, 5, 1.5);
  line(a, b, 3, 1);
  line(b, c, 5, walls);
  int st = 0;
  yv::drawing::newLineRecord(c, a, styleOf(7, 2), walls, st);  // dashed
}

void buildArcs() {
  const int centre = point(5, 5, 0), start = point(8, 5, 0), end = point(5, 8, 0);
  const int axis = point(5, 7, 0);
  struct {
    int end, ratio, axis, pen;
  } const kinds[] = {{start, circle::kRatioScale, start, 2},  // a circle: it ends at its start
                     {end, circle::kRatioScale, end, 4},      // an arc
                     {start, 5000, axis, 6}};                 // an ellipse, half as high
  for (const auto& k : kinds) {
    int failed = 0, n = 0;
    New_Circle_Numbers(1, failed, n);
    Load_Circle(n);
    auto& r = Current.circle.rec;
    r.zero(0, circle::kExtents);
    r.resetExtents(circle::kExtents);
    r.w[circle::kCentre] = centre;
    r.w[circle::kStart] = start;
    r.w[circle::kEnd] = k.end;
    r.w[circle::kRatio] = k.ratio;
    r.w[circle::kAxisPoint] = k.axis;
    r.w[circle::kStyle] = styleOf(k.pen);
    r.w[circle::kLayer] = 1;
    r.w[circle::kResolution] = 48;
    Put_Circle(n);
    for (int p : {centre, start, k.end, k.axis}) ref(p, kCircleWordBase + n);
  }
}

void curveThrough(const std::vector<int>& points, int kind, int pen) {
  int failed = 0, n = 0;
  New_Curve_Numbers(1, failed, n);
  Load_Curve(n);
  auto& r = Current.curve.rec;
  r.zero(0, curve::kExtents);
  r.resetExtents(curve::kExtents);
  r.w[curve::kStyle] = styleOf(pen);
  r.w[curve::kLayer] = 1;
  r.w[curve::kKind] = kind;
  int node = Chains.curveOffset + n;
  for (int p : points) {
    Append_Chain_Word(p, node);
    ref(p, kCurveWordBase + n);
  }
  Put_Curve(n);
}

void buildCurves() {
  const int a = point(0, 0, 0), b = point(4, 3, 0), c = point(8, 0, 0), d = point(12, 4, 0);
  curveThrough({a, b, c, d}, curve::kPointToPoint, 3);
  curveThrough({a, b, c}, 0, 5);  // smooth through the points
}

void textAt(const std::string& t, int code, double x, double y, double height, int pen, int tie) {
  int failed = 0, n = 0;
  New_Symbol_Numbers(1, failed, n);
  Load_Symbol(n);
  auto& r = Current.symbol.rec;
  r.zero(0, symbol::kExtents);
  r.resetExtents(symbol::kExtents);
  r.w[symbol::kText] = text(t);
  r.w[symbol::kLayer] = 1;
  r.w[symbol::kCode] = code;
  r.w[symbol::kStyle] = styleOf(pen);
  r.w[symbol::kTie1] = tie;
  r.setDbl(symbol::kHeight, height);
  r.setDbl(symbol::kPosition, x);
  r.setDbl(symbol::kPosition + 2, y);
  r.setDbl(symbol::kWidthRatio, 1.0);
  Put_Symbol(n);
  if (tie != 0) ref(tie, kSymbolWordBase + n);
}

constexpr int kTextFont = 1 << 16;   // symbol file 1, the text font
constexpr int kReferenceCode = 998;  // a reference symbol: its text names a drawing

void buildTexts() {
  const int at = point(2, 3, 0);
  textAt("GROUND FLOOR", kTextFont | 65, 2, 3, 2.5, 4, at);
  textAt("Scale 1:50", kTextFont | 65, 0, -5, 1.75, 2, 0);
}

// A symbol of a second symbol file (not on this computer: the drawing keeps
// its name), a reference symbol and a bitmap, whose texts are file names.
void buildSymbols() {
  Symbol_File_Table.count = 2;
  Symbol_File_Table.names[2] = yv::fixedField("FURNITURE", 256);
  textAt("A", (2 << 16) | 7, 1, 1, 1.0, 3, 0);
  textAt("PARTS|DOOR", kReferenceCode, 6, 1, 1.0, 1, 0);
  textAt("LOGO.BMP", symbol::kBitmapCode, 10, 1, 4.0, 1, 0);
}

int planeOf(const std::vector<int>& chainWords, int codeWord, int pen) {
  int failed = 0, n = 0;
  New_Plane_Numbers(1, failed, n);
  Load_Plane(n);
  auto& r = Current.plane.rec;
  r.zero(0, plane::kExtents);
  r.resetExtents(plane::kExtents);
  r.w[plane::kStyle] = styleOf(pen);
  r.w[plane::kLayer] = 1;
  r.w[plane::kKindHatch] = codeWord;
  r.setDbl(plane::kFactor, 1.0);
  int node = Chains.planeOffset + n;
  for (int w : chainWords) Append_Chain_Word(w, node);
  for (int w : chainWords)
    if (w > 0) ref(w, kPlaneWordBase + n);
  Put_Plane(n);
  return n;
}

void buildHatches() {
  const int a = point(0, 0, 0), b = point(6, 0, 0), c = point(6, 4, 0), d = point(0, 4, 0);
  planeOf({a, b, c, d, a}, plane::kPlain, 8);  // a filled plane
  int hatch = 0;
  Join_Halves(hatch, 0, 3);  // no fill, hatch pattern 3
  const int n = planeOf({a, b, c, a}, hatch, 9);
  Load_Plane(n);
  Current.plane.rec.w[plane::kSurfaceWord] = 45;  // the hatch angle
  Current.plane.rec.setDbl(plane::kFactor, 2.0);  // its spacing factor
  Put_Plane(n);
}

void buildDimensions() {
  const int a = point(0, 0, 0), b = point(10, 0, 0), c = point(10, 6, 0);
  int st = 0;
  yv::drawing::newLineRecord(a, b, styleOf(1), 1, st);
  int failed = 0, n = 0;
  New_Dimension_Numbers(1, failed, n);
  Load_Dimension(n);
  auto& r = Current.dimension.rec;
  r.zero(0, dimension::kExtents);
  r.resetExtents(dimension::kExtents);
  r.w[dimension::kFirstPoint] = a;
  r.w[dimension::kSecondPoint] = b;
  r.w[dimension::kFurtherCount] = 1;
  r.w[dimension::kReference] = 1 * dimension::kReferenceBand + 1;  // along line 1
  r.w[dimension::kTextLengths] = 5 * 10000000 + 3 * 100000;
  r.w[dimension::kText1] = text("10.00");
  r.w[dimension::kText2] = text("MM ");
  r.w[dimension::kLayer] = 1;
  r.w[dimension::kKind] = 1;
  r.w[dimension::kStyle] = styleOf(6);
  r.setDbl(dimension::kLengths, 0.1);
  r.setDbl(dimension::kLengths + 2, 0.05);
  r.setDbl(dimension::kAngles, 1.0);
  for (int i : {0, 2, 4}) r.setDbl(dimension::kFactors + i, 1.0);
  int node = Chains.dimensionOffset + n;
  Append_Chain_Word(c, node);
  Put_Dimension(n);
  for (int p : {a, b, c}) ref(p, kDimensionWordBase + n);
}

// Layers with pens and states of their own, a line on each.
void buildLayers() {
  int previous = point(0, 0, 0);
  const struct {
    const char* name;
    int pen, state;
  } layers[] = {{"WALLS", 3, layer::kOnBit},
                {"DOORS", 5, layer::kOnBit + layer::kBackgroundBit},
                {"HIDDEN", 7, 0}};
  double x = 0;
  for (const auto& l : layers) {
    const int n = layerNamed(l.name);
    std::int32_t r[layer::kWords];
    Get_Store_Record(Layer_Table.store, n, r);
    r[layer::kPen] = l.pen;
    r[layer::kState] = l.state;
    Put_Store_Record(Layer_Table.store, n, r);
    Set_Layer_State_Word(n, l.state);
    const int p = point(x += 5, 0, 0);
    line(previous, p, l.pen, n);
    previous = p;
  }
}

struct Golden_Case {
  const char* store;  // the kept store in data/ and its entry
  std::function<void()> build;
  std::vector<Entity_Row> rows;
};

void PrintTo(const Golden_Case& c, std::ostream* o) { *o << c.store; }

const std::vector<Golden_Case>& goldenCases() {
  static const std::vector<Golden_Case> cases = {
      {"POINTS",
       buildPoints,
       {{"point", 0, 0, {0, 0, 0}, ""},
        {"point", 0, 0, {12.5, -3.25, 0}, ""},
        {"point", 0, 0, {-7, 4, 2.5}, ""}}},
      {"LINES",
       buildLines,
       {{"layer", 2, 1, {}, "WALLS"},
        {"point", 0, 0, {0, 0, 0}, ""},
        {"point", 0, 0, {10, 0, 0}, ""},
        {"point", 0, 0, {10, 5, 1.5}, ""},
        {"line", 1, 3, {0, 0, 0, 10, 0, 0}, ""},
        {"line", 2, 5, {10, 0, 0, 10, 5, 1.5}, ""},
        {"line", 2, 7, {10, 5, 1.5, 0, 0, 0}, ""}}},
      // Circles: centre, start, end and axis point.
      {"ARCS",
       buildArcs,
       {{"point", 0, 0, {5, 5, 0}, ""},
        {"point", 0, 0, {8, 5, 0}, ""},
        {"point", 0, 0, {5, 8, 0}, ""},
        {"point", 0, 0, {5, 7, 0}, ""},
        {"circle", 1, 2, {5, 5, 0, 8, 5, 0, 8, 5, 0, 8, 5, 0}, ""},
        {"arc", 1, 4, {5, 5, 0, 8, 5, 0, 5, 8, 0, 5, 8, 0}, ""},
        {"ellipse", 1, 6, {5, 5, 0, 8, 5, 0, 8, 5, 0, 5, 7, 0}, ""}}},
      {"CURVES",
       buildCurves,
       {{"point", 0, 0, {0, 0, 0}, ""},
        {"point", 0, 0, {4, 3, 0}, ""},
        {"point", 0, 0, {8, 0, 0}, ""},
        {"point", 0, 0, {12, 4, 0}, ""},
        {"curve 6", 1, 3, {0, 0, 0, 4, 3, 0, 8, 0, 0, 12, 4, 0}, ""},
        {"curve 0", 1, 5, {0, 0, 0, 4, 3, 0, 8, 0, 0}, ""}}},
      // Symbols and texts: position and height.
      {"TEXTS",
       buildTexts,
       {{"point", 0, 0, {2, 3, 0}, ""},
        {"text", 1, 4, {2, 3, 0, 2.5}, "GROUND FLOOR"},
        {"text", 1, 2, {0, -5, 0, 1.75}, "Scale 1:50"}}},
      {"SYMBOLS",
       buildSymbols,
       {{"symbol", 1, 3, {1, 1, 0, 1}, "A"},
        {"reference", 1, 1, {6, 1, 0, 1}, "PARTS|DOOR"},
        {"bitmap", 1, 1, {10, 1, 0, 4}, "LOGO.BMP"}}},
      {"HATCHES",
       buildHatches,
       {{"point", 0, 0, {0, 0, 0}, ""},
        {"point", 0, 0, {6, 0, 0}, ""},
        {"point", 0, 0, {6, 4, 0}, ""},
        {"point", 0, 0, {0, 4, 0}, ""},
        {"plane", 1, 8, {0, 0, 0, 6, 0, 0, 6, 4, 0, 0, 4, 0, 0, 0, 0}, ""},
        {"hatch", 1, 9, {0, 0, 0, 6, 0, 0, 6, 4, 0, 0, 0, 0}, ""}}},
      // Dimensions: the first and second point, then the further points.
      {"DIMENSIONS",
       buildDimensions,
       {{"point", 0, 0, {0, 0, 0}, ""},
        {"point", 0, 0, {10, 0, 0}, ""},
        {"point", 0, 0, {10, 6, 0}, ""},
        {"line", 1, 1, {0, 0, 0, 10, 0, 0}, ""},
        {"dimension 1", 1, 6, {0, 0, 0, 10, 0, 0, 10, 6, 0}, "10.00|MM "}}},
      // Layers: number, pen and name.
      {"LAYERS",
       buildLayers,
       {{"layer", 2, 3, {}, "WALLS"},
        {"layer", 3, 5, {}, "DOORS"},
        {"layer", 4, 7, {}, "HIDDEN"},
        {"point", 0, 0, {0, 0, 0}, ""},
        {"point", 0, 0, {5, 0, 0}, ""},
        {"point", 0, 0, {10, 0, 0}, ""},
        {"point", 0, 0, {15, 0, 0}, ""},
        {"line", 2, 3, {0, 0, 0, 5, 0, 0}, ""},
        {"line", 3, 5, {5, 0, 0, 10, 0, 0}, ""},
        {"line", 4, 7, {10, 0, 0, 15, 0, 0}, ""}}},
  };
  return cases;
}

// The words of a store that differ from save to save of the same drawing:
// the created and written dates of the entry (index rows 23 and 24 of the
// sub-drawings directory, one word per entry). Each is named, and set to 0
// in both files before they are compared.
struct Varying_Word {
  const char* name;
  std::size_t offset;
};

std::size_t indexRowOffset(int row, int entry) {
  for (int record = 2; record <= store::kLastIndexBlock1Record; ++record)
    if (store::indexBlock1Row(record) == row)
      return static_cast<std::size_t>((record - 1) * store::kRecordBytes + (entry - 1) * 4);
  for (int k = 0; k < store::kIndexBlock2Records; ++k)
    if (store::indexBlock2Row(k) == row)
      return static_cast<std::size_t>((store::kNewIndexBlock2 + k - 1) * store::kRecordBytes +
                                      (entry - 1) * 4);
  return 0;
}

std::vector<Varying_Word> varyingWords() {
  return {{"entry 1 created", indexRowOffset(store::kRowCreatedSub, 1)},
          {"entry 1 written", indexRowOffset(store::kRowWrittenSub, 1)}};
}

std::vector<unsigned char> masked(std::vector<unsigned char> b) {
  for (const Varying_Word& v : varyingWords())
    for (std::size_t i = v.offset; i < v.offset + 4 && i < b.size(); ++i) b[i] = 0;
  return b;
}

// What a byte of the store is: the header, an index record or a record of
// the entry's chain, with its word.
std::string placeOf(std::size_t offset) {
  const int record = static_cast<int>(offset / store::kRecordBytes) + 1;
  const int word = static_cast<int>(offset % store::kRecordBytes) / 4 + 1;
  std::string what = record == 1 ? "the header"
                     : record < store::kNewStoreNextFree
                         ? "an index record"
                         : "chain record " + std::to_string(record - store::kNewStoreNextFree + 1);
  return "record " + std::to_string(record) + " (" + what + "), word " + std::to_string(word);
}

// "" when the stores are the same outside the varying words, else where
// they first differ.
std::string storeDifference(const std::vector<unsigned char>& saved,
                            const std::vector<unsigned char>& kept) {
  const std::vector<unsigned char> a = masked(saved), b = masked(kept);
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) {
      std::ostringstream o;
      o << "first difference at byte " << i << ", " << placeOf(i) << ": saved 0x" << std::hex
        << int(a[i]) << ", kept 0x" << int(b[i]);
      return o.str();
    }
  if (a.size() != b.size())
    return "saved " + std::to_string(a.size()) + " bytes, kept " + std::to_string(b.size());
  return {};
}

bool updating() {
  const char* update = std::getenv("YV_UPDATE_REFERENCES");
  return update && std::string(update) == "1";
}

std::string keptStore(const Golden_Case& c) {
  return std::string(YV_TEST_DATA) + "/golden_" + c.store + ".DTA";
}

class GoldenStores : public DrawingChain, public ::testing::WithParamInterface<Golden_Case> {
 protected:
  void SetUp() override {
    DrawingChain::SetUp();
    resetMessageCatalogue();
    ASSERT_TRUE(setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    clearTextWindowLines();
    Current_Drawing_Names = Current_Drawing_Names_Record{};
    Link_History = Link_History_Record{};
    dropMenuPreset();
  }
  void TearDown() override {
    dropMenuPreset();
    resetMessageCatalogue();
    DrawingChain::TearDown();
  }
  // A new drawing without names, as after File > New.
  static void forgetDrawing() {
    freshDrawing();
    Current_Drawing_Names = Current_Drawing_Names_Record{};
  }
  // A new empty store in the test's folder, the drawing saved into it.
  std::vector<unsigned char> savedStore(const std::string& name, const std::string& entry) {
    makeStore(path(name));
    EXPECT_EQ(saveSubDrawingAs(path(name), entry), 0);
    EXPECT_EQ(dialogStepsLeft(), 0);
    return bytesOf(path(name));
  }
};

TEST_P(GoldenStores, TheKeptStoreReadsAsItsTableAndSavesToTheSameBytes) {
  const Golden_Case& c = GetParam();
  if (updating()) {
    // The kept store holds the drawing as the program holds it once
    // opened: its model extents those of its points, its view fitted to
    // them and its drawing scale the view's.
    c.build();
    savedStore("BUILT.DTA", c.store);
    forgetDrawing();
    ASSERT_EQ(openSubDrawing(path("BUILT.DTA")), 0);
    const std::vector<unsigned char> made = savedStore("MADE.DTA", c.store);
    std::ofstream(keptStore(c), std::ios::binary)
        .write(reinterpret_cast<const char*>(made.data()),
               static_cast<std::streamsize>(made.size()));
    forgetDrawing();
  }
  const std::vector<unsigned char> kept = bytesOf(keptStore(c));
  ASSERT_FALSE(kept.empty()) << keptStore(c) << " (YV_UPDATE_REFERENCES=1 writes it)";
  // The masked words are the entry's dates (a date word is yymmdd).
  for (const Varying_Word& v : varyingWords())
    EXPECT_GT(StoreFolder::fileWord(kept, static_cast<int>(v.offset / store::kRecordBytes) + 1,
                                    static_cast<int>(v.offset % store::kRecordBytes) / 4 + 1),
              0)
        << v.name;
  // Opened from a copy: the kept file is only ever read.
  fs::copy_file(keptStore(c), path("KEPT.DTA"));
  ASSERT_EQ(openSubDrawing(path("KEPT.DTA")), 0);
  EXPECT_EQ(dialogStepsLeft(), 0);
  EXPECT_EQ(std::string(yv::trimmedRight(Current_Drawing_Names.nameInStore.view())), c.store);
  const std::vector<Entity_Row> read = entitiesRead();
  EXPECT_EQ(read, c.rows) << ::testing::PrintToString(read);
  EXPECT_EQ(storeDifference(savedStore("SAVED.DTA", c.store), kept), "") << keptStore(c);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, GoldenStores, ::testing::ValuesIn(goldenCases()),
                         [](const ::testing::TestParamInfo<Golden_Case>& info) {
                           return std::string(info.param.store);
                         });

}  // namespace
