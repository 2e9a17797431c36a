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

#include "console/messages.h"
#include "gui/bar_fields.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/message_boxes.h"
#include "gui/tests/placeholder_texts.h"
#include "symbols/dimension_dialogs.h"
#include "symbols/symbol_change.h"
#include "symbols/tests/text_gap_fixture.h"
#include "symbols/text_defaults.h"

namespace {

class SymbolDialogTexts : public yv::test::TextGapTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(yv::test::startDialogToolkit());
    TextGapTest::SetUp();
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    Text_Defaults = Text_Defaults_Record{};
  }
  void TearDown() override {
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << "the dialog ended before it was looked at";
    yv::test::clearDialogScript();
    yv::test::clearDialogBoxAnswers();
    dlgCloseOptionDialogs();
    TextGapTest::TearDown();
    yv::test::stopDialogToolkit();
  }
  // What the dialog that `open` shows first says, before Cancel ends it.
  static std::vector<std::string> shownBy(const std::function<void()>& open) {
    std::vector<std::string> texts;
    yv::test::lookAtDialog([&](int row) { texts = yv::test::textsShown(row); });
    yv::test::clickInDialog(kDlgCancelId);
    open();
    return texts;
  }
};

TEST_F(SymbolDialogTexts, EveryControlSaysWhatItDoes) {
  const struct {
    const char* dialog;
    std::function<void()> open;
    std::vector<std::string> expected;
  } cases[] = {
      {"text defaults",
       [] {
         int button = 0;
         Text_Defaults_Command(button);
       },
       {"Text settings", "First value kept for programs", "First character centred on its point",
        "Raised by a quarter of the height", "First flag of new texts kept for programs",
        "Bottom left", "Top centre"}},
      {"change of symbol attributes",
       [] { Change_Symbol_Attributes(1); },
       {"Change texts", "First character centred (on/off)", "Raised a quarter height (on/off)",
        "Copy the symbols", "Select the symbols as a group", "Bottom left", "Unchanged"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dialog);
    const std::vector<std::string> shown = shownBy(c.open);
    ASSERT_FALSE(shown.empty()) << "no dialog was shown";
    for (const std::string& text : shown)
      EXPECT_FALSE(guitest::looksLikePlaceholder(text)) << "\"" << text << "\"";
    for (const std::string& text : c.expected) {
      const bool found = std::any_of(shown.begin(), shown.end(), [&](const std::string& s) {
        return s.find(text) != std::string::npos;
      });
      EXPECT_TRUE(found) << "\"" << text << "\" is not shown";
    }
  }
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
  for (const std::string& text : shown) EXPECT_FALSE(guitest::looksLikePlaceholder(text)) << text;
}

}  // namespace
