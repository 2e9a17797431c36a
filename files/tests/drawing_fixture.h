#pragma once
// A drawing with every entity kind, a store to save it into, and a snapshot
// of everything a save keeps, for the tests of the drawing writers and readers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <vector>

#include "console/text_buffers.h"
#include "database/chains.h"
#include "attributes/tests/control_file_fixture.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/file_name_forms.h"
#include "database/journal.h"
#include "database/journalled_puts.h"
#include "database/layers.h"
#include "database/numbering.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/store_chain.h"
#include "database/store_file.h"
#include "database/tests/fresh_drawing.h"
#include "database/tests/store_fixture.h"
#include "database/style_words.h"
#include "database/text_store.h"
#include "files/drawing_chain.h"
#include "files/tests/cleared_drawing.h"
#include "files/drawing_entities.h"
#include "files/pen_colour_table.h"
#include "graphics/line_type_table.h"
#include "gui/dialog_script.h"

namespace yv::test::drawing_fixture {
using namespace yv;
using namespace yv::test;

// Everything a drawing holds that a save keeps, by number.
struct Snapshot {
  std::vector<std::vector<double>> points;
  std::vector<std::vector<int>> lines, curves, circles, symbols, planes, dimensions;
  std::vector<std::string> layers, texts;
  bool operator==(const Snapshot&) const = default;
};

inline std::vector<int> chain(int node) { return yv::chainWords(node); }

inline std::string textOf(int ref) {
  int l = 0, p = 0, o = 0;
  Unpack_Text_Ref(ref, l, p, o);
  if (l == 0) return "";
  Get_Stored_Text(l, p, o);
  return std::string(Text_Buffers.text.chars, static_cast<std::size_t>(l));
}

template <typename R>
std::vector<int> words(const R& r, int upTo, std::initializer_list<int> skip = {}) {
  std::vector<int> v(r.w, r.w + upTo);
  for (int i : skip) v[static_cast<std::size_t>(i)] = 0;
  return v;
}

inline Snapshot snapshot() {
  Snapshot s;
  for (int p = 1; p <= Drawing_Counts.highest(kPointClass); ++p) {
    double x, y, z;
    Get_Point_Xyz(p, x, y, z);
    s.points.push_back({x, y, z});
  }
  for (int n = 1; n <= Drawing_Counts.highest(kLineClass); ++n) {
    int a, b;
    Get_Line_Points(n, a, b);
    std::int32_t pair[2];
    Get_Store_Pair(Stores.lineAttrs, n, pair);
    s.lines.push_back({a, b, pair[0], pair[1]});
  }
  for (int n = 1; n <= Drawing_Counts.highest(kCurveClass); ++n) {
    Load_Curve(n);
    auto v = words(Current.curve.rec, curve::kExtents);
    for (int w : chain(Chains.curveOffset + n)) v.push_back(w);
    s.curves.push_back(v);
  }
  for (int n = 1; n <= Drawing_Counts.highest(kCircleClass); ++n) {
    Load_Circle(n);
    s.circles.push_back(words(Current.circle.rec, circle::kExtents));
  }
  for (int n = 1; n <= Drawing_Counts.highest(kSymbolClass); ++n) {
    Load_Symbol(n);
    s.symbols.push_back(words(Current.symbol.rec, symbol::kExtents, {symbol::kText}));
    s.texts.push_back(textOf(Current.symbol.rec.w[symbol::kText]));
  }
  for (int n = 1; n <= Drawing_Counts.highest(kPlaneClass); ++n) {
    Load_Plane(n);
    auto v = words(Current.plane.rec, plane::kExtents);
    for (int w : chain(Chains.planeOffset + n)) v.push_back(w);
    s.planes.push_back(v);
  }
  for (int n = 1; n <= Drawing_Counts.highest(kDimensionClass); ++n) {
    Load_Dimension(n);
    auto v =
        words(Current.dimension.rec, dimension::kExtents, {dimension::kText1, dimension::kText2});
    for (int w : chain(Chains.dimensionOffset + n)) v.push_back(w);
    s.dimensions.push_back(v);
    s.texts.push_back(textOf(Current.dimension.rec.w[dimension::kText1]) + "|" +
                      textOf(Current.dimension.rec.w[dimension::kText2]));
  }
  for (int l = 1; l <= Layer_Table.count; ++l) {
    std::int32_t r[16];
    Get_Store_Record(Layer_Table.store, l, r);
    std::string t;
    for (int i = 0; i < 16; ++i) t += std::to_string(r[i]) + ",";
    s.layers.push_back(t);
  }
  return s;
}

inline int point(double x, double y, double z) {
  int st = 0;
  return yv::drawing::newPointRecord(x, y, z, st);
}

// A line with the style word and the current attribute layer word.
inline void lineOf(const int* pts, int style) {
  int st = 0;
  yv::drawing::newLineRecord(pts[0], pts[1], style, Current.attrLayerWord, st);
}

// n lines, each from a new point to the next.
inline void linesOf(int n) {
  int previous = point(0, 0, 0);
  for (int i = 1; i <= n; ++i) {
    const int p = point(i, i % 17, 0);
    const int pts[2] = {previous, p};
    lineOf(pts, 3);
    previous = p;
  }
}

inline void ref(int p, int entityWord) { yv::drawing::registerWithPoint(p, entityWord); }

inline int text(const std::string& t) {
  Text_Buffers.text.set(t);
  int page = 0, off = 0, ref = 0;
  Store_Text(static_cast<int>(t.size()), page, off);
  Pack_Text_Ref(ref, static_cast<int>(t.size()), page, off);
  return ref;
}

// A symbol of the code word (a text's code holds its symbol file in the
// upper half) with its text on layer 1, height 2.5, width ratio 1.
inline void symbolWith(int code, const std::string& t) {
  int failed = 0, n = 0;
  New_Symbol_Numbers(1, failed, n);
  Load_Symbol(n);
  auto& r = Current.symbol.rec;
  for (int i = 0; i < symbol::kExtents; ++i) r.w[i] = 0;
  r.w[symbol::kText] = text(t);
  r.w[symbol::kLayer] = 1;
  r.w[symbol::kCode] = code;
  r.setDbl(symbol::kHeight, 2.5);
  r.setDbl(symbol::kWidthRatio, 1.0);
  Put_Symbol(n);
}

// A drawing with every entity kind, three layers and a deleted point.
inline void buildDrawing() {
  std::string walls = yv::fixedField("WALLS", 32), doors = yv::fixedField("DOORS", 32);
  Find_Or_Add_Layer(walls, 1);
  const int lw = Layer_Table.inHand;
  Find_Or_Add_Layer(doors, 1);
  const int ld = Layer_Table.inHand;
  const int p[8] = {0,
                    point(0, 0, 0),
                    point(10, 0, 0),
                    point(10, 5, 1.5),
                    point(0, 5, 0),
                    point(3, 3, 0),
                    point(7, 1, 2)};
  const int gone = point(99, 99, 99);
  Delete_Point_Record(gone);  // a deleted point leaves no gap
  const int q = point(4, 4, 4);
  for (int i = 1; i <= 3; ++i) {
    const int pts[2] = {p[i], p[i + 1]};
    Current.attrLayerWord = (i == 2 ? ld : lw) | (5 << 20);
    lineOf(pts, 3 + (i << 11));
  }
  {  // a curve through three points
    int failed = 0, n = 0;
    New_Curve_Numbers(1, failed, n);
    Load_Curve(n);
    auto& r = Current.curve.rec;
    r.w[curve::kStyle] = 7;
    r.w[curve::kLayer] = lw;
    r.setDbl(curve::kAngles, 10.0);
    r.setDbl(curve::kAngles + 2, 20.0);
    r.setDbl(curve::kAngles + 4, 30.0);
    r.w[curve::kKind] = curve::kPointToPoint;
    int node = Chains.curveOffset + n;
    for (int pt : {p[1], p[5], q}) {
      Append_Chain_Word(pt, node);
      ref(pt, kCurveWordBase + n);
    }
    Put_Curve(n);
  }
  {  // a circle and an ellipse
    for (int ratio : {circle::kRatioScale, 5000}) {
      int failed = 0, n = 0;
      New_Circle_Numbers(1, failed, n);
      Load_Circle(n);
      auto& r = Current.circle.rec;
      r.w[circle::kCentre] = p[5];
      r.w[circle::kStart] = p[1];
      r.w[circle::kEnd] = p[2];
      r.w[circle::kRatio] = ratio;
      r.w[circle::kAxisPoint] = ratio == circle::kRatioScale ? p[1] : p[6];
      r.w[circle::kStyle] = 2;
      r.w[circle::kLayer] = ld;
      r.w[circle::kResolution] = 48;
      r.setDbl(circle::kAngles + 2, 45.0);
      Put_Circle(n);
      for (int pt : {p[5], p[1], p[2]}) ref(pt, kCircleWordBase + n);
    }
  }
  {  // a text
    int failed = 0, n = 0;
    New_Symbol_Numbers(1, failed, n);
    Load_Symbol(n);
    auto& r = Current.symbol.rec;
    r.w[symbol::kText] = text("GROUND FLOOR");
    r.w[symbol::kLayer] = lw;
    r.w[symbol::kCode] = (1 << 16) | 65;
    r.w[symbol::kDirection] = 12345;
    r.w[symbol::kStyle] = 4;
    r.w[symbol::kTie1] = p[3];
    r.setDbl(symbol::kHeight, 2.5);
    r.setDbl(symbol::kPosition, 1.0);
    r.setDbl(symbol::kPosition + 2, 2.0);
    r.setDbl(symbol::kWidthRatio, 0.8);
    for (int i = symbol::kKindWords; i < symbol::kExtents; ++i) r.w[i] = 0;
    Put_Symbol(n);
    ref(p[3], kSymbolWordBase + n);
  }
  {  // a plane with a straight and a circle edge, scale 2.5
    int failed = 0, n = 0;
    New_Plane_Numbers(1, failed, n);
    Load_Plane(n);
    auto& r = Current.plane.rec;
    r.w[plane::kStyle] = 9;
    r.w[plane::kLayer] = ld;
    r.w[plane::kKindHatch] = plane::kPlain;
    r.setDbl(plane::kFactor, 2.5);
    int node = Chains.planeOffset + n;
    for (int w : {p[1], p[2], -p[3], 1, p[4]}) Append_Chain_Word(w, node);
    for (int pt : {p[1], p[2], p[3], p[4]}) ref(pt, kPlaneWordBase + n);
    Put_Plane(n);
  }
  {  // a dimension with two texts and a chain point
    int failed = 0, n = 0;
    New_Dimension_Numbers(1, failed, n);
    Load_Dimension(n);
    auto& r = Current.dimension.rec;
    r.w[dimension::kFirstPoint] = p[1];
    r.w[dimension::kSecondPoint] = p[2];
    r.w[dimension::kFurtherCount] = 1;
    r.w[dimension::kReference] = 1 * dimension::kReferenceBand + 2;
    r.w[dimension::kTextLengths] = 5 * 10000000 + 3 * 100000;
    r.w[dimension::kText1] = text("10.00");
    r.w[dimension::kText2] = text("MM ");
    r.w[dimension::kLayer] = lw;
    r.w[dimension::kKind] = 1;
    r.setDbl(dimension::kAngles, 1.0);
    r.setDbl(dimension::kFactors, 1.0);
    r.setDbl(dimension::kFactors + 2, 1.0);
    r.setDbl(dimension::kFactors + 4, 1.0);
    int node = Chains.dimensionOffset + n;
    Append_Chain_Word(p[4], node);
    Put_Dimension(n);
    for (int pt : {p[1], p[2], p[4]}) ref(pt, kDimensionWordBase + n);
  }
}

// The questions a save or a read asks are dialog windows the test answers
// as a user does; messages go to the line log, as in a run without a layout.
class DrawingChain : public StoreFolder {
 protected:
  void SetUp() override {
    StoreFolder::SetUp();
    ASSERT_TRUE(yv::test::startDialogsWithoutLayout());
    freshDrawing();
    makeStore(path("D.DTA"));
  }
  void TearDown() override {
    yv::test::stopDialogToolkit();
    StoreFolder::TearDown();
  }
  static void freshDrawing() { clearDrawingForFiles(); }
  // Saves the drawing into entry name; full or compact, in the given save
  // mode (0: the whole-drawing mode of the layout).
  void save(const std::string& name, bool full, int mode = 0) {
    int st = 0;
    openForWriting(path("D.DTA"), st);
    ASSERT_EQ(st, 0);
    int first = 0;
    std::string n = yv::fixedField(name, 32);
    Store_Directory(first, 1, n, 0);
    Set_Store_Word_Pos(0);
    int status = -1;
    if (mode == 0) mode = full ? 1 : 21;
    if (full)
      Write_Drawing_U(status, mode);
    else
      Write_Drawing_V(status, mode);
    EXPECT_EQ(status, 0);
    if (mode > 10) Close_Store(1);
  }
  // A new store holding `lines` lines as its entry GROUND, saved as File >
  // Save does: the full layout, the store closed by the writer.
  void saveLines(const std::string& store, int lines) {
    freshDrawing();
    linesOf(lines);
    makeStore(store);
    int st = 0;
    openForWriting(store, st);
    ASSERT_EQ(st, 0);
    int first = 0;
    std::string name = yv::fixedField("GROUND", 32);
    Store_Directory(first, 1, name, 0);
    ASSERT_GT(first, 0);
    Set_Store_Word_Pos(0);
    int status = -1;
    Write_Drawing_U(status, 1);
    EXPECT_EQ(status, 0);
  }
  // Positions the reader at the entry's chain.
  void position(const std::string& name) { ASSERT_GT(positionAtEntry(path("D.DTA"), name), 0); }
  // The words of the entry's chain up to its last record's end, and the
  // chain's first record.
  std::vector<int> wordsOf(const std::string& name, int& first) {
    first = positionAtEntry(path("D.DTA"), name);
    std::vector<int> out;
    for (int w = 0;;) {
      Read_Store_Word(w);
      if (yv::store::chainReadFailed()) break;
      out.push_back(w);
    }
    Close_Store(-1);
    return out;
  }
  // Puts the word at word k (from 0) of the chain that starts at record
  // first; the records of a chain in a fresh store follow each other.
  void patch(int first, std::size_t k, std::int32_t value) {
    putFileWord(path("D.DTA"), first + static_cast<int>(k / yv::store::kDataWords),
                static_cast<int>(k % yv::store::kDataWords) + 1, value);
  }
  int readCompact(const std::string& name) {
    position(name);
    int e = 0, status = 0, mode = 16, attrs = 1;
    double one = 1, zero = 0;
    double sx = one, sy = one, sz = one, ox = zero, oy = zero, oz = zero, a1 = zero, a2 = zero,
           a3 = zero;
    Read_Drawing(e, status, sx, sy, sz, ox, oy, oz, a1, a2, a3, mode, attrs);
    Close_Store(-1);
    return status;
  }
  // Reads a compact entry under a placement: scales, offset, angles.
  int readPlaced(const std::string& name, double sx, double sy, double sz, double ox, double oy,
                 double oz, double a1, double a2, double a3) {
    position(name);
    int e = 0, status = 0, mode = 16, attrs = 1;
    Read_Drawing(e, status, sx, sy, sz, ox, oy, oz, a1, a2, a3, mode, attrs);
    Close_Store(-1);
    return status;
  }
  int readFull(const std::string& name) {
    position(name);
    int status = 0;
    yv::drawing::readFullChain(status, false);
    Close_Store(-1);
    return status;
  }
  // The words of an entry's chain.
  std::vector<int> chainOf(const std::string& name, int count) {
    return readEntry(path("D.DTA"), name, count);
  }
};

}  // namespace yv::test::drawing_fixture
