// The View command's redraws: the codes that draw the whole drawing again,
// and those that leave the picture alone, counted by the entity passes
// each regeneration makes.
#include <gtest/gtest.h>

#include <string>

#include "base/engine_reset.h"
#include "console/macro_state.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "database/clear_drawing.h"
#include "display/regeneration.h"
#include "display/tests/memory_display.h"
#include "display/tests/own_main_ini.h"
#include "display/view_command.h"
#include "geometry/drawing_scale.h"
#include "graphics/device_startup.h"
#include "graphics/grid_state.h"
#include "gui/command_path.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "links/bitmap_symbols.h"

namespace {

int g_passes = 0;

class ViewCommandRedraws : public ::testing::Test {
 protected:
  void SetUp() override {
    yv::resetEngineState();
    yv::macroWord(yv::kMacroScreenInputReady) = 1;
    ASSERT_TRUE(yv::test::startDialogsWithoutLayout());
    yv::test::startMemoryDisplay(160, 100);
    Clear_Drawing(yv::clear::kFull);
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    displaytest::makeOwnMainIni("yv_view_redraws_");
    Prompt_Line_State.lineMode = 1;
    yv::test::clearDialogScript();
    yv::observeEntityPasses([](int, int) { ++g_passes; });
  }
  void TearDown() override {
    yv::observeEntityPasses(nullptr);
    yv::resetMessageCatalogue();
    closeg();
    yv::test::stopDialogToolkit();
  }
  // Whether the command drew the drawing again.
  static bool redraws(int code, int sub) {
    g_passes = 0;
    View_Command(code, sub);
    return g_passes > 0;
  }
};

TEST_F(ViewCommandRedraws, RedrawDrawsAndTheEmptyCodeDoesNot) {
  EXPECT_TRUE(redraws(7, 1));
  EXPECT_FALSE(redraws(9, 1));
}

// The plane height redraws only while the grid is shown.
TEST_F(ViewCommandRedraws, ThePlaneHeightRedrawsWithTheGridOn) {
  for (int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    Grid_State.mode = mode;
    yv::test::answerInDialog("2");
    EXPECT_EQ(redraws(11, 1), mode == 1);
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  }
}

// A changed unit redraws; the same unit again, or a cancelled list, not.
TEST_F(ViewCommandRedraws, ANewUnitRedrawsTheSameUnitDoesNot) {
  const struct {
    int unit;
    bool redrawn;
  } cases[] = {{3, true}, {3, false}, {1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.unit);
    yv::test::clickInDialog(kDlgOkId);  // the display variant as shown
    yvSetMenuOption(1, 1);
    yvSetMenuOption2(c.unit, 1);
    EXPECT_EQ(redraws(3, 1), c.redrawn);
    EXPECT_EQ(Drawing_Scale_Common.unitIndex, c.unit);
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  }
  yv::test::chooseInDialog(0);
  yvSetMenuOption(1, 1);
  yvSetMenuOption2(2, 4);
  EXPECT_FALSE(redraws(3, 1));
  EXPECT_EQ(Drawing_Scale_Common.unitIndex, 1);
}

// A View command forgets the album picture a presentation showed, so that
// its placeholders go blank again.
TEST_F(ViewCommandRedraws, AViewCommandForgetsTheShownPicture) {
  Bitmap_Display_Mode_Word.shownPicture = 5;
  redraws(7, 1);
  EXPECT_EQ(Bitmap_Display_Mode_Word.shownPicture, 0);
}

}  // namespace
