#pragma once
// The exchange tests' fixture: the installed message catalogue, an empty text
// window, and message boxes answered and noted here instead of on screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/directories.h"
#include "base/host_path.h"
#include "base/system_hooks.h"
#include "base/text_window.h"
#include "console/messages.h"
#include "shell/text_slots.h"

namespace yv::test {

struct Shown_Box {
  std::string text;
  std::string caption;
  unsigned style;
};

class ExchangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    yv::clearTextWindowLines();
    boxes().clear();
    boxAnswer() = yv::answer::Ok;
    connectHooks(false);
    clearImportFolders();
  }
  // The part files and translated references of earlier imports go, so an
  // import never finds a file of another test's to ask about.
  static void clearImportFolders() {
    for (const char* folder : {"DF3", "XREF"})
      std::filesystem::remove_all(yv::hostFileName(yv::workDir() + folder));
  }
  // The bottom layer's hooks: message boxes noted here and, for the import,
  // the text slots connected as the program's start-up connects them.
  static void connectHooks(bool textSlots) {
    yv::System_Hooks hooks;
    hooks.showBox = [](const std::string& text, const std::string& caption, unsigned style) {
      boxes().push_back({text, caption, style});
      return boxAnswer();
    };
    if (textSlots) {
      hooks.getTextSlot = Get_Text_Slot;
      hooks.setTextSlot = Set_Text_Slot;
    }
    yv::setSystemHooks(hooks);
  }
  void TearDown() override {
    yv::clearSystemHooks();
    yv::clearTextWindowLines();
  }
  static std::vector<Shown_Box>& boxes() {
    static std::vector<Shown_Box> shown;
    return shown;
  }
  static int& boxAnswer() {
    static int answer = yv::answer::Ok;
    return answer;
  }
  static std::vector<std::string> lines() {
    const auto& l = yv::textWindowLines();
    return {l.begin(), l.end()};
  }
  // The text window's lines as one text, a line end after each.
  static std::string said() {
    std::string text;
    for (const std::string& l : lines()) text += l + "\n";
    return text;
  }
  static std::string lastLine() {
    const auto& l = yv::textWindowLines();
    return l.empty() ? std::string() : l.back();
  }
};

}  // namespace yv::test
