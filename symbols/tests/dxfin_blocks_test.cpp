// An import block that a reference symbol "??NAME" shows: appended to the
// parts library once; when it is still missing after that, it is reported
// and passed over, and the import goes on.
#include <gtest/gtest.h>

#include <string>

#include "base/engine_reset.h"
#include "base/text_window.h"
#include "console/prompt_line.h"
#include "console/text_buffers.h"
#include "gui/dialog_script.h"
#include "symbols/symbol_instances.h"

namespace {

class DxfinBlocks : public ::testing::Test {
 protected:
  void SetUp() override {
    yv::resetEngineState();
    // The message window is a dialog window of its own.
    ASSERT_TRUE(yv::test::startDialogsWithoutLayout());
    yv::resetPromptLine();
    yv::clearTextWindowLines();
  }
  void TearDown() override {
    yv::test::stopDialogToolkit();
    yv::resetEngineState();
  }
  static int linesHolding(const std::string& part) {
    int n = 0;
    for (const std::string& l : yv::shownMessageLines())
      if (l.find(part) != std::string::npos) ++n;
    for (const std::string& l : yv::textWindowLines())
      if (l.find(part) != std::string::npos) ++n;
    return n;
  }
};

TEST_F(DxfinBlocks, TheSecondAppendReportsTheBlockAndGoesOn) {
  int state = 0, key = 0;
  Append_Dxfin_Block_to_Temp(state, "WINDOW", key);
  EXPECT_EQ(state, 2) << "the caller looks the block up again";
  EXPECT_EQ(linesHolding("WINDOW"), 0);
  Append_Dxfin_Block_to_Temp(state, "WINDOW", key);
  EXPECT_EQ(state, 0);
  EXPECT_EQ(linesHolding("In Append_Dxfin_Block_to_Temp"), 1);
  EXPECT_EQ(linesHolding("WINDOW"), 2) << "the block's name and its file";
}

TEST_F(DxfinBlocks, AReferenceToAMissingImportBlockIsNotFoundAndTheImportGoesOn) {
  Instance_Draw_State.importRunning = 1;
  Text_Buffers.text.set("??WINDOW");
  int mode = 12, status = 0;
  Resolve_Reference_Source(1, mode, 0, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(mode, 12);
  EXPECT_EQ(linesHolding("In Append_Dxfin_Block_to_Temp"), 1);
}

}  // namespace
