// The print or plot item's device choice: the print method chosen from its
// list sets the plot dialect, the device name and the line length, and
// hands the drawing to the pen plot, whose first question comes; a cancel
// chooses nothing.
#include <gtest/gtest.h>

#include <string>

#include "base/engine_reset.h"
#include "base/pending_calls.h"
#include "console/macro_state.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "display/print_plot_item.h"
#include "gui/command_path.h"
#include "gui/dialog_script.h"
#include "output/plotter_state.h"

namespace {

class OutputDeviceChoice : public ::testing::Test {
 protected:
  void SetUp() override {
    yv::resetEngineState();
    ASSERT_TRUE(yv::test::startDialogsWithoutLayout());
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    Prompt_Line_State.lineMode = 1;  // messages to the text window, no wait
    yv::test::clearDialogScript();
    yv::clearPendingCallLog();
  }
  void TearDown() override {
    yv::resetMessageCatalogue();
    yv::test::stopDialogToolkit();
  }
};

TEST_F(OutputDeviceChoice, TheMethodChosenSetsThePlotWordsAndPlots) {
  struct Case {
    int choice;
    const char* device;
    int dialect, lineLength, alternate;
  } cases[] = {
      {1, "        ", 0, 0, 0},  // the current plotter: the words stay
      {3, "HP-GL   ", 1, 40, 0}, {4, "HP-GL/2 ", 2, 40, 0},  {6, "ESC/P   ", 4, 80, 0},
      {7, "LETTERS ", 5, 40, 0}, {10, "        ", 7, 40, 1},  // method 9 in its other form
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    Plot_Code_State = Plot_Code_State_Record{};
    Plot_Code_State.noFormFeed = 1;  // cleared by every choice
    yv::clearPendingCallLog();
    yv::test::chooseInDialog(c.choice);
    // The plot command's first question, left with Escape: it ends.
    std::vector<std::string> asked;
    yv::test::lookAtDialog([&asked](int row) { asked = yv::test::textsShown(row); });
    yv::test::pressKeyInDialog(yv::test::DialogKey::Escape);
    yvSetMenuOption(0, 0);
    Choose_Output_Device(1);
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
    EXPECT_EQ(Plot_Code_State.deviceName, c.device);
    EXPECT_EQ(Plot_Code_State.dialect, c.dialect);
    EXPECT_EQ(Plot_Code_State.lineLength, c.lineLength);
    EXPECT_EQ(Plot_Code_State.alternate, c.alternate);
    EXPECT_EQ(Plot_Code_State.noFormFeed, 0);
    EXPECT_EQ(Plotter_State.dialect, c.dialect > 0 ? c.dialect : 1)
        << "the chosen dialect, else the workstation plotter's";
    EXPECT_EQ(Plotter_State.monochrome, c.alternate);
    // Dialect 4 writes the plot file only: its first question is the file's
    // name; the others ask where the output goes.
    const std::string first = yv::messageUsed(c.dialect == 4 ? 1319 : 2237);
    bool shown = false;
    for (const std::string& t : asked)
      shown = shown || t.find(c.dialect == 4 ? "PLOTFL" : first) != std::string::npos;
    EXPECT_TRUE(shown) << first;
    EXPECT_EQ(Plotter_State.running, 0) << "the command ended: nothing is plotted";
  }
}

TEST_F(OutputDeviceChoice, ACancelledListChoosesNothing) {
  yv::test::chooseInDialog(0);
  yvSetMenuOption(0, 0);
  Choose_Output_Device(2);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_TRUE(yv::pendingCallLog().empty());
  EXPECT_EQ(Plot_Code_State.dialect, 0);
}

}  // namespace
