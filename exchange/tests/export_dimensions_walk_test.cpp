// The dimension step of the export on a small drawing: the mode of each
// dimension by the setting, its kind, count word and the reference scale;
// the DIMENSION entities of chains, angles and radii with their blocks;
// the post texts, the output types and the text and arrowhead hooks.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "console/text_buffers.h"
#include "database/dimension_record.h"
#include "database/text_store.h"
#include "exchange/export_dimension_writers.h"
#include "exchange/export_dimensions.h"
#include "exchange/tests/export_referee.h"
#include "exchange/tests/export_walk_fixture.h"
#include "exchange/tests/export_writer_fixture.h"
#include "geometry/drawing_scale.h"
#include "symbols/dimension_settings.h"
#include "symbols/tests/dimension_placing.h"
#include "symbols/text_settings.h"

namespace {

using namespace yv::test;
namespace dim = yv::dimension;
constexpr int kHorizontal = 3010000;

class DimensionExport : public ExportWalkTest {
 protected:
  void SetUp() override {
    ExportWalkTest::SetUp();
    Reset_Dimension_Settings();
    start();
  }
  void TearDown() override {
    wdwg_dim_free();
    ExportWalkTest::TearDown();
  }
  // The dimension work area and the mark blocks, as the run writes them.
  void start() {
    int status = -1;
    wdwg_dim_setup(status);
    ASSERT_EQ(status, 0);
    Write_Dimension_Mark_Blocks();
    forgetWritten();
  }
  // A fresh drawing and kit drawing for the next case.
  void fresh() {
    wdwg_dim_free();
    wdwg_free_drawing();
    clearDrawingForFiles();
    Reset_Dimension_Settings();
    newDrawing();
    start();
  }
  static int dimension(int kind, const std::vector<std::array<double, 2>>& points,
                       std::array<double, 2> at, int direction = kHorizontal) {
    const Building building;
    std::vector<int> numbers;
    for (const auto& p : points) numbers.push_back(makePoint(p[0], p[1]));
    return dimtest::placeDimension(kind, numbers, makePoint(at[0], at[1]), direction,
                                   kind <= 6 ? direction : 0);
  }
  static int radius(int code) {
    const Building building;
    const int circle = makeCircle(makePoint(0, 0), makePoint(10, 0));
    const int n = dimtest::placeDimension(8, {}, makePoint(5, 20), circle, 0);
    Load_Dimension(n);
    Current.dimension.rec.w[dim::kFurtherCount] = code;
    Put_Dimension(n);
    return n;
  }
  std::vector<Written> inModel(const std::string& kind) const {
    std::vector<Written> out;
    for (const Written& w : all(kind))
      if (w.slot == yv::dxf_slot::kModel) out.push_back(w);
    return out;
  }
  static int typeOf(const Written& w) {
    for (const adGroup& g : w.record.groups)
      if (g.code == 70) return static_cast<int>(g.integer);
    return -1;
  }
};

TEST_F(DimensionExport, TheModeFollowsTheSettingTheKindTheCountWordAndTheReferenceScale) {
  struct Case {
    const char* what;
    int setting;
    double scale;
    int kind, radiusCode;
    int dimensions, type;  // DIMENSION entities written and the first one's type
  };
  const Case cases[] = {
      {"a standard dimension", 1, 1, 4, 0, 1, 32},
      {"the setting asks for geometry", 2, 1, 4, 0, 0, 0},
      {"inside a reference drawn at scale 2", 1, 2, 4, 0, 0, 0},
      {"a value-only dimension", 1, 1, 2, 0, 0, 0},
      {"a radius", 1, 1, 8, 20, 1, 36},
      {"a diameter", 1, 1, 8, 120, 1, 35},
      {"an arc length", 1, 1, 8, 1520, 0, 0},
  };
  for (const Case& c : cases) {
    fresh();
    if (c.kind == 8)
      radius(c.radiusCode);
    else
      dimension(c.kind, {{0, 0}, {40, 0}}, {20, 15});
    Dxf_Output_State.dimensionMode = c.setting;
    Dxf_Output_State.scaleFactor = c.scale;
    Export_Dimensions();
    const auto dims = inModel("DIMENSION");
    ASSERT_EQ(static_cast<int>(dims.size()), c.dimensions) << c.what;
    if (c.dimensions > 0) {
      EXPECT_EQ(typeOf(dims[0]), c.type) << c.what;
      EXPECT_EQ(inModel("LINE").size(), 0u) << c.what;
    } else if (c.kind != 2) {
      // Plain geometry lands beside the other entities (a value-only
      // dimension draws its text alone).
      EXPECT_GT(inModel("LINE").size(), 0u) << c.what;
    }
    // The setting is given back, and the dimension flags cleared.
    EXPECT_EQ(Dxf_Output_State.dimensionMode, c.setting) << c.what;
    EXPECT_EQ(Dxf_Output_State.dimension, 0) << c.what;
    EXPECT_EQ(Dxf_Output_State.dimensionText, 0) << c.what;
  }
}

TEST_F(DimensionExport, ChainsAnglesAndRadiiBecomeDimensionsWithBlocksOfTheirOwn) {
  // A standard chain of three points: two pieces, each in its own block.
  dimension(4, {{0, 0}, {30, 0}, {70, 0}}, {10, 20});
  dimension(7, {{40, 100}, {0, 100}, {0, 140}}, {25, 125}, 0);
  radius(20);
  Dxf_Output_State.dimensionMode = 1;
  Export_Dimensions();
  const auto dims = inModel("DIMENSION");
  ASSERT_EQ(dims.size(), 4u);
  EXPECT_EQ(typeOf(dims[0]), 32);
  EXPECT_EQ(typeOf(dims[1]), 32);
  EXPECT_EQ(typeOf(dims[2]), 37);
  EXPECT_EQ(typeOf(dims[3]), 36);
  for (const char* block : {"*D1", "*D2", "*D3", "*D4"}) {
    const auto list = blockEntities(Dwg_Work_Buffers.drawing, block);
    ASSERT_GE(list.size(), 3u) << block;
    EXPECT_EQ(list.front().kind(), "BLOCK") << block;
    EXPECT_EQ(list.back().kind(), "ENDBLK") << block;
    int lines = 0;
    for (const auto& e : list) lines += e.kind() == "LINE" ? 1 : 0;
    EXPECT_GT(lines, 0) << block;
  }
  // The chain's filled arrowheads are SOLIDs in its blocks, in the
  // dimension's colour.
  for (const char* block : {"*D1", "*D2"}) {
    int solids = 0;
    for (const auto& e : blockEntities(Dwg_Work_Buffers.drawing, block))
      if (e.kind() == "SOLID") solids += e.header.entcolor == 0 ? 1 : 100;
    EXPECT_EQ(solids, 2) << block;
  }
  ASSERT_EQ(wdwg_save(), 0);
  const Referee_Verdict v = ezdxfReferee(output_);
  EXPECT_TRUE(v.ran) << ::testing::PrintToString(v.findings);
  EXPECT_EQ(v.errors, 0) << ::testing::PrintToString(v.findings);
  EXPECT_EQ(v.fixes, 0) << ::testing::PrintToString(v.findings);
  EXPECT_TRUE(v.findings.empty()) << ::testing::PrintToString(v.findings);
  const auto listed = linesStarting(v, "DIM\t*MODEL\t");
  ASSERT_EQ(listed.size(), 4u) << ::testing::PrintToString(v.lines);
  EXPECT_EQ(listed[0].rfind("DIM\t*MODEL\t32\tYVDIM0\t*D1\t30.000000", 0), 0u) << listed[0];
  EXPECT_EQ(listed[1].rfind("DIM\t*MODEL\t32\tYVDIM0\t*D2\t40.000000", 0), 0u) << listed[1];
  EXPECT_EQ(listed[2].rfind("DIM\t*MODEL\t37\t", 0), 0u) << listed[2];
  EXPECT_EQ(listed[3].rfind("DIM\t*MODEL\t36\t", 0), 0u) << listed[3];
}

TEST_F(DimensionExport, ABaselineOfOnePieceIsWrittenAsAStandardDimension) {
  dimension(3, {{0, 0}, {30, 0}}, {10, 20});
  Dxf_Output_State.dimensionMode = 1;
  Export_Dimensions();
  EXPECT_EQ(Dimension_Writer_State.kind, 4);
  const auto dims = inModel("DIMENSION");
  ASSERT_EQ(dims.size(), 1u);
  EXPECT_EQ(blockEntities(Dwg_Work_Buffers.drawing, "*D1").front().kind(), "BLOCK");
}

TEST_F(DimensionExport, GeometryGoesBesideTheOtherEntitiesWithTheDimensionsPen) {
  dimension(4, {{0, 0}, {30, 0}, {70, 0}}, {10, 20});
  Dxf_Output_State.dimensionMode = 2;
  Export_Dimensions();
  EXPECT_EQ(inModel("DIMENSION").size(), 0u);
  EXPECT_GT(inModel("LINE").size(), 3u);
  // The filled arrowheads too.
  EXPECT_GT(inModel("SOLID").size(), 0u);
  EXPECT_EQ(adBlkhdrFindName(Dwg_Work_Buffers.drawing, "*D1"), 0u);
}

TEST_F(DimensionExport, FilledArrowheadsAreSolidsInTheBlockOrBesideIt) {
  const double a[3] = {0, 0, 0}, b[3] = {-3, 1, 0}, c[3] = {-3, -1, 0};
  Export_Attributes_State.pen = 5;
  Export_Attributes_State.layer = 2;
  Dxf_Output_State.dimensionMode = 1;
  wdwg_dim_block_begin();
  Dxf_Out_Filled_Arrow(a, b, c);
  const auto inBlock = blockEntities(Dwg_Work_Buffers.drawing, "*D1");
  ASSERT_EQ(inBlock.size(), 2u);
  EXPECT_EQ(inBlock[1].kind(), "SOLID");
  EXPECT_EQ(inBlock[1].header.entcolor, 0);  // the dimension's colour
  EXPECT_EQ(inBlock[1].record.pt[1].x, -3);
  wdwg_dim_block_end();
  Dxf_Output_State.dimensionMode = 2;
  Dxf_Out_Filled_Arrow(a, b, c);
  const auto solids = inModel("SOLID");
  ASSERT_EQ(solids.size(), 1u);
  EXPECT_EQ(solids[0].layer(), layerName(2));
}

TEST_F(DimensionExport, DimensionTextsAreTextsLineByLineAtTheirAngle) {
  struct Case {
    const char* what;
    int angleCode;
    double angle;  // degrees
  };
  const Case cases[] = {
      {"180 degrees reads as 0", 3028000, 0},
      {"45 degrees", 3014500, 45},
      {"100 degrees turns to -80", 3020000, -80},
      {"the direction drawn", 0, 30},
  };
  const int n = dimension(4, {{0, 0}, {30, 0}}, {10, 20});
  Dxf_Output_State.dimensionMode = 2;
  Text_Settings.height = 2;
  Text_Settings.cosine = std::cos(std::numbers::pi / 6);
  Text_Settings.sine = std::sin(std::numbers::pi / 6);
  for (const Case& c : cases) {
    Load_Dimension(n);
    Current.dimension.rec.w[dim::kReference2] = c.angleCode;
    forgetWritten();
    const std::string text = std::string("1\x1bU2\x1b") + "D5" + '\x7f' + "L2";
    const double at[3] = {10, 20, 0};
    Dxf_Out_Dimension_Text(text, static_cast<int>(text.size()), at);
    const auto texts = inModel("TEXT");
    ASSERT_EQ(texts.size(), 2u) << c.what;
    EXPECT_EQ(texts[0].record.text[1], "1 25") << c.what;
    EXPECT_EQ(texts[1].record.text[1], "L2") << c.what;
    EXPECT_NEAR(texts[0].record.angle[0], c.angle, 1e-9) << c.what;
    const double r = c.angle * std::numbers::pi / 180;
    EXPECT_NEAR(texts[1].record.pt[0].x, 10 + 3 * std::sin(r), 1e-9) << c.what;
    EXPECT_NEAR(texts[1].record.pt[0].y, 20 - 3 * std::cos(r), 1e-9) << c.what;
  }
}

TEST_F(DimensionExport, OutputTypesOfTheKinds) {
  struct Case {
    int kind, countWord, direction, type;
  };
  const Case cases[] = {{1, 2, kHorizontal, 0}, {4, 3, 3001200, 1}, {6, 2, 0, 0},    {7, 3, 0, 5},
                        {8, 20, 0, 4},          {8, 120, 0, 3},     {8, -102, 0, 3}, {8, 99, 0, 4}};
  for (const Case& c : cases) {
    int type = -1;
    Dimension_Output_Type(c.kind, c.countWord, c.direction, type);
    EXPECT_EQ(type, c.type) << c.kind << " " << c.countWord;
  }
}

int storedText(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) Text_Buffers.text.chars[i] = text[i];
  int page = 0, offset = 0, ref = 0;
  Store_Text(static_cast<int>(text.size()), page, offset);
  Pack_Text_Ref(ref, static_cast<int>(text.size()), page, offset);
  return ref;
}

TEST_F(DimensionExport, PostTextsWithPrefixesSuffixesAndTheInchAndFootMarks) {
  struct Case {
    const char* what;
    int kind, unit;
    std::string prefix, suffix;
    bool diameterFirst;
    int countWord;
    std::string text;
  };
  const Case cases[] = {
      {"nothing", 4, 1, "", "", false, 2, ""},
      {"inches", 4, 3, "", "", false, 2, "<>\""},
      {"feet", 4, 4, "", "", false, 2, "<>'"},
      {"a prefix", 4, 1, "L=", "", false, 2, "L=<>"},
      {"prefix and suffix", 4, 1, "L=", "mm", false, 2, "L=<>mm"},
      {"the inch mark before the suffix", 4, 3, "L=", "mm", false, 2, "L=<>\"mm"},
      {"a suffix alone", 4, 1, "", "mm", false, 2, "mm"},
      {"a diameter mark first", 4, 1, "", "", true, 2, "`<>"},
      {"a prefix and the diameter mark", 4, 1, "D", "", true, 2, "D`<>"},
      {"a long prefix", 4, 1, "ABCDEFGHIJKL", "mm", false, 2, "ABCDEFGHIJ<>"},
      {"a radius mark in front", 8, 1, "", "", false, 2, "R<>"},
      {"a diameter mark in front", 8, 1, "", "", false, 102, "`<>"},
      {"a radius mark behind", 8, 1, "", "", false, 1, "R"},
      {"a prefix and a radius mark", 8, 1, "ABCDEFGHIJKL", "", false, 2, "ABCDEFGHIR<>"},
  };
  for (const Case& c : cases) {
    const int n = dimension(4, {{0, 0}, {30, 0}}, {10, 20});
    Load_Dimension(n);
    Dimension_Record& r = Current.dimension.rec;
    r.w[dim::kText1] = c.prefix.empty() ? 0 : storedText(c.prefix);
    r.w[dim::kText2] = c.suffix.empty() ? 0 : storedText(c.suffix);
    const int word = static_cast<int>(c.prefix.size()) * 10000000 +
                     static_cast<int>(c.suffix.size()) * 100000 + 250;
    r.w[dim::kTextLengths] = c.diameterFirst ? -word : word;
    r.w[dim::kFurtherCount] = c.countWord;
    Drawing_Scale_Common.unitIndex = c.unit;
    std::string text;
    int length = -1;
    Dimension_Text_Override(text, length, c.kind, 2.5);
    EXPECT_EQ(text, c.text) << c.what;
    EXPECT_EQ(length, static_cast<int>(c.text.size())) << c.what;
  }
  Drawing_Scale_Common.unitIndex = 1;
}

}  // namespace
