// The texts the value dialogs of the prompt layer show on screen: the
// rotation angles of a move or copy name their two buttons (the inverse
// local axes, back), and the measurement list names every choice; none of
// their texts is a placeholder.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "console/messages.h"
#include "console/option_dialog_services.h"
#include "console/value_entry.h"
#include "gui/bar_fields.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/message_boxes.h"
#include "gui/tests/placeholder_texts.h"

namespace {

class ValueDialogTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(yv::test::startDialogToolkit());
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
  }
  void TearDown() override {
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
    yv::test::clearDialogScript();
    yv::test::clearDialogBoxAnswers();
    dlgCloseOptionDialogs();
    yv::resetMessageCatalogue();
    yv::test::stopDialogToolkit();
  }
  static bool shows(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  static void expectNoPlaceholder(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) EXPECT_FALSE(guitest::looksLikePlaceholder(t)) << t;
  }
};

TEST_F(ValueDialogTexts, TheRotationDialogNamesItsButtons) {
  constexpr int kInverseAnglesMode = 5;
  std::vector<std::string> texts;
  yv::test::lookAtDialog([&](int row) { texts = yv::test::textsShown(row); });
  yv::test::clickInDialog(kDlgCancelId);
  double ax = 0, ay = 0, az = 0;
  int status = 0;
  Ask_XYZ_Dialog(kInverseAnglesMode, ax, ay, az, status);
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.front(), "Rotation angles");
  EXPECT_TRUE(shows(texts, "Angles of the inverse local axes"));
  EXPECT_TRUE(shows(texts, "Back"));
  expectNoPlaceholder(texts);
}

TEST_F(ValueDialogTexts, TheMeasurementListNamesEveryChoice) {
  yv::test::answerDialogBox(kDlgOkId);  // its close button: nothing measured
  double value = 0;
  int status = 0;
  Measure_Value(value, status);
  const yv::test::ShownDialogBox& box = yv::test::lastDialogBox();
  EXPECT_EQ(box.title, "What do you want to measure?");
  EXPECT_TRUE(shows(box.buttonTexts, "First value of a symbol's scale pair"));
  EXPECT_TRUE(shows(box.buttonTexts, "Second value of a symbol's scale pair"));
  EXPECT_GE(box.buttonTexts.size(), 25u);
  expectNoPlaceholder(box.buttonTexts);
}

}  // namespace
