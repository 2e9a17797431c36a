// Option_Dialog shows the engine's option dialog while the dialog layer is
// up, and takes a playing macro's answers without it.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "console/macro_state.h"
#include "console/messages.h"
#include "console/option_dialog_services.h"
#include "console/option_lists.h"
#include "gui/bar_fields.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"

namespace {

constexpr int kTitle = 2188, kCount = 1041, kEqual = 1038;

class OptionDialogWiring : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(yv::test::startDialogToolkit());
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    yv::resetMacroState();
  }
  void TearDown() override {
    // A step left over means that a dialog the test counted on did not take it. The open dialogs
    // are closed before the toolkit under them stops.
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
    dlgCloseOptionDialogs();
    yv::resetMacroState();
    yv::resetMessageCatalogue();
    yv::test::stopDialogToolkit();
  }
  // Option_Dialog gets pointers into these arrays and writes its answers back, so the tests read
  // values and texts after show().
  std::array<int, 2> kinds = {3, -1}, prompts = {kCount, kEqual};
  std::array<double, 2> values = {1.5, 0};
  std::array<std::string, 2> texts = {"  ", "  "};
  std::array<double, 4> ranges = {0, 100, 0, 0};
  int show() {
    // No test expects 9, so a result of 0 or 2 must have been set by the call.
    int result = 9;
    Option_Dialog(kTitle, 2, kinds.data(), prompts.data(), values.data(), texts.data(), 1,
                  ranges.data(), result);
    return result;
  }
};

TEST_F(OptionDialogWiring, TheDialogTakesTheTypedValueAndRecordsTheAnswers) {
  yv::startRecording();
  // Steps are queued before the dialog opens and run in order: the new value replaces the 1.5 of
  // item 1, then OK ends the dialog.
  yv::test::typeInDialog(1, "12.5");
  yv::test::clickInDialog(kDlgOkId);
  EXPECT_EQ(show(), 0);
  EXPECT_EQ(values[0], 12.5);
  EXPECT_EQ(yv::recordedLines().size(), 6u) << "marker, result, two values and two texts";
  EXPECT_EQ(yv::macroWord(yv::kMacroInputWait), 0);
}

TEST_F(OptionDialogWiring, AnExitItemEndsWithItsNumber) {
  yv::test::clickInDialog(2);
  EXPECT_EQ(show(), 2);
  // The exit item is marked as chosen too: its value goes from 0 to 1.
  EXPECT_EQ(values[1], 1);
}

TEST_F(OptionDialogWiring, APlayingMacroAnswersWithoutADialog) {
  // The answer block: the marker, the result (a button record, the
  // playback's key answer), then a point and a text per item.
  yv::startPlayback({"--- dialog answers ---", "00        42.0000000         0.0000000  1", "  ",
                     "00         1.0000000         0.0000000  1", "+-"});
  // This key supplies the result 0. The lines after the marker fill the items in turn: 42 and a
  // blank text for the first, 1 and "+-" for the second. No dialog step is queued.
  yv::queueMacroKey({0, 0, 0, 0});
  EXPECT_EQ(show(), 0);
  EXPECT_EQ(values[0], 42);
  EXPECT_EQ(values[1], 1);
  EXPECT_EQ(texts[1], "+-");
}

TEST(OptionDialogEntries, NumbersAndExpressionsAreCheckedAgainstTheirRanges) {
  // Limits of 0 and 0 mean no range check, which is why 7 passes there while 11 fails against 1 to
  // 10. An empty entry counts as 0, and a sum is worked out. 1e30 is too large for a whole number
  // but good as a real one, hence the two error columns.
  struct Case {
    const char* text;
    int low, high;
    int error, realError;
    double value;
  } cases[] = {{"7", 0, 0, 0, 0, 7},       {" 7 ", 1, 10, 0, 0, 7}, {"0", 1, 10, 1, 1, 0},
               {"", 0, 0, 0, 0, 0},        {"2+3", 0, 0, 0, 0, 5},  {"abc(", 0, 0, 1, 1, 0},
               {"1e30", 0, 0, 1, 0, 1e30}, {"11", 1, 10, 1, 1, 0}};
  for (const Case& c : cases) {
    int whole = 0, error = -1;
    Check_Integer_Entry(c.text, 0, whole, c.low, c.high, error);
    EXPECT_EQ(error, c.error) << c.text;
    // Compared only after a good entry; this also keeps 1e30 from being cast to int, where it has
    // no defined value.
    if (error == 0) { EXPECT_EQ(whole, static_cast<int>(c.value)) << c.text; }
    double real = 0;
    Check_Real_Entry(c.text, 0, real, c.low, c.high, error);
    EXPECT_EQ(error, c.realError) << c.text;
    if (error == 0) { EXPECT_EQ(real, c.value) << c.text; }
  }
}

}  // namespace
