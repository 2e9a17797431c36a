// Symbol > Add Reference Symbol and ... Composing: what the option dialogs
// put into the record (scales, angles, option word, substituted pen), the
// store's sub-drawing named in its text, a placing that repeats until the
// point is cancelled, and cancels that add nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/text_window.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/symbol_text.h"
#include "display/tests/memory_display.h"
#include "files/drawing_entities.h"
#include "files/tests/drawing_fixture.h"
#include "graphics/device_records.h"
#include "graphics/device_startup.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "symbols/add_reference_symbol.h"

namespace {

namespace sym = yv::symbol;
using yv::test::drawing_fixture::DrawingChain;

constexpr int kTypedEntryWord = 24;

// Each test first queues the answers to the dialogs and then runs the command, which takes them in
// that order. A count of zero steps left shows that the command asked for everything queued.
class AddReferenceSymbol : public DrawingChain {
 protected:
  // Saves a drawing ROOM holding one line from (0,0) to (10,0) as the sub-drawing to refer to,
  // then starts a fresh drawing. The tests thus begin without entities of their own, which the
  // check that no line was added relies on.
  void SetUp() override {
    DrawingChain::SetUp();
    // The dialogs' fields are labelled from the catalogue.
    yv::resetMessageCatalogue();
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    yv::test::startMemoryDisplay(200, 150);
    int st = 0;
    const int a = yv::drawing::newPointRecord(0, 0, 0, st);
    const int b = yv::drawing::newPointRecord(10, 0, 0, st);
    yv::drawing::newLineRecord(a, b, 1, 1, st);
    save("ROOM", true);
    freshDrawing();
    Drawing_Counts.stateWord(kTypedEntryWord) = 1;
  }
  void TearDown() override {
    // TearDown also runs when the assertion in SetUp has failed, and then the display was never
    // started.
    if (Device_State.initialised != 0) closeg();
    yv::resetMessageCatalogue();
    DrawingChain::TearDown();
  }
  // The store, its first sub-drawing, the points, then the end.
  void answerStoreAndPoints(const std::vector<std::string>& points) {
    // These steps follow the options dialog, so a test must queue its clicks and typed fields
    // before calling this. The closing "!" cancels the point and ends the repeated placing.
    yv::test::answerInDialog(path("D.DTA"));
    yv::test::chooseInDialog(1);
    for (const std::string& p : points) yv::test::answerInDialog(p);
    yv::test::answerInDialog("!");
  }
  // Scans every symbol record by number, so the result is in ascending order and a newly added
  // highest record is last. The scan overwrites Current.symbol; callers load the record they want
  // again.
  static std::vector<int> references() {
    std::vector<int> found;
    for (int i = 1; i <= Drawing_Counts.highest(yv::kSymbolClass); ++i) {
      Load_Symbol(i);
      if (Current.symbol.rec.w[sym::kCode] == yv::add_reference::kReferenceCode) found.push_back(i);
    }
    return found;
  }
};

TEST_F(AddReferenceSymbol, PlacingRepeatsUntilThePointIsCancelled) {
  yv::test::clickInDialog(kDlgOkId);  // the options as offered
  answerStoreAndPoints({"0,0", "50,0", "100,0"});
  Add_Reference_Symbol(1);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  const std::vector<int> made = references();
  ASSERT_EQ(made.size(), 3u);
  for (std::size_t k = 0; k < made.size(); ++k) {
    Load_Symbol(made[k]);
    const Symbol_Record& r = Current.symbol.rec;
    // The three points lie 50 apart, so the record at index k must have x = 50 * k: 0, 50 and 100.
    EXPECT_DOUBLE_EQ(r.dbl(sym::kPosition), 50.0 * static_cast<double>(k));
    EXPECT_DOUBLE_EQ(r.dbl(sym::kWidthRatio), 1.0);
    // The option word is the upper half of the style word. The cast to unsigned keeps a set top
    // bit from being spread by the shift.
    EXPECT_EQ(static_cast<unsigned>(r.w[sym::kStyle]) >> 16, 0u);
    EXPECT_EQ(yv::symbolText(made[k]), path("D") + "|ROOM");
  }
  EXPECT_EQ(Drawing_Counts.highest(yv::kLineClass), 0) << "the content is shown, not kept";
}

// One run of the options dialog and the record it must give. Item numbers belong to the dialog of
// the given kind: 10 is a check box in kind 1 but a typed field in kind 2.
struct Options_Case {
  int kind;
  std::vector<int> ticked;                         // check boxes clicked
  std::vector<std::pair<int, std::string>> typed;  // fields typed
  int optionWord, word42;
};

TEST_F(AddReferenceSymbol, TheDialogsGiveTheOptionWordAndThePen) {
  const Options_Case cases[] = {
      {1, {}, {}, 0, 0},
      {1, {9, 11}, {}, 162, 0},                     // thin lines, own colours
      {1, {10, 12}, {{8, "1"}, {13, "5"}}, 91, 5},  // single pen, colour lock, code 1, pen 5
      {2, {8, 9}, {}, 22, 0},                       // texts scaled, thin lines
      {2, {}, {{10, "7"}, {11, "3"}}, 3, 7},        // pen 7, code 3
  };
  for (const Options_Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + ": " + std::to_string(c.optionWord));
    // All cases add to the same drawing, so each is checked by one more reference than before, not
    // by a fixed count.
    const std::size_t before = references().size();
    for (int item : c.ticked) yv::test::clickInDialog(item);
    for (const auto& [item, text] : c.typed) yv::test::typeInDialog(item, text);
    yv::test::clickInDialog(kDlgOkId);
    answerStoreAndPoints({"30,40"});
    Add_Reference_Symbol(c.kind);
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
    // Steps left over by a failed case would otherwise answer the dialogs of the next one.
    yv::test::clearDialogScript();
    const std::vector<int> made = references();
    ASSERT_EQ(made.size(), before + 1);
    Load_Symbol(made.back());
    const Symbol_Record& r = Current.symbol.rec;
    EXPECT_EQ(static_cast<unsigned>(r.w[sym::kStyle]) >> 16, static_cast<unsigned>(c.optionWord));
    EXPECT_EQ(r.w[42], c.word42);
    EXPECT_DOUBLE_EQ(r.dbl(sym::kPosition), 30.0);
    EXPECT_DOUBLE_EQ(r.dbl(sym::kPosition + 2), 40.0);
  }
}

TEST_F(AddReferenceSymbol, ScalesAndTurnsGoIntoTheRecord) {
  yv::test::typeInDialog(1, "2");    // overall factor
  yv::test::typeInDialog(3, "1.5");  // y scale
  yv::test::typeInDialog(4, "0");    // z scale: set back to 1.0
  yv::test::typeInDialog(5, "10");   // about x
  yv::test::typeInDialog(7, "45");   // about z
  yv::test::clickInDialog(kDlgOkId);
  answerStoreAndPoints({"0,0"});
  Add_Reference_Symbol(1);
  const std::vector<int> made = references();
  ASSERT_EQ(made.size(), 1u);
  Load_Symbol(made[0]);
  const Symbol_Record& r = Current.symbol.rec;
  EXPECT_DOUBLE_EQ(r.dbl(sym::kWidthRatio), 2.0);
  // The overall factor multiplies the y scale: 2 * 1.5 = 3.0. The x scale was left as offered, so
  // the width ratio is the factor alone, 2.0.
  EXPECT_DOUBLE_EQ(r.dbl(sym::kHeight), 3.0);
  // The refused z scale ends as exactly 1.0; the overall factor of 2 does not show in it.
  EXPECT_DOUBLE_EQ(r.dbl(sym::kDouble20), 1.0);
  // The record's angles: about z (the direction), about x, about y.
  EXPECT_DOUBLE_EQ(r.dbl(sym::kAngles), 45.0);
  // Each angle is a double taking two words of the record, hence the steps of 2.
  EXPECT_DOUBLE_EQ(r.dbl(sym::kAngles + 2), 10.0);
  EXPECT_DOUBLE_EQ(r.dbl(sym::kAngles + 4), 0.0);
  // The message may be among the prompt lines or in the text window, so both are searched. Its
  // first 12 characters are enough for a match.
  bool setBack = false;
  for (const auto* lines : {&yv::shownMessageLines()})
    for (const std::string& l : *lines)
      setBack =
          setBack || l.find(yv::messageUsed(yv::add_reference::kScaleSetBack).substr(0, 12)) !=
                         std::string::npos;
  for (const std::string& l : yv::textWindowLines())
    setBack = setBack || l.find(yv::messageUsed(yv::add_reference::kScaleSetBack).substr(0, 12)) !=
                             std::string::npos;
  EXPECT_TRUE(setBack) << "message 2489";
}

TEST_F(AddReferenceSymbol, ThePlanePresetButtonFillsTheAngles) {
  // The preset list opens from within the options dialog, so its choice is queued between the
  // button and the OK that closes the options.
  yv::test::clickInDialog(14);  // the presets
  yv::test::chooseInDialog(3);  // the third plane: (90, 0, 90)
  yv::test::clickInDialog(kDlgOkId);
  answerStoreAndPoints({"0,0"});
  Add_Reference_Symbol(1);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  const std::vector<int> made = references();
  ASSERT_EQ(made.size(), 1u);
  Load_Symbol(made[0]);
  const Symbol_Record& r = Current.symbol.rec;
  // The preset is given about x, y, z but stored about z, x, y, so its middle zero must turn up in
  // the last place.
  EXPECT_DOUBLE_EQ(r.dbl(sym::kAngles), 90.0);      // about z
  EXPECT_DOUBLE_EQ(r.dbl(sym::kAngles + 2), 90.0);  // about x
  EXPECT_DOUBLE_EQ(r.dbl(sym::kAngles + 4), 0.0);   // about y
}

// The first command is cancelled at its options, the second only at the store. Had the first gone
// on to ask for a store, it would have used up steps meant for the second.
TEST_F(AddReferenceSymbol, CancellingTheDialogOrTheStoreAddsNothing) {
  yv::test::clickInDialog(kDlgCancelId);
  Add_Reference_Symbol(1);
  yv::test::clickInDialog(kDlgOkId);
  yv::test::pressKeyInDialog(yv::test::DialogKey::Escape);  // no store
  Add_Reference_Symbol(2);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_TRUE(references().empty());
}

}  // namespace
