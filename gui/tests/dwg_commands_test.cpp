// Menu commands 709 and 710 as the main window runs them: the file command
// group's DWG import and export, with the DWG preset taken by the group.
#include <gtest/gtest.h>

#include <string>

#include "console/messages.h"
#include "exchange/dxf_messages.h"
#include "gui/command_path.h"
#include "gui/dwg_commands.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/tests/dialog_fixture.h"

namespace {

class DwgCommands : public guitest::Dialogs {
 protected:
  void SetUp() override {
    Dialogs::SetUp();
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
  }
  void TearDown() override {
    Dwg_Input = 0;
    yv::resetMessageCatalogue();
    Dialogs::TearDown();
  }
  static int presetLeft() {
    int option = 0, variant = 0;
    yvTakeMenuOption(option, variant);
    return option;
  }
};

TEST_F(DwgCommands, TheImportAsksForADwgFile) {
  yv::test::clickInDialog(kDlgCancelId);  // the file name prompt
  yvDwgImportCommand();
  EXPECT_EQ(Dwg_Input, 1) << "the import reads DWG";
  EXPECT_EQ(presetLeft(), -1) << "the group took the DWG preset";
}

TEST_F(DwgCommands, TheExportTakesTheDwgPreset) {
  yv::test::clickInDialog(kDlgCancelId);  // the file name prompt
  yvDwgExportCommand();
  EXPECT_EQ(presetLeft(), -1) << "the group took the DWG preset";
}

}  // namespace
