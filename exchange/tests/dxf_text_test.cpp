// Texts into symbol records: whole imports of the text fixture
// (data/write_text_entities_fixture.py) and the words each text's symbol
// carries (direction, angles, justification, size, points, extents); the
// one-character symbols; the measuring of the engine's text buffer; the
// scan for the paper-space twin layers.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "database/entities.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/symbol_text.h"
#include "database/utilities.h"
#include "exchange/dxf_import_state.h"
#include "exchange/dxf_text_converters.h"
#include "exchange/tests/curve_import_fixture.h"
#include "console/messages.h"
#include "symbols/symbol_files.h"
#include "symbols/text_settings.h"

namespace yv::test {
namespace {

namespace sym = yv::symbol;

class DxfTextImport : public CurveImportTest {
 protected:
  // The imported fixture's symbols by their text.
  std::map<std::string, int> importTexts() {
    // A helper that returns a value cannot use ASSERT, so a failed import is recorded here and the
    // callers stop at their own count checks.
    EXPECT_EQ(import("text_entities_ac1015.dxf"), 0) << said();
    std::map<std::string, int> out;
    for (int n = 1; n <= highest(kSymbolClass); ++n) {
      Load_Symbol(n);
      // A code word of 0 marks a free record, which has no text to list. Of two symbols with the
      // same text the higher number stays in the map.
      if (Current.symbol.rec.w[sym::kCode] != 0) out[symbolText(n)] = n;
    }
    return out;
  }
  // Returned by value, because Load_Symbol refills the shared Current record and a reference would
  // change with the next load.
  static Symbol_Record record(int n) {
    Load_Symbol(n);
    return Current.symbol.rec;
  }
  static int justification(int n) {
    int font = 0, j = 0, flag1 = 0, flag2 = 0;
    Decode_Symbol_Code(n, font, j, flag1, flag2);
    return j;
  }
};

// The direction word holds the cosine in its low half and the sine in its high half, both times
// 10000: 30 degrees gives 8660 and 5000.
TEST_F(DxfTextImport, ARotationInThePlaneIsTheDirectionWordAndOthersKeepTheirAngles) {
  const auto texts = importTexts();
  const struct {
    const char* name;
    int cosine, sine;  // the halves of word 3
    bool angles;       // angle words kept
  } cases[] = {{"ROT30", 8660, 5000, false},
               {"ROTM30", 8660, -5000, false},
               {"JLB", 0, 0, false},
               {"TILTED", 0, 0, true}};
  for (const auto& c : cases) {
    ASSERT_EQ(texts.count(c.name), 1u) << c.name;
    const Symbol_Record r = record(texts.at(c.name));
    int low = 0, high = 0;
    Split_Low_Signed(r.w[sym::kDirection], low, high);
    // A cosine of 0 in the table stands for a whole word of 0, not for a vertical text. JLB has it
    // with no angles, TILTED with its angles kept in the separate angle words.
    if (c.cosine == 0) {
      EXPECT_EQ(r.w[sym::kDirection], 0) << c.name;
    } else {
      Split_Halves(r.w[sym::kDirection], low, high);
      EXPECT_EQ(low, c.cosine) << c.name;
      // The cast restores the sign if the half arrives unsigned: 60536 becomes -5000.
      EXPECT_EQ(static_cast<short>(high), c.sine) << c.name;
    }
    double sum = 0;
    // The angles are doubles of two words each, hence the step of 2. Absolute values are added so
    // that opposite angles cannot cancel out to 0.
    for (int i = 0; i < 3; ++i) sum += std::fabs(r.dbl(sym::kAngles + 2 * i));
    EXPECT_EQ(sum > 1e-6, c.angles) << c.name << " " << sum;
  }
}

TEST_F(DxfTextImport, EachTextHasItsJustificationSizeAndPoint) {
  const auto texts = importTexts();
  // Height and width factor carry signs: GEN4 has both negative, GEN6 only the height. A
  // comparison of sizes alone would miss this.
  const struct {
    const char* name;
    int justification;
    double height, widthFactor, x, y;
  } cases[] = {{"JLB", 0, 2, 1, 0, 0},         {"JRT", 7, 2, 1, 25, 31},
               {"JCM", 5, 2, 1, 15, 21},       {"MIDDLE", 5, 2, 1, 8, 121},
               {"GEN4", 0, -2, -0.8, 100, 30}, {"GEN6", 0, -2, 0.8, 100, 40},
               {"FARZ", 0, 2, 1, 100, 110}};
  for (const auto& c : cases) {
    ASSERT_EQ(texts.count(c.name), 1u) << c.name;
    const int n = texts.at(c.name);
    const Symbol_Record r = record(n);
    EXPECT_EQ(justification(n), c.justification) << c.name;
    EXPECT_NEAR(r.dbl(sym::kHeight), c.height, 1e-9) << c.name;
    EXPECT_NEAR(r.dbl(sym::kWidthRatio), c.widthFactor, 1e-9) << c.name;
    EXPECT_NEAR(r.dbl(sym::kPosition), c.x, 1e-9) << c.name;
    // A double takes two words of the record, so x, y and z lie at offsets 0, 2 and 4 from
    // kPosition.
    EXPECT_NEAR(r.dbl(sym::kPosition + 2), c.y, 1e-9) << c.name;
    EXPECT_EQ(r.dbl(sym::kPosition + 4), 0) << c.name << ": a far z is 0";
  }
}

TEST_F(DxfTextImport, TheExtentsFollowTheJustification) {
  const auto texts = importTexts();
  // Base line texts of height 2 at x 0 (left), 15 (centre) and 25 (right).
  const struct {
    const char* name;
    double anchor, share;  // the point's share of the width from x min
  } cases[] = {{"JLB", 0, 0}, {"JCB", 15, 0.5}, {"JRB", 25, 1}};
  for (const auto& c : cases) {
    ASSERT_EQ(texts.count(c.name), 1u) << c.name;
    const Symbol_Record r = record(texts.at(c.name));
    const Extents_Block e = r.extents(sym::kExtents);
    // The extents hold x max, x min, y max, y min and then z, so the width is the first less the
    // second.
    const double width = e.v[0] - e.v[1];
    EXPECT_GT(width, 1.0) << c.name;
    // The width depends on the font, so the test checks where the point divides it. Were JCB 6
    // wide, it would run from 12 to 18, and 12 + 0.5 * 6 gives the anchor 15. The width check
    // above matters here, as an empty box at the anchor would pass too.
    EXPECT_NEAR(e.v[1] + c.share * width, c.anchor, 1e-6) << c.name;
    EXPECT_NEAR(e.v[4], 0, 1e-9) << c.name;
    EXPECT_GT(e.v[2], e.v[3]) << c.name;
  }
}

TEST_F(DxfTextImport, AFitTextIsTiedToItsTwoPoints) {
  const auto texts = importTexts();
  for (const char* name : {"FIT", "ALIGNED"}) {
    ASSERT_EQ(texts.count(name), 1u) << name;
    const int n = texts.at(name);
    const Symbol_Record r = record(n);
    // The tie words hold point numbers, and numbers start at 1, so 0 would mean that no point is
    // tied.
    const int first = r.w[sym::kTie1], second = r.w[sym::kTie2];
    ASSERT_GT(first, 0) << name;
    ASSERT_GT(second, 0) << name;
    EXPECT_EQ(r.w[41], -1) << name << ": fitted between its points";
    for (const int p : {first, second}) {
      bool tied = false;
      // The tie runs both ways: the symbol names its points, and the chain of each point names the
      // symbol as its number plus kSymbolWordBase. A change to one side must keep the other in
      // step.
      for (const int word : chainWords(p)) tied = tied || word == n + kSymbolWordBase;
      EXPECT_TRUE(tied) << name << " in the chain of point " << p;
    }
  }
}

TEST_F(DxfTextImport, ALongTextKeeps255CharactersAndABlankOneNone) {
  const auto texts = importTexts();
  // The map is searched by the whole text, so a symbol with 254 or 256 characters would not be
  // found.
  EXPECT_EQ(texts.count(std::string(255, 'X')), 1u);
  EXPECT_EQ(texts.count("   "), 0u);
  EXPECT_EQ(texts.count(""), 0u);
}

TEST_F(DxfTextImport, TheImportTellsWhetherPaperSpaceLayersExist) {
  // The order matters: the drawing with the layers comes first, so the second import also shows
  // that a 1 left by the one before does not survive.
  const struct {
    const char* file;
    int found;
  } cases[] = {{"paper_layers_ac1015.dxf", 1}, {"no_paper_layers_ac1015.dxf", 0}};
  for (const auto& c : cases) {
    ASSERT_EQ(import(c.file), 0) << c.file;
    EXPECT_EQ(Dxf_Import_State.paperSpaceFound, c.found) << c.file;
  }
}

// Texts of values no writer gives, imported whole: symbols within reason
// or none, never a crash.
TEST_F(DxfTextImport, TextsOfExtremeValuesAreImportedWithoutHarm) {
  // In turn: a huge position and height; a negative height with a rotation of 1e300 and a slant of
  // 90 degrees, where the tangent has no bound; a fitted text with a tiny negative width factor
  // and no second point; and an empty text without a height.
  const char* const entities[] = {
      "0\nTEXT\n8\n0\n10\n1e308\n20\n-1e308\n30\n0\n40\n1e308\n1\nHUGE\n",
      "0\nTEXT\n8\n0\n10\n0\n20\n0\n30\n0\n40\n-3\n50\n1e300\n51\n90\n1\nODD\n",
      "0\nTEXT\n8\n0\n10\n0\n20\n0\n30\n0\n40\n2\n41\n-1e-300\n72\n5\n1\nTHIN\n",
      "0\nTEXT\n8\n0\n10\n0\n20\n0\n30\n0\n1\n\n",
  };
  for (const char* entity : entities) {
    const std::filesystem::path file = importHome_->root() / "extreme.dxf";
    std::ofstream(file, std::ios::binary)
        << "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1009\n0\nENDSEC\n0\nSECTION\n2\n"
           "ENTITIES\n"
        << entity << "0\nENDSEC\n0\nEOF\n";
    // Emptied for each entity, or symbols of the earlier files would count against the limit of
    // one below.
    clearDrawingForFiles();
    clearTextWindowLines();
    Dxf_Import_Names.dxfName = file.string();
    // The status starts at -99 so that an import that never sets it fails the check for 0.
    int format = 0, picker = 0, status = -99;
    // kNameGiven goes with the name stored just above.
    int options = dxf_option::kNameGiven | dxf_option::kQuietStart;
    YVRDXF(format, picker, options, status);
    EXPECT_EQ(status, 0) << entity << said();
    EXPECT_LE(highest(kSymbolClass), 1) << entity;
  }
}

class DxfSymbolChar : public ImportDrawingTest {};

TEST_F(DxfSymbolChar, ACharacterBecomesASymbolScaledByItsWidth) {
  // The width 1.5 is stored as a ratio to the height 3, which gives the 0.5 expected below.
  Dxf_Symbol_Char('A', 1, 2, 3, 1.5, 3, 0, 0, 0);
  const int n = Last_Entity.number;
  ASSERT_GT(n, 0);
  EXPECT_EQ(Last_Entity.kind, dxf_entity::kSymbol);
  Load_Symbol(n);
  const Symbol_Record& r = Current.symbol.rec;
  EXPECT_NE(r.w[sym::kCode], 0);
  EXPECT_EQ(symbolText(n), "A");
  EXPECT_NEAR(r.dbl(sym::kHeight), 3, 1e-12);
  EXPECT_NEAR(r.dbl(sym::kWidthRatio), 0.5, 1e-12);
  EXPECT_NEAR(r.dbl(sym::kPosition + 4), 3, 1e-12);
}

TEST_F(DxfSymbolChar, NoCharacterIsReportedAndLeavesNoSymbol) {
  clearTextWindowLines();
  Dxf_Symbol_Char('\0', 1, 2, 3, 1.5, 3, 0, 0, 0);
  const int n = Last_Entity.number;
  // A number is handed out even though no symbol results, so Last_Entity.number alone does not
  // prove success; the code word of the record does.
  ASSERT_GT(n, 0);
  Load_Symbol(n);
  EXPECT_EQ(Current.symbol.rec.w[sym::kCode], 0) << "a free record";
  // Only the first ten characters of the message are looked for, so the rest of its wording is not
  // tested.
  EXPECT_NE(said().find(messageText(1132).substr(0, 10)), std::string::npos) << said();
}

TEST_F(DxfSymbolChar, TheTextBufferIsMeasuredAtTheHeightAndWidthGiven) {
  int status = 0, number = 0;
  Load_Symbol_File("ASCIISYM", 0, status, number);
  ASSERT_EQ(status, 0);
  Dxf_Text_Buffer() = "XXXX";
  double one = 0, two = 0, wide = 0, tall = 0;
  int result = -1;
  // The first argument is how many characters of the buffer to measure, counted from its start;
  // the width comes back in the second.
  Dxf_Measure_Text(1, one, 2.0, 1.0, result);
  EXPECT_EQ(result, 0);
  Dxf_Measure_Text(2, two, 2.0, 1.0, result);
  Dxf_Measure_Text(2, wide, 2.0, 2.0, result);
  Dxf_Measure_Text(2, tall, 4.0, 1.0, result);
  ASSERT_GT(one, 0);
  EXPECT_GT(two, one);
  // The width grows in proportion to both the height and the width factor, so doubling either one
  // doubles it.
  EXPECT_NEAR(wide, 2 * two, 1e-6);
  EXPECT_NEAR(tall, 2 * two, 1e-6);
  // The start value of -1 shows that a count of 0 really writes a width of 0. A count of 99 is
  // held to the 4 characters present.
  double none = -1, all = 0, past = 0;
  Dxf_Measure_Text(0, none, 2.0, 1.0, result);
  EXPECT_EQ(none, 0);
  Dxf_Measure_Text(4, all, 2.0, 1.0, result);
  Dxf_Measure_Text(99, past, 2.0, 1.0, result);
  EXPECT_NEAR(past, all, 1e-9) << "no further than the buffer";
}

TEST_F(DxfSymbolChar, TheDefaultArrowIsAReferenceSymbolOfTheProgramsArrow) {
  int status = -1;
  Dxf_Default_Arrow(status);
  EXPECT_EQ(status, 0);
  const int n = Last_Entity.number;
  ASSERT_GT(n, 0);
  EXPECT_EQ(Last_Entity.kind, dxf_entity::kSymbol);
  Load_Symbol(n);
  // Code 998 marks a reference symbol, whose text is the name of the symbol it refers to, closed
  // by a bar.
  EXPECT_EQ(Current.symbol.rec.w[sym::kCode], 998);
  EXPECT_EQ(symbolText(n), "DIMARROW|");
}

TEST_F(DxfSymbolChar, ALeaderWithoutAnArrowMakesNoSymbol) {
  const int before = highest(kSymbolClass);
  int status = -1;
  // No leader has been read at this point, and having no arrow to place counts as success, with
  // status 0 and the highest symbol number unchanged.
  Dxf_Leader_Arrow(status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(highest(kSymbolClass), before);
}

}  // namespace
}  // namespace yv::test
