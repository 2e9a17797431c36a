#include "exchange/import_ltypes.h"

#include "exchange/dxf_scaled_line_type.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "exchange/import_mapping_files.h"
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
  struct Case {
    const char* what;
    std::vector<double> lengths;
    std::vector<double> elements;
  };
  const Case cases[] = {
      // The first dash halved, its other half at the end (the count 4 is even).
      {"dash gap dot gap", {0.5, -0.25, 0, -0.25}, {0.25, 0.25, 0.001, 0.251, 0.25}},
      // A pattern starting with a gap: a zero dash first, the gap halved.
      {"leading gap", {-0.2, 0.3}, {0, 0.1, 0.3, 0.1}},
      // An odd count from a dash: a zero gap before the appended half.
      {"odd count", {1.0, -0.5, 0.5}, {0.5, 0.5, 0.5, 0, 0.5}},
      {"dashes", {1.27, -0.254}, {0.635, 0.254, 0.635}},
      // A dot is a dash of 0.001 that the next gap makes up for.
      {"dots", {0, -0.5}, {0.0005, 0.501, 0.0005}},
      // A gap then a dot: the dot after the halved gap, a zero element so
      // that the half falls on a gap.
      {"gap then dot", {-0.2, 0}, {0, 0.1, 0.001, 0.1}},
      // Two gaps in a row: a zero dash between them.
      {"two gaps", {0.5, -0.1, -0.2}, {0.25, 0.1, 0, 0.2, 0.25}},
      // A dash after a dash: a zero gap between them.
      {"two dashes", {0.5, 0.3, -0.2}, {0.25, 0, 0.3, 0.2, 0.25}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    expectNear(elements(c.lengths), c.elements);
  }
  Dxf_Ltype_Pattern p;
  const double none[] = {0, 0};
  EXPECT_EQ(rdwg_ltype_pattern(0, none, p), -1);
  // Lengths of a hostile file that give no pattern.
  const double nan = std::nan(""), huge = 1e308;
  const double notANumber[] = {nan, -0.25}, beyond[] = {huge, -huge, huge};
  EXPECT_EQ(rdwg_ltype_pattern(2, notANumber, p), -1);
  EXPECT_EQ(rdwg_ltype_pattern(3, beyond, p), -1);
  // A dot alone: halved around a zero gap.
  const double dot[] = {0};
  EXPECT_EQ(rdwg_ltype_pattern(1, dot, p), 3);
  // 12 elements and more are taken as they are; 13 at most.
  const double fourteen[14] = {1, -1, 1, -1, 1, -1, 1, -1, 1, -1, 1, -1, 1, -1};
  EXPECT_EQ(rdwg_ltype_pattern(14, fourteen, p), 13);
  EXPECT_EQ(rdwg_ltype_pattern(12, fourteen, p), 12);
  EXPECT_EQ(p.elementOf[11], 11);
  expectNear(elements({1, -1, 1, -1, 1, -1, 1, -1, 1, -1, 1}),
             {0.5, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0.5});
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

// A full line-type table gives continuous for every new line type, and the
// name resolves to it.
TEST_F(ImportLtypes, FullTableGivesContinuous) {
  Line_Type_Table_Record& T = Line_Type_Table;
  for (int i = yv::line_type::kFirstUser; i < yv::line_type::kMaxTypes; ++i) T.inUse[i] = i;
  T.count = yv::line_type::kMaxTypes;
  const double dashes[] = {0.5, -0.25};
  EXPECT_EQ(rdwg_define_ltype("DASHED", 2, dashes, 0.75), 0);
  std::string name = "DASHED";
  EXPECT_EQ(rdwg_ltype_code(name), 0);
  EXPECT_EQ(Find_Line_Type_By_Name("DASHED", 1), -1);
}

// A line type this program wrote as "$YV$" + its name defines nothing: the
// line-type map takes it by name.
TEST_F(ImportLtypes, OwnPrefixMapsByName) {
  Dxf_Ltype_Map = {};
  const double dashes[] = {0.5, -0.25};
  int status = 0;
  Line_Type_Count(status);
  const int before = status;
  EXPECT_EQ(rdwg_define_ltype("$YV$DASHED", 2, dashes, 0.75), 0);
  Line_Type_Count(status);
  EXPECT_EQ(status, before);
  EXPECT_EQ(Find_Line_Type_By_Name("$YV$DASHED", 1), -1);
  EXPECT_EQ(Find_Line_Type_By_Name("DASHED", 1), -1);
  ASSERT_EQ(Dxf_Ltype_Map.entries.size(), 1u);
  const Dxf_Ltype_Map_Entry& e = Dxf_Ltype_Map.entries[0];
  EXPECT_EQ(e.name, "DASHED");
  EXPECT_EQ(e.secondName, "DASHED");
  EXPECT_EQ(e.styleCode, Dxf_Ltype_Map_Entry::kByName);
  Dxf_Ltype_Map = {};
}

// The cache gives the last name's code whatever the case; a name changed
// in the list after it was cached still gives the cached code until
// another name comes between.
TEST_F(ImportLtypes, NameCache) {
  const double dashes[] = {0.5, -0.25}, dots[] = {0, -0.25};
  const int dashed = rdwg_define_ltype("DASHED", 2, dashes, 0.75);
  const int dotted = rdwg_define_ltype("DOT", 2, dots, 0.25);
  ASSERT_GT(dashed, 0);
  ASSERT_GT(dotted, dashed);
  struct Step {
    const char* name;
    int code;
    int renumberDashed;  // 0: the list as it is
  };
  const Step steps[] = {{"DASHED", dashed, 0}, {"dashed", dashed, 0}, {"Dashed", dashed, 99},
                        {"DOT", dotted, 0},    {"DASHED", 99, 0},     {"ByLayer", -1, 0},
                        {"BYLAYER", -1, 0},    {"continuous", 0, 0},  {"DOT", dotted, 0}};
  for (const Step& s : steps) {
    if (s.renumberDashed != 0) Dxf_Ltype_Names.names[0].code = s.renumberDashed;
    std::string name = s.name;
    EXPECT_EQ(rdwg_ltype_code(name), s.code) << s.name;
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

// Widths within 0.1 of the first share its style; each line type has its
// own; a copy keeps the elements and the texts of its line type.
TEST_F(WidthStyles, WithinATenth) {
  namespace lt = yv::line_type;
  const double dashes[] = {0.5, -0.25};
  const int a = rdwg_define_ltype("A", 2, dashes, 0.75);
  const int b = rdwg_define_ltype("B", 2, dashes, 0.75);
  ASSERT_GT(b, a);
  // B gets a text on its gap, as a complex line type has one.
  Select_Line_Type(b);
  Line_Type_Table.current.setWord(lt::kTextFlag, 1);
  Line_Type_Table.current.setWord(lt::kTextPosition + 4, 1);
  Line_Type_Table.current.setWord(lt::kTextLength + 4, 3);
  Line_Type_Table.current.setReal4(lt::kTextAlong + 4, 0.2f);
  Line_Type_Table.current.setReal4(lt::kTextAcross + 4, -0.05f);
  Line_Type_Table.current.setReal4(lt::kTextHeight + 4, 0.1f);
  Line_Type_Table.currentText.set("GAS");
  Store_Line_Type(b);
  struct Case {
    int key;
    double width;
    const char* sameAs;  // the case whose style it shares, or null for a new one
    const char* label;
  };
  const Case cases[] = {{a, 1.5, nullptr, "a1.5"},  {a, 1.45, "a1.5", "a1.45"},
                        {a, 1.59, "a1.5", "a1.59"}, {a, 1.65, nullptr, "a1.65"},
                        {b, 1.5, nullptr, "b1.5"},  {b, 1.41, "b1.5", "b1.41"}};
  std::vector<std::pair<std::string, int>> made;
  for (const Case& c : cases) {
    const int code = rdwg_width_style(c.key, c.width);
    EXPECT_GT(code, b) << c.label;
    for (const auto& [label, other] : made) {
      if (c.sameAs && label == c.sameAs) {
        EXPECT_EQ(code, other) << c.label;
      } else if (!c.sameAs) {
        EXPECT_NE(code, other) << c.label << " " << label;
      }
    }
    made.emplace_back(c.label, code);
  }
  const Line_Type_Record copy = yv::storedLineType(made[4].second);
  const Line_Type_Record original = yv::storedLineType(b);
  EXPECT_EQ(copy.elementCount(), original.elementCount());
  for (int i = 1; i <= copy.elementCount(); ++i)
    EXPECT_DOUBLE_EQ(copy.elementLength(i), original.elementLength(i)) << i;
  EXPECT_DOUBLE_EQ(copy.patternLength(), 1.5 * original.patternLength());
  EXPECT_TRUE(copy.hasTexts());
  EXPECT_EQ(copy.chars(lt::kText, 3), "GAS");
  EXPECT_EQ(copy.word(lt::kTextLength + 4), 3);
  // The text's offsets scale with the pattern.
  EXPECT_FLOAT_EQ(copy.real4(lt::kTextAlong + 4), 0.3f);
  EXPECT_FLOAT_EQ(copy.real4(lt::kTextAcross + 4), -0.075f);
  EXPECT_FLOAT_EQ(copy.real4(lt::kTextHeight + 4), 0.1f);
  EXPECT_EQ(yv::trimmedRight(copy.name()), "Bx1.500");
}

}  // namespace
