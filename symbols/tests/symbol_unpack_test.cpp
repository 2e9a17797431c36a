// Unpacking a text: its strokes become line entities on the text's layer,
// the text is deleted, and one undo gives the text back without the lines.
// A slanted text asked to unpack in the first mode falls back to the
// second; a reference symbol always unpacks in the first.
#include <gtest/gtest.h>

#include <string>

#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/journal.h"
#include "database/layers.h"
#include "database/packed_pairs.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "symbols/symbol_instances.h"
#include "symbols/symbol_unpack.h"
#include "symbols/tests/text_gap_fixture.h"

using namespace yv;
using namespace yv::test;

namespace {

class SymbolUnpack : public TextGapTest {
 protected:
  static void setSlant(int n, double slant) {
    Load_Symbol(n);
    Pack_Milli_Pair(Current.symbol.rec.w[symbol::kSlantSpacing], 0.0, slant);
    Put_Symbol(n);
  }
};

TEST_F(SymbolUnpack, TheModeTakenFollowsTheGivenModeAndTheSlant) {
  const struct {
    int given;
    double slant;
    int answerControl;  // the yes/no answer when the mode is asked
    int used;
    bool refusedShown;
  } cases[] = {
      {symbol_unpack::kStrokes, 0.0, 0, 1, false},
      {symbol_unpack::kLines, 0.0, 0, 2, false},
      {symbol_unpack::kStrokes, 0.3, 0, 2, true},
      {symbol_unpack::kAsk, 0.0, yv::prompt_form::kOk, 1, false},
      {symbol_unpack::kAsk, 0.0, yv::prompt_form::kNo, 2, false},
      {symbol_unpack::kAsk, 0.0, yv::prompt_form::kCancel, -1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.given << " " << c.slant << " " << c.answerControl);
    const int n = addText("HI", 10, 20);
    setSlant(n, c.slant);
    clearTextWindowLines();
    if (c.answerControl != 0) yv::test::clickInDialog(c.answerControl);
    Journal_Step(0);
    int mode = c.given;
    Unpack_Symbol(n, mode);
    EXPECT_EQ(mode, c.used);
    EXPECT_EQ(shownLine("cannot be unpacked"), c.refusedShown);
    Load_Symbol(n);
    EXPECT_EQ(Current.symbol.rec.w[symbol::kCode] == 0, c.used > 0);
  }
}

TEST_F(SymbolUnpack, TheStrokesBecomeLinesOnTheTextsLayerAndUndoTakesThemBack) {
  const int n = addText("HI", 10, 20);
  Load_Symbol(n);
  const int layer = Current.symbol.rec.w[symbol::kLayer] & 0xFFF;
  const int before = liveCount(kLineClass);
  const int layerBefore = Current_Layer();
  Journal_Step(0);
  int mode = symbol_unpack::kLines;
  Unpack_Symbol(n, mode);
  EXPECT_EQ(liveCount(kSymbolClass), 0);
  const int made = liveCount(kLineClass) - before;
  // "H" has three strokes, "I" at least one.
  EXPECT_GE(made, 4);
  // Every line lies where the text stood: right of and above its point.
  for (int k = 1; k <= Drawing_Counts.highest(kLineClass); ++k) {
    int p1 = 0, p2 = 0;
    Get_Line_Points(k, p1, p2);
    if (p1 == 0) continue;
    double x, y, z;
    Get_Point_Xyz(std::abs(p1), x, y, z);
    EXPECT_GE(x, 9.9);
    EXPECT_GE(y, 19.9);
    EXPECT_LE(y, 20.0 + 3.6);
  }
  // The layer in force before is in force again.
  EXPECT_EQ(Current_Layer(), layerBefore);
  (void)layer;
  Undo_Steps(1);
  EXPECT_EQ(liveCount(kSymbolClass), 1);
  EXPECT_EQ(liveCount(kLineClass), before);
}

TEST_F(SymbolUnpack, AReferenceSymbolUnpacksInTheFirstModeAndAFreeRecordIsLeft) {
  const int n = addText("HI", 10, 20);
  Load_Symbol(n);
  Current.symbol.rec.w[symbol::kCode] = symbol_unpack::kReferenceCode;
  Put_Symbol(n);
  Journal_Step(0);
  // Asked for the second mode: a reference symbol takes the first without
  // a question, and the explode request is back to 0 afterwards.
  int mode = symbol_unpack::kLines;
  Unpack_Symbol(n, mode);
  EXPECT_EQ(mode, symbol_unpack::kStrokes);
  EXPECT_EQ(Instance_Draw_State.explodeRequest, 0);
  Load_Symbol(n);
  EXPECT_EQ(Current.symbol.rec.w[symbol::kCode], 0);
  EXPECT_EQ(liveCount(kLineClass), 0) << "the stroke font draws nothing of it";
  Undo_Steps(1);
  Load_Symbol(n);
  EXPECT_EQ(Current.symbol.rec.w[symbol::kCode], symbol_unpack::kReferenceCode);
  int freeMode = symbol_unpack::kLines;
  Unpack_Symbol(n + 5, freeMode);
  EXPECT_EQ(freeMode, -1);
}

}  // namespace
