// What the export's tables are made of: the layers, the UCS names, the
// header's current layer and the clipped references with their viewports.
#include "exchange/export_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/engine_reset.h"
#include "database/layers.h"
#include "database/tests/drawing_state_reset.h"
#include "database/tests/entity_makers.h"
#include "exchange/dxf_export.h"
#include "exchange/export_tables_plan.h"

namespace {

namespace et = yv::export_tables;

// Each test starts from a reset engine, a cleared drawing and a fresh layer table, because the
// helpers and the code under test work through global records such as Current, Layer_Table and
// Dxf_Output_State. Flags that a test sets there are not restored by the test itself.
class ExportTables : public ::testing::Test {
 protected:
  void SetUp() override {
    yv::resetEngineState();
    yv::test::clearDrawingState();
    yv::resetLayerTable();
  }
  void TearDown() override { yv::resetEngineState(); }

  // Returns the number that Define_Layer hands back through its first argument. The pen given here
  // is what the plan later shows as the row's colour.
  static int layer(const char* name, int pen, int on) {
    int number = 0;
    std::string n = name;
    Define_Layer(number, n, pen, 1, 1, on, 0);
    return number;
  }
  // A reference symbol clipped by boundary word `boundary`, its frame
  // x1..x2, y1..y2, placed at (x, y) with x and y scales.
  static int clippedSymbol(int boundary, double x1, double x2, double y1, double y2, double x,
                           double y, double xs, double ys) {
    const int n = yv::test::makeSymbol(0, boundary, 1);
    Load_Symbol(n);
    // A reference into the one shared current record: Load_Symbol must fill it first, and the
    // edits reach symbol n only through Put_Symbol.
    auto& r = Current.symbol.rec;
    // Offsets step by 2 because each double takes two words of the record. The frame is stored as
    // x1, x2, y1, y2, not as corner points.
    r.setDbl(yv::symbol::kKindWords, x1);
    r.setDbl(yv::symbol::kKindWords + 2, x2);
    r.setDbl(yv::symbol::kKindWords + 4, y1);
    r.setDbl(yv::symbol::kKindWords + 6, y2);
    r.setDbl(yv::symbol::kPosition, x);
    r.setDbl(yv::symbol::kPosition + 2, y);
    // A reference keeps its x scale in the width ratio field and its y scale in the height field.
    r.setDbl(yv::symbol::kWidthRatio, xs);
    r.setDbl(yv::symbol::kHeight, ys);
    Put_Symbol(n);
    return n;
  }
  static std::vector<std::string> names(const et::Layer_Plan& p) {
    std::vector<std::string> out;
    for (const auto& r : p.rows) out.push_back(r.name);
    return out;
  }
};

TEST_F(ExportTables, LayersAreWrittenByStateWithALayerZeroWhenTheDrawingHasNone) {
  const int walls = layer("WALLS", 3, 1);
  layer("HIDDEN", 4, 0);
  const et::Layer_Plan all = et::planLayers(0);
  const et::Layer_Plan on = et::planLayers(1);
  const std::vector<std::string> allNames = names(all), onNames = names(on);
  EXPECT_NE(std::find(allNames.begin(), allNames.end(), "HIDDEN"), allNames.end());
  EXPECT_EQ(std::find(onNames.begin(), onNames.end(), "HIDDEN"), onNames.end())
      << "IgnoreLayerOffEntities leaves off layers out";
  EXPECT_NE(std::find(onNames.begin(), onNames.end(), "WALLS"), onNames.end());
  // Neither plan has a drawing layer named "0", so both must end with the added row, and the
  // current index falls back to 0.
  for (const et::Layer_Plan* p : {&all, &on}) {
    ASSERT_FALSE(p->rows.empty());
    const et::Layer_Row& zero = p->rows.back();
    EXPECT_EQ(zero.name, "0");
    EXPECT_EQ(zero.number, 0);
    EXPECT_EQ(zero.colour, 7);
    EXPECT_EQ(zero.state, 1);
    EXPECT_EQ(p->current, 0);
  }
  for (const auto& r : all.rows) {
    if (r.number == walls) { EXPECT_EQ(r.colour, 3); }
  }
}

TEST_F(ExportTables, ADrawingsOwnLayerZeroIsTheCurrentLayerIndex) {
  layer("WALLS", 3, 1);
  const int zero = layer("0", 2, 1);
  const et::Layer_Plan p = et::planLayers(0);
  EXPECT_EQ(p.current, zero);
  int zeros = 0;
  // Each comparison adds 0 or 1, so a total of 1 shows that the drawing's own "0" suppresses the
  // added row.
  for (const auto& r : p.rows) zeros += r.name == "0";
  EXPECT_EQ(zeros, 1);
}

TEST_F(ExportTables, TheHeadersLayerIsTheCurrentLayerWhenWrittenElseZero) {
  const int walls = layer("WALLS", 3, 1);
  const int off = layer("OFF", 3, 0);
  const struct {
    int current, ignoreOff;
    const char* name;
  } cases[] = {{walls, 0, "WALLS"}, {off, 0, "OFF"}, {off, 1, "0"}};
  for (const auto& c : cases) {
    // Default_Layer_Name takes no layer argument, so the case is passed through the globals. An
    // off layer still names the header while off layers are written; once they are ignored, the
    // name becomes "0".
    Layer_Table.current = c.current;
    Dxf_Output_State.ignoreLayerOff = c.ignoreOff;
    std::string name;
    Default_Layer_Name(name);
    EXPECT_EQ(name, c.name) << c.current << " " << c.ignoreOff;
  }
}

TEST(ExportUcsName, BlanksWithinTheNameBecomeUnderscores) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {{"MY AXES", "MY_AXES"}, {"MY AXES          ", "MY_AXES"}, {"    ", ""}, {"A", "A"}};
  // Trailing blanks are dropped before the rest are replaced, so a padded name gains no
  // underscores at its end and a blank one becomes empty.
  for (const auto& c : cases) EXPECT_EQ(et::ucsName(c.in), c.out) << c.in;
}

TEST_F(ExportTables, TwoClippedReferencesGiveTheirBoundaryListAndViewports) {
  yv::test::makeSymbol(0, 0, 1);         // not clipped
  yv::test::makeSymbol(0, 40000007, 0);  // free: code 0
  const int a = clippedSymbol(40000012, 10, 30, 0, 10, 5, 1, 2, 4);
  yv::test::makeSymbol(0, 50000001, 1);                           // beyond the clip words
  const int b = clippedSymbol(50000000, 0, 8, 0, 4, 0, 0, 1, 1);  // the frame alone
  ASSERT_EQ(Has_Clipped_References(), 1);
  // The plain, free and out-of-range symbols are skipped, and the rest come in symbol order.
  EXPECT_EQ(et::clippedReferenceSymbols(), (std::vector<int>{a, b}));
  Dxf_Output_State.hasClippedReferences = 1;
  Collect_Boundary_Curves();
  EXPECT_EQ(Export_Tables_State.count, 3);
  // Curves are looked up by the boundary word less 40000000: 40000012 gives 12, and 50000000 gives
  // 10000000. A curve that was not collected, such as 13, gives 0.
  EXPECT_EQ(Boundary_Curve_Index(12), 2);
  EXPECT_EQ(Boundary_Curve_Index(10000000), 3);
  EXPECT_EQ(Boundary_Curve_Index(13), 0);
  Dxf_Output_State.hasClippedReferences = 0;
  EXPECT_EQ(Boundary_Curve_Index(12), 0) << "no clipped references: no boundary curves";

  const et::Reference_View v = et::referenceView(et::symbolRecord(a));
  // The centre is the frame's midpoint: (10 + 30) / 2 = 20 and (0 + 10) / 2 = 5.
  EXPECT_DOUBLE_EQ(v.centre[0], 20);
  EXPECT_DOUBLE_EQ(v.centre[1], 5);
  EXPECT_DOUBLE_EQ(v.width, 20);
  EXPECT_DOUBLE_EQ(v.height, 10);
  // The view centre is the same point in the symbol's own coordinates: less the position, divided
  // by the scale, giving 7.5 and 1.
  EXPECT_DOUBLE_EQ(v.viewCentre[0], (20 - 5) / 2.0);
  EXPECT_DOUBLE_EQ(v.viewCentre[1], (5 - 1) / 4.0);
  EXPECT_DOUBLE_EQ(v.viewScale, 0.5);
  // Frame height 10 times view scale 0.5; dividing by the y scale 4 would give 2.5 instead.
  EXPECT_DOUBLE_EQ(v.viewHeight, 5);
}

TEST_F(ExportTables, ADrawingWithoutClippedReferencesHasNone) {
  yv::test::makeSymbol(0, 0, 1);
  EXPECT_EQ(Has_Clipped_References(), 0);
  // Value-initialised, so both scales are 0 and would otherwise end up as divisors.
  const Symbol_Record zeroScale{};
  const et::Reference_View v = et::referenceView(zeroScale);
  EXPECT_DOUBLE_EQ(v.viewScale, 1) << "a scale of 0 counts as 1";
}

}  // namespace
