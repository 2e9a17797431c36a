// Imported dimensions on a drawing ezdxf wrote
// (data/write_dimensions_fixture.py), each import into a cleared drawing:
// the dimension records of the kinds the program rebuilds with their
// direction words, packed kinds, terminators and texts; the kinds shown
// through their blocks; an empty dimension block dropped; UseDimBlocks and
// DefaultDimPlaces.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "database/dimension_record.h"
#include "database/entities.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/symbol_text.h"
#include "database/text_store.h"
#include "console/text_buffers.h"
#include "database/utilities.h"
#include "database/chains.h"
#include "symbols/dimension_settings.h"
#include "exchange/dxf_blocks.h"
#include "exchange/import_session_state.h"
#include "exchange/import_settings.h"
#include "exchange/tests/curve_import_fixture.h"

namespace yv::test {
namespace {

namespace dim = yv::dimension;

// One dimension record's words as the test reads them.
struct Dim_Words {
  int kind = 0, code = 0, direction = 0, second = 0, texts = 0, further = 0;
  int shapes = 0, form = 0;
  double lengthFactor = 0, textFactor = 0, terminatorFactor = 0, tolerance[2]{};
  std::string prefix, suffix;
};

// The text of a text-store reference; empty for 0.
std::string storedText(int ref) {
  if (ref == 0) return {};
  int length = 0, page = 0, offset = 0;
  Unpack_Text_Ref(ref, length, page, offset);
  Get_Stored_Text(length, page, offset);
  return Text_Buffers.text.str().substr(0, static_cast<std::size_t>(length));
}

class DxfDimensions : public CurveImportTest {
 protected:
  void SetUp() override {
    CurveImportTest::SetUp();
    saved_ = Dxf_Import_Settings;
  }
  void TearDown() override {
    Dxf_Import_Settings = saved_;
    CurveImportTest::TearDown();
  }
  // Imports the fixture with the settings in memory as the import's own.
  int importWith(int useDimBlocks, int places) {
    Dwg_Session_State.defaultsRead = 1;
    Dxf_Import_Settings.useDimBlocks = useDimBlocks;
    Dxf_Import_Settings.defaultDimPlaces = places;
    return import("dimensions_ac1015.dxf");
  }
  static std::vector<Dim_Words> dimensions() {
    std::vector<Dim_Words> out;
    for (int n = 1; n <= highest(kDimensionClass); ++n) {
      Load_Dimension(n);
      const Dimension_Record& r = Current.dimension.rec;
      if (r.w[dim::kFirstPoint] <= 0) continue;
      Dim_Words d;
      int style = 0;
      Split_Halves(r.w[dim::kKind], d.kind, d.code);
      Split_Halves(r.w[dim::kStyle], style, d.form);
      d.direction = r.w[dim::kReference];
      d.second = r.w[dim::kReference2];
      d.texts = r.w[dim::kTextLengths];
      d.further = r.w[dim::kFurtherCount];
      d.shapes = r.w[dim::kWord5];
      d.lengthFactor = r.dbl(dim::kFactors);
      d.textFactor = r.dbl(dim::kFactors + 2);
      d.terminatorFactor = r.dbl(dim::kFactors + 4);
      d.tolerance[0] = r.dbl(dim::kLengths);
      d.tolerance[1] = r.dbl(dim::kLengths + 2);
      d.prefix = storedText(r.w[dim::kText1]);
      d.suffix = storedText(r.w[dim::kText2]);
      out.push_back(d);
    }
    return out;
  }
  static int referenceSymbols() { return static_cast<int>(referenceTexts().size()); }
  // The part files the reference symbols show, in number order.
  static std::vector<std::string> referenceTexts() {
    std::vector<std::string> texts;
    for (int n = 1; n <= highest(kSymbolClass); ++n) {
      Load_Symbol(n);
      if (Current.symbol.rec.w[yv::symbol::kCode] == yv::dxf_blocks::kReferenceCode)
        texts.push_back(yv::symbolText(n));
    }
    return texts;
  }
  Dxf_Import_Settings_Record saved_;
};

// The terminator kind of the packed terminator word (both ends alike).
int terminatorOf(int shapes) { return shapes % 256 % 16; }

TEST_F(DxfDimensions, RebuiltDimensionsCarryTheirWords) {
  ASSERT_EQ(importWith(0, 0), 0);
  const std::vector<Dim_Words> got = dimensions();
  // In file order: rotated "about <> mm" with open arrows; rotated at 200
  // degrees with ticks and the text "text"; aligned without extension
  // lines; angular by two lines with tolerances; angular by three points;
  // the overrides of extended data; the unknown style (the last style's
  // values); the dimension whose block is empty, rebuilt without it.
  struct Case {
    const char* what;
    int kind, code, direction, second, texts, further, terminator, form;
    double lengthFactor, textFactor, terminatorFactor, tolerance[2];
    const char *prefix, *suffix;
  } cases[] = {
      {"rotated",
       4,
       -41,
       3010000,
       3010000,
       60300100,
       2,
       13,
       0,
       2.0,
       0.35,
       0.5,
       {0, 0},
       "about ",
       " mm"},
      {"rotated 200",
       4,
       -248,
       3012000,
       3012000,
       40000100,
       2,
       9,
       0,
       1.0,
       0.2,
       0.05,
       {0, 0},
       "text",
       ""},
      {"aligned", 1, 1, 3001200, 3001200, 100, 2, 3, 0, 1.0, 2.5, 2.5, {0, 0}, "", ""},
      {"angular", 7, 1, 3010000, 3001200, 100, 3, 9, 1, 1.0, 2.5, 1.25, {0.01, -0.02}, "", ""},
      {"angular 3p", 7, -249, 3010000, 3001200, 100, 3, 3, 0, 1.0, 2.5, 2.5, {0, 0}, "", ""},
      {"overrides", 4, -41, 3010000, 3010000, 300100, 2, 8, 0, 0.5, 1.8, 1.05, {0, 0}, "", " cm"},
      {"unknown style",
       4,
       -249,
       3010000,
       3010000,
       100,
       2,
       9,
       1,
       1.0,
       2.5,
       1.25,
       {0.01, -0.02},
       "",
       ""},
      {"empty block", 4, -249, 3010000, 3010000, 100, 2, 3, 0, 1.0, 2.5, 2.5, {0, 0}, "", ""},
  };
  ASSERT_EQ(got.size(), std::size(cases));
  for (std::size_t i = 0; i < got.size(); ++i) {
    const Case& c = cases[i];
    const Dim_Words& d = got[i];
    SCOPED_TRACE(c.what);
    EXPECT_EQ(d.kind, c.kind);
    EXPECT_EQ(d.code, c.code);
    EXPECT_EQ(d.direction, c.direction);
    EXPECT_EQ(d.second, c.second);
    EXPECT_EQ(d.texts, c.texts);
    EXPECT_EQ(d.further, c.further);
    EXPECT_EQ(terminatorOf(d.shapes), c.terminator);
    EXPECT_EQ(d.form, c.form);
    EXPECT_DOUBLE_EQ(d.lengthFactor, c.lengthFactor);
    EXPECT_DOUBLE_EQ(d.textFactor, c.textFactor);
    EXPECT_DOUBLE_EQ(d.terminatorFactor, c.terminatorFactor);
    EXPECT_DOUBLE_EQ(d.tolerance[0], c.tolerance[0]);
    EXPECT_DOUBLE_EQ(d.tolerance[1], c.tolerance[1]);
    EXPECT_EQ(d.prefix, c.prefix);
    EXPECT_EQ(d.suffix, c.suffix);
  }
  // Diameter, radius, ordinate and the turned text come in through their
  // blocks' part files.
  EXPECT_EQ(referenceTexts(), (std::vector<std::string>{"DF3\\XD6.DF3|", "DF3\\XD7.DF3|",
                                                        "DF3\\XD8.DF3|", "DF3\\XD10.DF3|"}));
}

TEST_F(DxfDimensions, PointsAreSharedAndChained) {
  ASSERT_EQ(importWith(0, 0), 0);
  Load_Dimension(1);
  const Dimension_Record& r = Current.dimension.rec;
  // The rotated dimension: its line point and the two extension-line
  // origins (0, 0) and (10, 0).
  const int first = r.w[dim::kFirstPoint];
  ASSERT_GT(first, 0);
  const auto p = point(first);
  EXPECT_NEAR(p[1], 3.0, 1e-9);
  EXPECT_EQ(r.w[dim::kSecondPoint], 0);
  const std::vector<int> chain = chainWords(1 + Chains.dimensionOffset);
  ASSERT_EQ(chain.size(), 2u);
  EXPECT_NEAR(point(chain[0])[0], 0.0, 1e-9);
  EXPECT_NEAR(point(chain[1])[0], 10.0, 1e-9);
}

TEST_F(DxfDimensions, UseDimBlocksShowsEveryDimensionThroughItsBlock) {
  ASSERT_EQ(importWith(1, 0), 0);
  EXPECT_TRUE(dimensions().empty());
  // Twelve dimensions; the one whose block is empty is dropped.
  EXPECT_EQ(referenceSymbols(), 11);
}

// DefaultDimPlaces and the stored decimal code it gives (-1 .. -3 are
// kept as 7 .. 9); one import each.
struct Places_Case {
  int places, decimals;
};
class DxfDimensionPlaces : public DxfDimensions,
                           public ::testing::WithParamInterface<Places_Case> {};

TEST_P(DxfDimensionPlaces, DefaultDimPlacesGivesTheDecimals) {
  ASSERT_EQ(importWith(0, GetParam().places), 0);
  const std::vector<Dim_Words> got = dimensions();
  ASSERT_FALSE(got.empty());
  Dimension_Format f;
  Unpack_Dimension_Format(got[0].code, f);
  EXPECT_EQ(f.decimals, GetParam().decimals);
  // The rest of the format word stays as the dimension gave it.
  EXPECT_EQ(f.extension, -10);
  EXPECT_EQ(f.textFlag, 1);
}

INSTANTIATE_TEST_SUITE_P(Places, DxfDimensionPlaces,
                         ::testing::Values(Places_Case{0, 0}, Places_Case{2, 2}, Places_Case{6, 6},
                                           Places_Case{-1, 7}, Places_Case{-3, 9}));

}  // namespace
}  // namespace yv::test
