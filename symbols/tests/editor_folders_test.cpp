// The folders the bridge gives other layers (without their closing
// separator, cut to the caller's buffer and always terminated) and the paths
// of the editor and of the files it exchanges with the program.
#include <cstring>

#include "symbols/tests/editor_fixture.h"

namespace {

using editortest::EditorBridge;
namespace fs = std::filesystem;

TEST_F(EditorBridge, FoldersComeWithoutTheirSeparatorAndCutToTheBuffer) {
  fs::create_directories(folder("inst all"));
  place(folder("inst all"));
  const std::string writable = folder("out put");
  fs::create_directories(writable);
  setSecondDirectory(writable.c_str(), static_cast<int>(writable.size()));
  struct Case {
    int (*query)(char*, int);
    std::string folder;  // the drive form the directories keep
  } const cases[] = {
      {Get_Install_Folder, yv::installDir()},
      {Get_Exchange_Folder, yv::workDir()},
      {Get_Work_Folder, yv::secondDir()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    ASSERT_GT(c.folder.size(), 1u);
    const std::string whole = c.folder.substr(0, c.folder.size() - 1);
    char buffer[512];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(c.query(buffer, sizeof buffer), 0);
    EXPECT_EQ(std::string(buffer), whole);
    char small[6];
    std::memset(small, 'x', sizeof small);
    EXPECT_EQ(c.query(small, sizeof small), 0);
    EXPECT_EQ(std::string(small), whole.substr(0, 5)) << "not cut, or not terminated";
  }
}

TEST_F(EditorBridge, TheEditorStartsOnTheStartFileOfTheWorkFolder) {
  fs::create_directories(folder("it's $(here) & \"there\""));
  place(folder("it's $(here) & \"there\""));
  const yv::Editor_Paths& p = yv::editorPaths();
  EXPECT_EQ(p.program, folder("it's $(here) & \"there\"") + "/YVE/yve");
  EXPECT_EQ(p.mappings, folder("it's $(here) & \"there\"") + "/TTF.ini");
  EXPECT_EQ(p.exchangeFile, work() + "/yveout.yve");
  EXPECT_EQ(p.backupFile, work() + "/yvebak.yve");
  EXPECT_EQ(yv::editorCommand(), (std::vector<std::string>{p.program, work() + "/yvein.yei"}))
      << "one word each, whatever the folders hold";
}

}  // namespace
