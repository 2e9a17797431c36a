// Reference symbols as INSERTs: placed and scaled as the symbol shows its
// drawing, times the reference scale; and the symbols left out: a missing
// part file (named once), construction symbols, layers that are off, the
// background pen and the code that writes nothing.
#include <gtest/gtest.h>

#include <string>

#include "exchange/dxf_export.h"
#include "exchange/export_setup.h"
#include "exchange/reference_export.h"
#include "exchange/tests/export_references_fixture.h"

namespace yv::test {
namespace {

class ReferenceSymbols : public ExportReferencesTest {
 protected:
  void SetUp() override {
    ExportReferencesTest::SetUp();
    partOfLines("DOOR.DF3", 1);
  }
  // Symbol n's status, with the INSERTs and registered blocks it gave.
  struct Outcome {
    int status;
    int inserts;
    int registered;
  };
  Outcome exportSymbol(int n) {
    forgetWritten();
    Symbol_Block_List.row.clear();
    int status = -1;
    Export_Reference_Symbol(n, status);
    return {status, count("INSERT"), static_cast<int>(Symbol_Block_List.row.size())};
  }
};

TEST_F(ReferenceSymbols, TheInsertScalesWithTheSymbolAndTheReferenceScale) {
  const struct {
    double sx, sy, sz, referenceScale;
    double x, y, z;  // the INSERT's scales
  } cases[] = {
      {1, 1, 1, 0, 1, 1, 1},      // the symbol's own scales
      {2, 3, 4, 0, 2, 3, 4},      // no reference scale: 1
      {2, 3, 4, 0.5, 1, 1.5, 2},  // halved
      {2, 3, 4, 1e-11, 2, 3, 4},  // too small to be a scale: 1
      {1, 1, 1, -2, 1, 1, 1},     // negative: 1
      {0.5, 0.5, 0, 4, 2, 2, 1},  // a zero scale is written as 1
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sx << " " << c.referenceScale);
    clearDrawingForFiles();
    const int n = reference("DOOR|", 7, 8, c.sx, c.sy, c.sz, 1, -1, c.referenceScale);
    const Outcome o = exportSymbol(n);
    ASSERT_EQ(o.status, 0);
    const std::vector<Written> w = first("INSERT");
    ASSERT_EQ(w.size(), 1u);
    EXPECT_NEAR(w[0].record.real[1], c.x, 1e-12);
    EXPECT_NEAR(w[0].record.real[2], c.y, 1e-12);
    EXPECT_NEAR(w[0].record.real[3], c.z, 1e-12);
    EXPECT_EQ(w[0].point(), (std::vector<double>{7, 8, 0}));
    // The block is registered with the scale the reference pass walks with,
    // and the walk goes on with its own.
    const double scale = c.referenceScale > 1e-10 ? c.referenceScale : 1.0;
    EXPECT_EQ(Symbol_Block_List.row[0].scaleFactor, scale);
    EXPECT_EQ(Dxf_Output_State.scaleFactor, 1.0);
  }
}

TEST_F(ReferenceSymbols, TheFrameAnglesTurnTheInsert) {
  const int n = reference("DOOR|");
  Load_Symbol(n);
  Current.symbol.rec.setDbl(yv::symbol::kAngles, 30.0);
  Put_Symbol(n);
  ASSERT_EQ(exportSymbol(n).status, 0);
  const std::vector<Written> w = first("INSERT");
  ASSERT_EQ(w.size(), 1u);
  EXPECT_NEAR(w[0].record.angle[0], 30.0, 1e-9);  // degrees in the record
}

TEST_F(ReferenceSymbols, SymbolsTheSettingsLeaveOutGiveNeitherInsertNorBlock) {
  constexpr int kConstruction = 1;  // bit 0 of the style word's high half
  const struct {
    const char* what;
    int style;  // -1: pen 1, line style 1
    int layerOn, ignoreLayerOff, constructionLines;
    int status;
  } cases[] = {
      {"a plain reference", -1, 1, 1, 0, 0},
      {"layer off, IgnoreLayerOffEntities", -1, 0, 1, 0, 1},
      {"layer off, written anyway", -1, 0, 0, 0, 0},
      {"construction symbol", styleWord(1, 1, kConstruction), 1, 0, 0, 1},
      {"construction symbol, ConstructionLines", styleWord(1, 1, kConstruction), 1, 0, 1, 0},
      {"background pen", styleWord(1, 8), 1, 0, 0, 1},
      {"background pen, ConstructionLines", styleWord(1, 8), 1, 0, 1, 0},
      {"negative style word: as 0", -5, 1, 0, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    clearDrawingForFiles();
    setLayerOn(3, c.layerOn != 0);
    Dxf_Output_State.ignoreLayerOff = c.ignoreLayerOff;
    Dxf_Output_State.constructionLines = c.constructionLines;
    const int n = reference("DOOR|", 0, 0, 1, 1, 1, 3, c.style);
    if (c.style == -5) {
      Load_Symbol(n);
      Current.symbol.rec.w[yv::symbol::kStyle] = -5;
      Put_Symbol(n);
    }
    const Outcome o = exportSymbol(n);
    EXPECT_EQ(o.status, c.status);
    EXPECT_EQ(o.inserts, c.status == 0 ? 1 : 0);
    EXPECT_EQ(o.registered, c.status == 0 ? 1 : 0);
  }
}

TEST_F(ReferenceSymbols, AMissingPartFileIsNamedOnceAndTheOthersAreWritten) {
  const int gone1 = reference("PARTS\\GONE|");
  const int there = reference("DOOR|");
  const int gone2 = reference("PARTS\\GONE|");
  const int blank = reference("|");
  for (int n : {gone1, there, gone2, blank}) {
    int status = -1;
    Export_Reference_Symbol(n, status);
    EXPECT_EQ(status, n == there ? 0 : 1) << n;
  }
  EXPECT_EQ(count("INSERT"), 1);
  ASSERT_EQ(Symbol_Block_List.row.size(), 1u);
  EXPECT_EQ(linesHolding("PARTS\\GONE.DF3"), 1) << said();
  EXPECT_EQ(linesHolding("Part file not found"), 2) << said();
}

TEST_F(ReferenceSymbols, TheCodeThatWritesNothingWritesNothing) {
  const int n = reference("DOOR|");
  Load_Symbol(n);
  Current.symbol.rec.w[yv::symbol::kCode] = 999;
  Put_Symbol(n);
  const Outcome o = exportSymbol(n);
  EXPECT_EQ(o.status, 1);
  EXPECT_EQ(o.inserts, 0);
  EXPECT_EQ(o.registered, 0);
}

// While the reference pass writes a drawing into its block, an INSERT
// that would make a block insert itself, directly or through the blocks
// it inserts, is left out and the drawing is named.
TEST_F(ReferenceSymbols, NoBlockInsertsItselfDirectlyOrThroughOthers) {
  const struct {
    const char* what;
    const char* into;  // the block being written
    const char* text;  // the reference inside it
    int status;
  } cases[] = {
      {"itself", "DOOR", "DOOR|", 1},
      {"through one", "WINDOW", "DOOR|", 1},  // DOOR inserts WINDOW
      {"through two", "FRAME", "DOOR|", 1},   // DOOR, WINDOW, FRAME
      {"no ring", "WALL", "DOOR|", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    clearDrawingForFiles();
    yv::clearTextWindowLines();
    Reference_Export_State = Reference_Export_State_Record{};
    yv::reference_export::noteInsert("DOOR", "WINDOW");
    yv::reference_export::noteInsert("WINDOW", "FRAME");
    Dxf_Exchange_State.referenceWalk = 1;
    Reference_Export_State.baseName = c.into;
    const int n = reference(c.text);
    const Outcome o = exportSymbol(n);
    Dxf_Exchange_State.referenceWalk = 0;
    EXPECT_EQ(o.status, c.status);
    EXPECT_EQ(o.inserts, c.status == 0 ? 1 : 0);
    EXPECT_EQ(linesHolding("Reference cycle: DOOR|"), c.status) << said();
  }
  // Written, the INSERT is remembered: WALL now inserts DOOR.
  EXPECT_TRUE(yv::reference_export::insertsItself("DOOR", "WALL"));
}

}  // namespace
}  // namespace yv::test
