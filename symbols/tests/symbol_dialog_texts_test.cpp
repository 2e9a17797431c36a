// The texts the symbol dialogs show on screen: the text defaults and the
// change of symbol attributes name what each of their controls does (the
// style flags, the further values of the text settings, the justifications
// from "Bottom left" on, listed by name in both), and none of their texts is
// a placeholder.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "gui/tests/shown_texts.h"
#include "symbols/dimension_dialogs.h"
#include "symbols/symbol_change.h"
#include "symbols/tests/text_gap_fixture.h"
#include "symbols/text_defaults.h"
#include "symbols/text_settings.h"

namespace {

class SymbolDialogTexts : public yv::test::TextGapTest {
 protected:
  void SetUp() override {
    TextGapTest::SetUp();
    guitest::startShownDialogs();
    yv::test::freshNewTextSettings();
  }
  void TearDown() override {
    guitest::stopShownDialogs();
    TextGapTest::TearDown();
  }
};

TEST_F(SymbolDialogTexts, EveryControlSaysWhatItDoes) {
  guitest::expectDialogsShow({
      {"text defaults",
       [] {
         int button = 0;
         Text_Defaults_Command(button);
       },
       "Text settings",
       {"First value kept for programs", "First character centred on its point",
        "Raised by a quarter of the height", "First flag of new texts kept for programs",
        "Bottom left", "Top centre"}},
      {"change of symbol attributes",
       [] { Change_Symbol_Attributes(1); },
       "Change texts",
       {"First character centred (on/off)", "Raised a quarter height (on/off)", "Copy the symbols",
        "Select the symbols as a group", "Bottom left", "Unchanged"}},
  });
}

// The bearing formats of the dimension defaults: the fourteen of their list,
// from the exact bearing to the exchanged texts.
TEST_F(SymbolDialogTexts, TheDimensionDefaultsOfferEveryBearingFormat) {
  yv::test::clickInDialog(yv::dimension_dialog::kBearingButton);
  yv::test::answerDialogBox(kDlgOkId);  // the list closed: the format stays
  yv::test::clickInDialog(kDlgCancelId);
  Dimension_Defaults_Dialog();
  const yv::test::ShownDialogBox& list = yv::test::lastDialogBox();
  const std::vector<std::string>& shown = list.buttonTexts;
  ASSERT_GE(shown.size(), 15u) << "fourteen formats and the close button";
  EXPECT_EQ(shown.front(), "Bearing: exact");
  EXPECT_EQ(shown[13], "Distance and bearing exchanged");
  guitest::expectShownTexts(shown, {});
}

}  // namespace
