// The print range chosen in the options dialog is the range the page's
// mapping prints: the whole sub-drawing or the screen's view.
#include <gtest/gtest.h>

#include <string>

#include "files/tests/display_group_fixture.h"
#include "gui/typed_dialog_answer.h"
#include "output/print_dialogs.h"
#include "output/print_job_state.h"
#include "output/print_page_view.h"
#include "output/yvdll_binding.h"

namespace {

constexpr int kOptionsPrint = 1;  // the options dialog's Print
constexpr int kRangeSubDrawing = 1012, kRangeScreen = 1013;

class PrintRangeChoice : public displaytest::DisplayGroup {
 protected:
  void SetUp() override {
    DisplayGroup::SetUp();
    ASSERT_EQ(yvdllLoad(std::string(YV_INSTALL_DIR) + "/YVDLL.dll"), 1) << yv::yvdllLoadError();
    jobWaits(true, 1);
  }
  void TearDown() override {
    yvdllFree();
    DisplayGroup::TearDown();
  }
};

TEST_F(PrintRangeChoice, TheRangeChosenInTheOptionsIsTheOneThePageMaps) {
  const struct {
    int control, range;
  } cases[] = {{kRangeScreen, 1}, {kRangeSubDrawing, 0}, {kRangeScreen, 1}};
  for (const auto& c : cases) {
    // Space on the range's choice, then Print.
    yv::test::answerNextDialogTyping(c.control, " ", kOptionsPrint);
    int status = -1;
    Print_Options_Request(status);
    ASSERT_EQ(status, 0) << c.control;
    EXPECT_EQ(Print_Session.printRange, c.range) << c.control;
    EXPECT_EQ(Print_Page_View.printRange, c.range) << c.control;
  }
}

}  // namespace
