// Symbol > Add Reference Symbol and ... Composing: the store's sub-drawing
// named in the text of each symbol placed, a placing that repeats until the
// point is cancelled, and cancels that add nothing. (The options typed into
// the dialog are checked by the program run.)
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/text_window.h"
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

class AddReferenceSymbol : public DrawingChain {
 protected:
  void SetUp() override {
    DrawingChain::SetUp();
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
    if (Device_State.initialised != 0) closeg();
    DrawingChain::TearDown();
  }
  // The store, its first sub-drawing, the points, then the end.
  void answerStoreAndPoints(const std::vector<std::string>& points) {
    yv::test::answerInDialog(path("D.DTA"));
    yv::test::chooseInDialog(1);
    for (const std::string& p : points) yv::test::answerInDialog(p);
    yv::test::answerInDialog("!");
  }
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
    EXPECT_DOUBLE_EQ(r.dbl(sym::kPosition), 50.0 * static_cast<double>(k));
    EXPECT_DOUBLE_EQ(r.dbl(sym::kWidthRatio), 1.0);
    EXPECT_EQ(static_cast<unsigned>(r.w[sym::kStyle]) >> 16, 0u);
    EXPECT_EQ(yv::symbolText(made[k]), path("D") + "|ROOM");
  }
  EXPECT_EQ(Drawing_Counts.highest(yv::kLineClass), 0) << "the content is shown, not kept";
}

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
