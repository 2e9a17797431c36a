// Choosing a folder: the directory chooser answered through the dialog
// hooks (both variants), Cancel, the playing macro's line and the recording.
#include <cctype>
#include <filesystem>

#include "console/macro_state.h"
#include "files/tests/backup_fixture.h"
#include "files/work_files.h"
#include "gui/directory_chooser.h"
#include "base/text_case.h"

using namespace yv::test::backups;
namespace D = yv::directory_chooser;

namespace {

// Drives Choose_Folder with a starting folder in a 224-character field and checks the folder and
// error number it hands back. The answer comes from a button queued before the call or from a line
// of a playing macro. Macro state outlives a test, so it is reset before and after each one.
class FolderChoice : public BackupFolder {
 protected:
  void SetUp() override {
    BackupFolder::SetUp();
    std::filesystem::create_directories(path("ALPHA"));
    yv::resetMacroState();
  }
  void TearDown() override {
    yv::resetMacroState();
    BackupFolder::TearDown();
  }
  // The fixture's folder ALPHA in drive form.
  std::string alpha() const {
    // A path such as /tmp/t/ALPHA becomes C:\tmp\t\ALPHA.
    std::string d = "C:" + path("ALPHA");
    for (char& c : d)
      if (c == '/') c = '\\';
    return d;
  }
  static std::string used(const std::string& folder) {
    return std::string(yv::trimmedRight(folder));
  }
};

TEST_F(FolderChoice, TheChooserGivesTheFolderAndCancelGivesNone) {
  struct Case {
    int mode, button, err;
  } cases[] = {{1, D::kOkButton, 0},
               {2, D::kOkButton, 0},
               {0, D::kOkButton, 0},
               {1, D::kCancelButton, 1},
               {2, D::kCancelButton, 1}};
  for (const Case& c : cases) {
    std::string folder = yv::fixedField(alpha(), 224);
    yv::test::clickInDialog(c.button);
    // Starts at -1, so a call that never sets it fails both the 0 and the 1 cases.
    int err = -1;
    Choose_Folder(c.mode, folder, err);
    EXPECT_EQ(err, c.err) << c.mode << " " << c.button;
    EXPECT_EQ(folder.size(), 224u);
    // A prefix test that ignores case: a trailing backslash may follow, and after Cancel the field
    // must still begin with the starting folder.
    EXPECT_EQ(yv::upperCase(used(folder)).rfind(yv::upperCase(alpha()), 0), 0u) << used(folder);
  }
}

TEST_F(FolderChoice, APlayingMacroGivesItsNextLine) {
  yv::startPlayback({"Q:\\PLANS\\"});
  std::string folder = yv::fixedField(alpha(), 224);
  int err = -1;
  Choose_Folder(1, folder, err);
  EXPECT_EQ(err, 0);
  EXPECT_EQ(used(folder), "Q:\\PLANS\\");
  // The single line was used up above, so this gives the same error as Cancel.
  Choose_Folder(1, folder, err);  // nothing left to read
  EXPECT_EQ(err, 1);
}

TEST_F(FolderChoice, AChosenFolderIsRecorded) {
  yv::startRecording();
  std::string folder = yv::fixedField(alpha(), 224);
  yv::test::clickInDialog(D::kOkButton);
  int err = -1;
  Choose_Folder(2, folder, err);
  ASSERT_EQ(err, 0);
  // Stops here when nothing was recorded, since back() on an empty list is undefined.
  ASSERT_FALSE(yv::recordedLines().empty());
  EXPECT_EQ(yv::recordedLines().back(), used(folder));
}

}  // namespace
