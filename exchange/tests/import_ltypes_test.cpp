#include "exchange/import_ltypes.h"

#include "exchange/dxf_scaled_line_type.h"

#include <gtest/gtest.h>

#include <vector>

#include "exchange/tests/import_fixture.h"
#include "graphics/line_type_table.h"

namespace {

class ImportLtypes : public yv::test::ImportTest {
 protected:
  void SetUp() override {
    ImportTest::SetUp();
    int status = 0;
    Init_Line_Type_Table(status);
    rdwg_ltype_reset();
  }
  void TearDown() override {
    rdwg_ltype_reset();
    ImportTest::TearDown();
  }
  // The elements before they become fractions of the total.
  static std::vector<double> elements(const std::vector<double>& lengths) {
    Dxf_Ltype_Pattern p;
    const int n = rdwg_ltype_pattern(static_cast<int>(lengths.size()), lengths.data(), p);
    std::vector<double> out;
    for (int i = 0; i < n; ++i) out.push_back(p.elements[static_cast<std::size_t>(i)] * p.total);
    return out;
  }
};

void expectNear(const std::vector<double>& got, const std::vector<double>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-12) << i;
}

TEST_F(ImportLtypes, Patterns) {
  // The first dash halved, its other half at the end (the count 4 is even).
  expectNear(elements({0.5, -0.25, 0, -0.25}), {0.25, 0.25, 0.001, 0.251, 0.25});
  // A pattern starting with a gap: a zero dash first, the gap halved.
  expectNear(elements({-0.2, 0.3}), {0, 0.1, 0.3, 0.1});
  // An odd count from a dash: a zero gap before the appended half.
  expectNear(elements({1.0, -0.5, 0.5}), {0.5, 0.5, 0.5, 0, 0.5});
  Dxf_Ltype_Pattern p;
  const double none[] = {0, 0};
  EXPECT_EQ(rdwg_ltype_pattern(0, none, p), -1);
  const double fourteen[14] = {1, -1, 1, -1, 1, -1, 1, -1, 1, -1, 1, -1, 1, -1};
  EXPECT_EQ(rdwg_ltype_pattern(14, fourteen, p), 13);
}

TEST_F(ImportLtypes, CodesOfNames) {
  const double dashes[] = {0.5, -0.25};
  const int dashed = rdwg_define_ltype("Dashed", 2, dashes, 0.75);
  EXPECT_GE(dashed, yv::line_type::kFirstUser);
  EXPECT_EQ(Find_Line_Type_By_Name("DASHED", 1), dashed);
  // Defined again (a second file): the program's line type is taken over.
  rdwg_ltype_reset();
  EXPECT_EQ(rdwg_define_ltype("DASHED", 2, dashes, 0.75), dashed);
  const double solid[] = {1.0, 0.0};
  EXPECT_EQ(rdwg_define_ltype("SOLIDISH", 2, solid, 1.0), 0);
  EXPECT_EQ(rdwg_define_ltype("$YV$DASHED", 2, dashes, 0.75), 0);
  EXPECT_EQ(rdwg_define_ltype("CONTINUOUS", 0, solid, 0), 0);
  struct Case {
    const char* name;
    int code;
  };
  const Case cases[] = {{"dashed", dashed}, {"Continuous", 0}, {"BYLAYER", -1},
                        {"ByBlock", -2},    {"SOLIDISH", 0},   {"$YV$DASHED", -1},
                        {"UNKNOWN", -1},    {"DASHED", dashed}};
  for (const Case& c : cases) {
    std::string name = c.name;
    EXPECT_EQ(rdwg_ltype_code(name), c.code) << c.name;
  }
}

// With no entity in hand an empty name is continuous.
TEST_F(ImportLtypes, EmptyNameWithoutEntity) {
  std::string name;
  EXPECT_EQ(rdwg_ltype_code(name), 0);
  EXPECT_EQ(name, "CONTINUOUS");
}

}  // namespace

namespace {

class WidthStyles : public ImportLtypes {
 protected:
  void TearDown() override {
    rdwg_free_width_styles();
    ImportLtypes::TearDown();
  }
};

// A polyline width gives a scaled copy of its line type, made once for
// widths within 0.1 of each other.
TEST_F(WidthStyles, ScaledCopiesOfALineType) {
  const double dashes[] = {0.5, -0.25};
  const int dashed = rdwg_define_ltype("DASHED", 2, dashes, 0.75);
  ASSERT_GT(dashed, 0);
  double length = 0;
  Line_Type_Pattern_Length(dashed, length);
  const int wide = rdwg_width_style(dashed, 2.0);
  ASSERT_GT(wide, dashed);
  EXPECT_EQ(Find_Line_Type_By_Name("DASHEDx2.000", 1), wide);
  double scaled = 0;
  Line_Type_Pattern_Length(wide, scaled);
  EXPECT_DOUBLE_EQ(scaled, 2.0 * length);
  EXPECT_EQ(rdwg_width_style(dashed, 2.05), wide);
  EXPECT_NE(rdwg_width_style(dashed, 2.2), wide);
  // The original keeps its pattern.
  double again = 0;
  Line_Type_Pattern_Length(dashed, again);
  EXPECT_DOUBLE_EQ(again, length);
}

}  // namespace
