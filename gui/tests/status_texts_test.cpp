// The status line's texts by field number, as the display start-up and the
// engine's bridges set them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/directories.h"
#include "base/settings.h"
#include "console/messages.h"
#include "gui/bar_fields.h"
#include "gui/gui_fonts.h"
#include "gui/main_layout.h"
#include "gui/status_panes.h"
#include "gui/tests/dialog_fixture.h"
#include "gui/toolkit_startup.h"

namespace {
namespace fs = std::filesystem;

class StatusTexts : public guitest::Dialogs {
 protected:
  void SetUp() override {
    Dialogs::SetUp();
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    ASSERT_TRUE(guiInitLcv());
    std::string pattern = (fs::temp_directory_path() / "statustextsXXXXXX").string();
    dir = ::mkdtemp(pattern.data());
    std::ofstream(dir + "/YORVANE.INI", std::ios::binary) << "[display options]\n";
    setMainIniFile((dir + "/YORVANE.INI").c_str());
    Main_Layout = Gui_Layout();
  }
  void TearDown() override {
    guiDestroyStatusLine2();
    Main_Layout = Gui_Layout();
    guiFreeFonts();
    setMainIniFile("");
    yv::resetMessageCatalogue();
    std::error_code ec;
    fs::remove_all(dir, ec);
    Dialogs::TearDown();
  }
  std::string dir;
};

TEST_F(StatusTexts, FieldsByNumberReachTheInformationPane) {
  gxSetStatusField(90, "100");  // no status line 2 yet: nothing, nothing breaks
  guiShowStatusLine2();
  struct Case {
    int field;
    const char* text;
    // The field the text is read back from, kept apart from the field written to.
    int shownIn;
  } cases[] = {{10, "PLAN.DWG|GROUND", 10}, {90, "250", 90}, {20, "ARCH", 20}, {35, "mm", 35}};
  for (const Case& c : cases) {
    gxSetStatusField(c.field, c.text);
    EXPECT_EQ(yv::statusFieldText(kInformationPane, c.shownIn), c.text) << c.field;
  }
  // Neither number has a place in the pane. The check on field 20 shows that the text for 15 did
  // not land in a neighbouring field: it still holds "ARCH".
  gxSetStatusField(15, "WALLS");  // the pane has no field 15
  gxSetStatusField(77, "x");
  EXPECT_EQ(yv::statusFieldText(kInformationPane, 20), "ARCH");

  // The start-up's texts: the ready message and the two captions.
  gxInitStatusTexts();
  // Field 10 held "PLAN.DWG|GROUND" until now, so the start-up replaces a text already there.
  EXPECT_EQ(yv::statusFieldText(kInformationPane, 10), "Ready");
  EXPECT_EQ(yv::statusFieldText(kInformationPane, 97), "Scale 1:");
  EXPECT_EQ(yv::statusFieldText(kInformationPane, 21), "Text height:");
}

}  // namespace
