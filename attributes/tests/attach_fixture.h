#pragma once
// The attach command's tests: a fresh drawing on the headless drawing
// window with the dialogs up, a control file of a few definitions read from
// a test folder, clicks given as the user gives them and the dialogs
// answered as the user answers them. Each dialog the command shows is noted
// (its title and texts) before it is answered.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "attributes/attribute_control_file.h"
#include "attributes/attribute_display.h"
#include "attributes/nga.h"
#include "attributes/session_flags.h"
#include "attributes/tests/control_file_fixture.h"
#include "base/fixed_text.h"
#include "database/file_name_forms.h"
#include "database/nga_store.h"
#include "database/tests/scripted_picks.h"
#include "gui/dialog_script.h"

namespace yv::test {

// Definitions 1 to 6; 2 and 3 are coordinate attributes of points.
inline constexpr const char* kAttachControlFile =
    "ENT-NAME\nEntity name        1\n"
    "X-CORD\nX of the point     1\n"
    "Y_COOR\nY of the point     1\n"
    "TAG\nPump tag           1\n"
    "DESCRPTN\nWhat it is         1\n"
    "COST\nPrice in EUR       1\n";
inline constexpr int kEntName = 1, kXCord = 2, kYCoor = 3, kTag = 4, kDescription = 5;

class AttachTest : public ScriptedPickTest {
 protected:
  void SetUp() override {
    ScriptedPickTest::SetUp();
    startDialogs();
    clearDialogScript();
    saved_ = File_Name_Folders;
    std::string pattern = (std::filesystem::temp_directory_path() / "yvattachXXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    useOneFolder(root_ + "/");
    freshTextStore();
    NGA_Index.definitionCount = 0;
    Attribute_Definition_State = Attribute_Definition_State_Record{};
    Attach_NGA_State = Attach_NGA_State_Record{};
    writeFile("NGACONT.YVA", kAttachControlFile);
  }
  void TearDown() override {
    clearDialogScript();
    File_Name_Folders = saved_;
    std::filesystem::remove_all(root_);
    ScriptedPickTest::TearDown();
  }
  void writeFile(const std::string& name, const std::string& text) {
    std::ofstream(root_ + "/" + name) << text;
  }
  // The control file read as a drawing's load reads it.
  static void loadControlFile(const char* name = "NGACONT.YVA") {
    Session_Flags.controlFile.set(name);
    int status = -1;
    Read_NGACONT(1, status);
    ASSERT_EQ(status, 0);
  }
  static std::string value(int kind, int n, int attr) {
    std::string text;
    int length = 0;
    Get_NGA(kind, n, attr, text, length);
    return length > 0 ? text.substr(0, static_cast<std::size_t>(length)) : std::string();
  }
  // The next dialog's texts noted, then its answer as the user gives it:
  // the n-th choice (0 Escape), a typed line, a click on a button.
  void choose(int n) {
    note();
    chooseInDialog(n);
  }
  void answer(const std::string& text) {
    note();
    answerInDialog(text);
  }
  void click(int id) {
    note();
    clickInDialog(id);
  }
  void note() {
    lookAtDialog([this](int row) {
      std::string all;
      for (const std::string& t : textsShown(row)) all += t + "|";
      shown_.push_back(all);
    });
  }
  // The dialogs noted, each reduced to which of the names it showed.
  std::vector<std::string> dialogsNoted(const std::vector<std::string>& names) const {
    std::vector<std::string> seen;
    for (const std::string& s : shown_) {
      std::string which = "?";
      for (const std::string& n : names)
        if (s.find(n) != std::string::npos) {
          which = n;
          break;
        }
      seen.push_back(which);
    }
    return seen;
  }
  static void runAttach(int mode, int word) { Attach_NGA_Command(mode, word); }

  std::string root_;
  std::vector<std::string> shown_;
  File_Name_Folders_Record saved_;
};

}  // namespace yv::test
