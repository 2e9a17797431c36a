#pragma once
// The DXF/DWG option dialogs answered through the dialog script, with the
// catalogue up, known settings in the import and export, and every notice
// and message window line the dialogs give collected.
#include <gtest/gtest.h>

#include <string>

#include "base/text_window.h"
#include "console/messages.h"
#include "exchange/dwg_dialog_settings.h"
#include "gui/dialog_script.h"
#include "gui/dlg_values.h"
#include "gui/dwg_option_dialogs.h"
#include "gui/message_boxes.h"
#include "gui/tests/dialog_fixture.h"
#include "gui/tests/dialog_picture.h"
#include "platform/window/window.h"

namespace guitest {

class DwgOptions : public Dialogs {
 protected:
  void SetUp() override {
    Dialogs::SetUp();
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    rdwg_settings_set(Dwg_Import_Dialog_Settings{});
    wdwg_set_settings(Dwg_Export_Dialog_Settings{});
    Dwg_File_Kind = 1;
    clearAnswers();
  }
  void TearDown() override {
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << "the dialog ended before all its steps";
    clearAnswers();
    rdwg_settings_set(Dwg_Import_Dialog_Settings{});
    wdwg_set_settings(Dwg_Export_Dialog_Settings{});
    Dwg_File_Kind = 1;
    yv::resetMessageCatalogue();
    Dialogs::TearDown();
  }
  static void clearAnswers() {
    yv::test::clearDialogScript();
    yv::test::clearDialogBoxAnswers();
    yv::noticesShown().clear();
    yv::clearTextWindowLines();
  }
  static Dwg_Import_Dialog_Settings importSettings() {
    Dwg_Import_Dialog_Settings s;
    rdwg_settings_get(s);
    return s;
  }
  static Dwg_Export_Dialog_Settings exportSettings() {
    Dwg_Export_Dialog_Settings s;
    wdwg_get_settings(s);
    return s;
  }
  static int runImport() {
    int answer = 99;
    dlgDwgImportOptions(answer);
    return answer;
  }
  static int runExport() {
    int answer = 99;
    dlgDwgExportOptions(answer);
    return answer;
  }
  // The text of the dialog's edit box.
  static std::string fieldText(int row, int id) {
    char buffer[80] = {};
    dlgGetText(row, id, buffer, 79);
    return buffer;
  }
  static bool enabled(int row, int kind, int id) {
    return pl::isEnabled(pl::Window{yv::dialogWidgetWindow(row, kind, id)});
  }
  // The dialog that run puts up, drawn headless as it first waits and
  // compared with the reference picture of that name in the test data; then
  // cancelled. "" when they match.
  static std::string pictureDifference(const std::string& png, int (*run)()) {
    std::string difference = "not shown";
    yv::test::lookAtDialog([&](int row) {
      difference = dialogPictureDifference(row, std::string(YV_TEST_DATA) + "/" + png);
    });
    yv::test::clickInDialog(yv::dwg_options::kCancelId);
    run();
    return difference;
  }
  // How many message window lines start with message n.
  static int messageLines(int n) {
    const std::string text = yv::messageUsed(n);
    int count = 0;
    for (const std::string& line : yv::textWindowLines())
      if (line.rfind(text, 0) == 0) ++count;
    return count;
  }
};

}  // namespace guitest
