// The texts and shapes of complex line types: each dash's text or shape
// moves to the element the pattern made of that dash, with its place in
// the text area, its font, and its offsets and scale at the drawing's
// line-type scale; ezdxf's standard and complex line types become line
// types of the program.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "exchange/dxf_header_step.h"
#include "exchange/import_header_state.h"
#include "exchange/import_ltypes.h"
#include "exchange/tests/reader_fixture.h"
#include "graphics/line_type_table.h"
#include "shell/start_records.h"

namespace {

namespace lt = yv::line_type;
using yv::test::groups;

class LtypeElements : public yv::test::ReaderTest {
 protected:
  void SetUp() override {
    ReaderTest::SetUp();
    int status = 0;
    Init_Line_Type_Table(status);
    rdwg_ltype_reset();
    Dwg_Header_State.ltScale = 1.0;
  }
  void TearDown() override {
    rdwg_ltype_reset();
    Dwg_Header_State = {};
    ReaderTest::TearDown();
  }
  // A drawing with the text styles STANDARD (handle 11) and the shape file
  // ltypeshp.shx (12), and the line-type records given.
  static std::string drawing(const std::string& lineTypes) {
    std::string text = groups({{0, "SECTION"}, {2, "HEADER"},  {9, "$ACADVER"},     {1, "AC1015"},
                               {0, "ENDSEC"},  {0, "SECTION"}, {2, "TABLES"},       {0, "TABLE"},
                               {2, "STYLE"},   {0, "STYLE"},   {5, "11"},           {2, "STANDARD"},
                               {70, "0"},      {3, "txt"},     {0, "STYLE"},        {5, "12"},
                               {2, ""},        {70, "1"},      {3, "ltypeshp.shx"}, {0, "ENDTAB"},
                               {0, "TABLE"},   {2, "LTYPE"}});
    text += lineTypes;
    text += groups(
        {{0, "ENDTAB"}, {0, "ENDSEC"}, {0, "SECTION"}, {2, "ENTITIES"}, {0, "ENDSEC"}, {0, "EOF"}});
    return text;
  }
  static Line_Type_Record stored(const char* name) {
    const int n = Find_Line_Type_By_Name(name, 1);
    EXPECT_GT(n, 0) << name;
    return yv::storedLineType(n);
  }
  static std::string fixtureText() {
    std::ifstream in(std::string(YV_SOURCE_DIR) + "/exchange/tests/data/line_types_ac1015.dxf");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

// What one element of a stored line type says of its text.
struct Element_Text {
  int element;   // 1-based
  int position;  // in the text field, from 1; 0 none
  int length;
  std::string text;
  double along, across, height;
};

void expectElement(const Line_Type_Record& r, const Element_Text& e, const std::string& what) {
  const int k = 4 * (e.element - 1);
  EXPECT_EQ(r.word(lt::kTextPosition + k), e.position) << what << " element " << e.element;
  EXPECT_EQ(r.word(lt::kTextLength + k), e.length) << what << " element " << e.element;
  if (e.length > 0) { EXPECT_EQ(r.chars(lt::kText + e.position - 1, e.length), e.text) << what; }
  EXPECT_NEAR(r.real4(lt::kTextAlong + k), e.along, 1e-6) << what << " element " << e.element;
  EXPECT_NEAR(r.real4(lt::kTextAcross + k), e.across, 1e-6) << what << " element " << e.element;
  EXPECT_NEAR(r.real4(lt::kTextHeight + k), e.height, 1e-6) << what << " element " << e.element;
}

// One dash of a line-type record: its length and, for a complex one, its
// groups.
std::string dash(double length, std::initializer_list<std::pair<int, std::string>> more = {}) {
  std::string text = groups({{49, std::to_string(length)}});
  for (const auto& [code, value] : more) text += groups({{code, value}});
  return text;
}

std::string lineType(const std::string& name, int dashes, double total, const std::string& body) {
  return groups({{0, "LTYPE"},
                 {2, name},
                 {70, "0"},
                 {3, ""},
                 {72, "65"},
                 {73, std::to_string(dashes)},
                 {40, std::to_string(total)}}) +
         body;
}

std::string textDash(double length, const std::string& text, const char* x, const char* y,
                     const char* scale) {
  return dash(
      length,
      {{74, "2"}, {75, "0"}, {340, "11"}, {46, scale}, {50, "0"}, {44, x}, {45, y}, {9, text}});
}

std::string shapeDash(double length, int shape, const char* style, const char* x) {
  return dash(length, {{74, "4"},
                       {75, std::to_string(shape)},
                       {340, style},
                       {46, "0.1"},
                       {50, "0"},
                       {44, x},
                       {45, "0"}});
}

TEST_F(LtypeElements, TextsAndShapesGoToTheirElements) {
  struct Case {
    const char* name;
    int dashes;
    double total;
    std::string body;
    double ltScale;
    std::vector<Element_Text> want;
  };
  const std::vector<Case> cases = {
      // 0.5 -0.2[GAS] -0.25: elements 0.25 0.2 0 0.25 0.25 (total 0.95);
      // the text on element 2, half of it (0.1) after its x offset.
      {"GAS",
       3,
       0.95,
       dash(0.5) + textDash(-0.2, "GAS", "-0.1", "-0.05", "0.1") + dash(-0.25),
       1.0,
       {{2, 1, 3, "GAS", 0.0, -0.05, 0.1}, {1, 0, 0, "", 0, 0, 0}, {4, 0, 0, "", 0, 0, 0}}},
      // The same at line-type scale 2: offsets, scale and the half element doubled.
      {"GAS2",
       3,
       0.95,
       dash(0.5) + textDash(-0.2, "GAS", "0.05", "-0.05", "0.1") + dash(-0.25),
       2.0,
       {{2, 1, 3, "GAS", 0.3, -0.1, 0.2}}},
      // A leading gap with a text: a zero dash first, the gap is element 2.
      {"LEADING",
       2,
       0.5,
       textDash(-0.2, "AB", "0", "0", "0.2") + dash(0.3),
       1.0,
       {{2, 1, 2, "AB", 0.05, 0, 0.2}, {3, 0, 0, "", 0, 0, 0}}},
      // Two texts one after the other in the text area.
      {"TWO",
       4,
       1.0,
       textDash(0.3, "HW", "0", "0", "0.1") + dash(-0.2) + textDash(0.3, "CW", "0", "0", "0.1") +
           dash(-0.2),
       1.0,
       {{1, 1, 2, "HW", 0.075, 0, 0.1}, {3, 3, 2, "CW", 0.15, 0, 0.1}}},
      // Shapes 130 to 134 of the standard shape file: their characters from
      // position 111, one in every two; other shape numbers have none.
      {"SHAPES",
       4,
       1.8,
       dash(0.5) + shapeDash(-0.2, 132, "12", "0.05") + shapeDash(-0.1, 130, "12", "0") +
           shapeDash(1.0, 135, "12", "0"),
       1.0,
       // Elements 0.25 0.2 0 0.1 1.0 0 0.25: the shapes on elements 2, 4 and 5.
       {{2, 111, 1, "\"", 0.15, 0, 0.1}, {4, 113, 1, " ", 0.05, 0, 0.1}, {5, 0, 0, "", 0, 0, 0.1}}},
      // A shape of any other file has no character.
      {"OTHERSHAPE",
       2,
       0.7,
       dash(0.5) + shapeDash(-0.2, 132, "11", "0"),
       1.0,
       {{2, 0, 0, "", 0, 0, 0.1}}},
  };
  std::string tables;
  for (const Case& c : cases) tables += lineType(c.name, c.dashes, c.total, c.body);
  open(drawing(tables));
  for (const Case& c : cases) {
    Dwg_Header_State.ltScale = c.ltScale;
    rdwg_ltype_reset();
    int status = 0;
    Init_Line_Type_Table(status);
    rdwg_import_ltypes();
    const Line_Type_Record r = stored(c.name);
    for (const Element_Text& e : c.want) expectElement(r, e, c.name);
  }
}

TEST_F(LtypeElements, TextFontsAndFlags) {
  open(drawing(lineType("GAS", 3, 0.95,
                        dash(0.5) + textDash(-0.2, "GAS", "-0.1", "-0.05", "0.1") + dash(-0.25)) +
               lineType("PLAIN", 2, 0.75, dash(0.5) + dash(-0.25)) +
               lineType("OTHERSHAPE", 2, 0.7, dash(0.5) + shapeDash(-0.2, 132, "11", "0")) +
               lineType("NOSTYLE", 2, 0.7, dash(0.5) + shapeDash(-0.2, 132, "FF", "0"))));
  rdwg_import_ltypes();
  const Line_Type_Record gas = stored("GAS");
  EXPECT_TRUE(gas.hasTexts());
  // The font of STANDARD ("txt") is registered with the engine.
  EXPECT_GT(gas.elementFont(2), 0);
  EXPECT_EQ(gas.elementFont(1), 0);
  EXPECT_FALSE(stored("PLAIN").hasTexts());
  // Shapes without a character leave the line type a plain pattern.
  EXPECT_FALSE(stored("OTHERSHAPE").hasTexts());
  EXPECT_EQ(stored("NOSTYLE").elementFont(2), 0);
  // The name cache carries the complex flag.
  std::string name = "gas";
  EXPECT_GT(rdwg_ltype_code(name), 0);
  EXPECT_TRUE(Dxf_Ltype_Names.cachedComplex);
  name = "PLAIN";
  EXPECT_GT(rdwg_ltype_code(name), 0);
  EXPECT_FALSE(Dxf_Ltype_Names.cachedComplex);
}

// Records a hostile file may hold: flags before any dash, a style handle
// that is no number, more than 13 complex dashes, a text longer than the
// text area. Each is read without a fault; what fits is kept.
TEST_F(LtypeElements, HostileRecords) {
  std::string many;
  for (int i = 0; i < 16; ++i) many += textDash(i % 2 ? -0.1 : 0.1, "T", "0", "0", "0.1");
  const std::string longText(300, 'X');
  open(drawing(
      lineType("EARLY", 2, 0.75, groups({{74, "2"}, {9, "LOST"}}) + dash(0.5) + dash(-0.25)) +
      lineType("BADHANDLE", 2, 0.7, dash(0.5) + shapeDash(-0.2, 132, "zz!", "0")) +
      lineType("MANY", 16, 1.6, many) +
      lineType("LONG", 2, 0.7, dash(0.5) + textDash(-0.2, longText, "0", "0", "0.1"))));
  rdwg_import_ltypes();
  EXPECT_FALSE(stored("EARLY").hasTexts());
  EXPECT_EQ(stored("BADHANDLE").elementFont(2), 0);
  const Line_Type_Record many13 = stored("MANY");
  EXPECT_EQ(many13.elementCount(), lt::kMaxElements);
  EXPECT_EQ(many13.word(lt::kTextPosition + 4 * 12), 13);
  const Line_Type_Record cut = stored("LONG");
  EXPECT_EQ(cut.word(lt::kTextLength + 4), Dxf_Ltype_Definition_Record::kShapesFrom);
  EXPECT_EQ(cut.chars(lt::kText + Dxf_Ltype_Definition_Record::kShapesFrom, 10),
            std::string(10, ' '));
}

// ezdxf's line types: each standard one defines a program line type with
// its pattern; GAS_LINE keeps its text and the shape line type its shape.
TEST_F(LtypeElements, EzdxfLineTypes) {
  open(fixtureText());
  rdwg_import_ltypes();
  struct Case {
    const char* name;
    int elements;
    double length;  // the DXF pattern length, dots 0.001 each
  };
  const Case cases[] = {{"DASHED", 3, 1.524},  {"DOT", 3, 0.51},      {"DASHDOT", 5, 3.558},
                        {"CENTER", 5, 5.08},   {"HIDDEN", 3, 0.375},  {"PHANTOM", 7, 6.35},
                        {"DIVIDE", 7, 4.068},  {"DASHED2", 3, 0.762}, {"DOTX2", 3, 1.018},
                        {"GAS_LINE", 5, 0.95}, {"SHAPES", 7, 1.8}};
  for (const Case& c : cases) {
    const Line_Type_Record r = stored(c.name);
    EXPECT_EQ(r.elementCount(), c.elements) << c.name;
    EXPECT_NEAR(r.patternLength(), c.length, 1e-9) << c.name;
    double sum = 0;
    for (int i = 1; i <= r.elementCount(); ++i) sum += r.elementLength(i);
    EXPECT_NEAR(sum, 1.0, 1e-12) << c.name;
    std::string name = c.name;
    EXPECT_EQ(rdwg_ltype_code(name), Find_Line_Type_By_Name(c.name, 1)) << c.name;
  }
  // DASHED: the first dash halved on both ends of its gap.
  const Line_Type_Record dashed = stored("DASHED");
  EXPECT_NEAR(dashed.elementLength(1) * 1.524, 0.635, 1e-12);
  EXPECT_NEAR(dashed.elementLength(2) * 1.524, 0.254, 1e-12);
  expectElement(stored("GAS_LINE"), {2, 1, 3, "GAS", 0.0, -0.05, 0.1}, "GAS_LINE");
  expectElement(stored("SHAPES"), {2, 111, 1, "\"", 0.15, 0, 0.1}, "SHAPES");
  for (const char* fixed : {"ByBlock", "ByLayer", "Continuous"})
    EXPECT_EQ(Find_Line_Type_By_Name(fixed, 1), -1) << fixed;
}

// At most 120 line types of a drawing are read.
TEST_F(LtypeElements, OnlyTheFirst120LineTypes) {
  std::string tables;
  for (int i = 0; i <= 120; ++i)
    tables += lineType("T" + std::to_string(1000 + i), 2, 0.75, dash(0.5) + dash(-0.25));
  open(drawing(tables));
  rdwg_import_ltypes();
  EXPECT_EQ(Dxf_Ltype_Names.names.size(), 120u);
  std::string last = "T1119", past = "T1120";
  EXPECT_GT(rdwg_ltype_code(last), 0);
  EXPECT_EQ(rdwg_ltype_code(past), -1);
  EXPECT_EQ(Find_Line_Type_By_Name("T1120", 1), -1);
}

// The table step takes the program's line-style lengths before the pass
// and puts them back after it, into both copies and line types 1 to 8.
TEST_F(LtypeElements, TableStepKeepsTheLineStyleLengths) {
  const Line_Type_Defaults_Record kept = Line_Type_Defaults;
  for (int b = 1; b <= 17; ++b) {
    Line_Type_Defaults.patternLength[b] = 0.5 * b;
    Line_Type_Defaults.patternLengthCopy[b] = 100.0 + b;
  }
  const Line_Type_Record symbolType = yv::storedLineType(9);
  // A drawing read before left line type 3 with a length of its own.
  Select_Line_Type(3);
  Line_Type_Table.current.setReal8(lt::kPatternLength, 42.0);
  Store_Line_Type(3);
  open(fixtureText());
  int status = 0;
  Dxf_Line_Types(status);
  EXPECT_NE(status, 2);
  for (int b = 1; b <= 17; ++b) {
    EXPECT_DOUBLE_EQ(Line_Type_Defaults.patternLength[b], 0.5 * b) << b;
    EXPECT_DOUBLE_EQ(Line_Type_Defaults.patternLengthCopy[b], 0.5 * b) << b;
  }
  for (int b = 1; b <= lt::kLastDash; ++b)
    EXPECT_DOUBLE_EQ(yv::storedLineType(b).patternLength(), 0.5 * b) << b;
  EXPECT_EQ(yv::storedLineType(9), symbolType);
  EXPECT_GT(Find_Line_Type_By_Name("DASHED", 1), 0);
  Line_Type_Defaults = kept;
}

// Every line type of the drawings of Debian's librecad-data defines a
// program line type or maps to continuous: none is lost.
TEST_F(LtypeElements, LibreCadLineTypes) {
  const std::filesystem::path library = "/usr/share/librecad/library";
  if (!std::filesystem::exists(library)) GTEST_SKIP() << "librecad-data is not installed";
  int files = 0, types = 0, lost = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(library)) {
    if (entry.path().extension() != ".dxf") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    adDrawing* dwg = adDrawingLoadBytes(text.str());
    if (!dwg) continue;  // the import refuses it with a message of its own
    ++files;
    int status = 0;
    Init_Line_Type_Table(status);
    rdwg_ltype_reset();
    Dwg_Handle_Table.drawing = dwg;
    rdwg_import_ltypes();
    adLtypeRewind(dwg);
    adLtype ltype;
    for (long i = 0; i < 120 && adLtypeNext(dwg, &ltype); ++i) {
      if (ltype.purgedflag) continue;
      std::string upper = ltype.name;
      for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      if (upper == "BYLAYER" || upper == "BYBLOCK") continue;
      ++types;
      const std::vector<double>& d = ltype.dashlength;
      const bool solid =
          d.empty() || upper == "CONTINUOUS" ||
          (d.size() == 2 && (ltype.patternlength == d[0] || ltype.patternlength == d[1]));
      std::string name = ltype.name;
      const int code = rdwg_ltype_code(name);
      const bool kept = solid ? code == 0
                              : code > 0 && yv::trimmedRight(yv::storedLineType(code).name()) ==
                                                upper.substr(0, lt::kNameChars);
      if (!kept && ++lost <= 5)
        ADD_FAILURE() << entry.path() << ": " << ltype.name << " gives " << code;
    }
    adCloseFile(dwg);
    Dwg_Handle_Table.drawing = nullptr;
  }
  EXPECT_GT(files, 100);
  EXPECT_GT(types, 0);
  EXPECT_EQ(lost, 0) << "of " << types << " line types in " << files << " drawings";
}

}  // namespace
