#pragma once
// A drawing, a work folder with its own main INI file and AUTOBACK folder,
// and the dialog layer up, so that the backup commands run with their real
// chooser answered through the dialog hooks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/directories.h"
#include "base/settings.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "console/prompt_form.h"
#include "files/backup_commands.h"
#include "files/drawing_names.h"
#include "files/tests/drawing_fixture.h"
#include "gui/backup_chooser.h"
#include "gui/dialog_script.h"
#include "shell/config_paths.h"
#include "shell/start_records.h"

namespace yv::test::backups {
namespace fs = std::filesystem;
using namespace yv::test::drawing_fixture;

class BackupFolder : public DrawingChain {
 protected:
  void SetUp() override {
    DrawingChain::SetUp();
    ASSERT_TRUE(yv::test::startDialogToolkit());
    yv::test::clearDialogScript();
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    work_ = path("work");
    fs::create_directories(work_);
    std::ofstream(path("loc.ini")) << "[Location]\nWorkFileDir=" << work_ << "\n";
    setDirectoryIniFile(path("loc.ini").c_str());
    ini_ = path("YORVANE.INI");
    setMainIniFile(ini_.c_str());
    Ini_Write_Blocked = 0;
    Config.Ini_Write_Off = 0;
    Key_Input.loginName = "DEMO";
    Current_Drawing_Names.fileName.set("C:\\PLANS\\HOUSE.DTA");
    Current_Drawing_Names.nameInStore.set("GROUND");
    setMisc("AutoBackup", "3");
    Current.attrLayerWord = 1;  // the layer a saved line reads back with
  }
  void TearDown() override {
    yv::test::clearDialogScript();
    setMainIniFile("");
    yv::resetDirectories();
    Config.Ini_Write_Off = 0;
    yv::test::stopDialogToolkit();
    DrawingChain::TearDown();
  }
  void setMisc(const char* key, const std::string& value) const {
    iniWriteString("Miscellaneous", key, value.c_str(), ini_.c_str());
  }
  std::string mainKey(const char* section, const std::string& key) const {
    char buffer[300] = {};
    iniReadString(section, key.c_str(), "", buffer, sizeof buffer, ini_.c_str());
    return buffer;
  }
  std::string ringIni() const { return work_ + "/AUTOBACK/AUTOBACK.INI"; }
  std::string ringKey(const std::string& key) const {
    char buffer[300] = {};
    iniReadString("AutoBackup", key.c_str(), "", buffer, sizeof buffer, ringIni().c_str());
    return buffer;
  }
  void setRingKey(const std::string& key, const std::string& value) const {
    fs::create_directories(work_ + "/AUTOBACK");
    iniWriteString("AutoBackup", key.c_str(), value.c_str(), ringIni().c_str());
  }
  bool exists(const std::string& file) const { return fs::exists(work_ + "/" + file); }
  // Answers the chooser's next showing with a click on the slot button.
  static void chooseSlot(int slot) {
    yv::test::clickInDialog(yv::backup_chooser::kFirstSlotButton + slot - 1);
  }
  static void cancelChooser() { yv::test::clickInDialog(yv::backup_chooser::kCancelButton); }
  // File > Backup into the slot; the run's save count after it.
  static int backUp(int slot, int count = 0) {
    chooseSlot(slot);
    int status = 1, picture = 1;
    Backup_Command(status, count, picture);
    return count;
  }
  // Answers the next yes/no question.
  static void answer(bool yes) {
    yv::test::clickInDialog(yes ? yv::prompt_form::kOk : yv::prompt_form::kNo);
  }
  static bool shown(const std::string& text) {
    for (const std::string& line : yv::shownMessageLines())
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  std::string work_, ini_;
};

}  // namespace yv::test::backups
