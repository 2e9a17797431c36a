// The texts the value dialogs of the prompt layer show on screen: the
// rotation angles of a move or copy name their two buttons (the inverse
// local axes, back), and the measurement list names every choice; none of
// their texts is a placeholder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/option_dialog_services.h"
#include "console/value_entry.h"
#include "gui/tests/shown_texts.h"

namespace {

class ValueDialogTexts : public guitest::ShownDialogs {};

TEST_F(ValueDialogTexts, TheRotationDialogNamesItsButtons) {
  constexpr int kInverseAnglesMode = 5;
  const std::vector<std::string> texts = guitest::textsShownBy([] {
    double ax = 0, ay = 0, az = 0;
    int status = 0;
    Ask_XYZ_Dialog(kInverseAnglesMode, ax, ay, az, status);
  });
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.front(), "Rotation angles");
  guitest::expectShownTexts(texts, {"Angles of the inverse local axes", "Back"});
}

TEST_F(ValueDialogTexts, TheMeasurementListNamesEveryChoice) {
  yv::test::answerDialogBox(kDlgOkId);  // its close button: nothing measured
  double value = 0;
  int status = 0;
  Measure_Value(value, status);
  const yv::test::ShownDialogBox& box = yv::test::lastDialogBox();
  EXPECT_EQ(box.title, "What do you want to measure?");
  EXPECT_GE(box.buttonTexts.size(), 25u);
  guitest::expectShownTexts(box.buttonTexts, {"First value of a symbol's scale pair",
                                              "Second value of a symbol's scale pair"});
}

}  // namespace
