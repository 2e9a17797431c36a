// The start of the 3D viewer: its argument vector from the installation, the
// work directory and the directory for writable files (names with blanks
// and shell characters reach it untouched, one word each), the program the
// setting names, a start that does not wait, and a missing program told in
// the start's box.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "base/directories.h"
#include "base/settings.h"
#include "base/system_hooks.h"
#include "bridge/bridge_hooks.h"
#include "bridge/message_box.h"
#include "files/viewer_start.h"
#include "files/tests/viewer_programs.h"
#include "solids/animation_command.h"
#include "solids/model_output_3d.h"

namespace {

namespace fs = std::filesystem;
using viewertest::Viewer_Folders;

// Each test gets its own root folder from Viewer_Folders but no directories: place() has to run
// before anything that builds a path, as it points the installation, the work directory and the
// main configuration file below that root.
class ViewerStart : public Viewer_Folders {};

TEST_F(ViewerStart, TheCommandNamesTheProgramTheWorkConfigurationAndTheModelFile) {
  struct Case {
    const char* install;
    const char* work;
    const char* writable;  // nullptr: the work directory
    int mode;
    const char* model;
  } cases[] = {
      {"inst all", "my work", "out put", 1, "y3dfile.y3d"},
      {"inst all", "my work", "out put", 2, "y3bfile.y3b"},
      {"A", "W", nullptr, 1, "y3dfile.y3d"},
      {"A", "W", nullptr, 7, "y3bfile.y3b"},  // any mode but 1 is the binary file
      {"it's $(here) & \"there\"", "w & rm -rf x", "o|p", 2, "y3bfile.y3b"},
  };
  // The cases share one root, so the rows without a writable directory also show that place()
  // drops the one set by the row before: after "out put", the row "A", "W" has its model file in W
  // again.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.install);
    place(c.install, c.work, c.writable);
    const std::string out = c.writable ? folder(c.writable) : folder(c.work);
    const std::vector<std::string> expected = {folder(c.install) + "/vuzo3d_c/vuzo3d",
                                               "-c=" + folder(c.work) + "/INIFILES/VUZO3D.INI",
                                               out + "/" + c.model};
    EXPECT_EQ(yv::viewerCommand(c.mode), expected);
    // The prefix is the same command without its last word, so a caller can put another file
    // there; both must agree on the program and the -c= word.
    std::vector<std::string> prefix;
    Viewer_Command_Prefix(prefix);
    EXPECT_EQ(prefix, std::vector<std::string>(expected.begin(), expected.begin() + 2));
  }
}

TEST_F(ViewerStart, TheConfigurationPathIsNeverCut) {
  // Each pass adds a slash and 50 characters, so the work folder's name alone has 1 + 6 * 51 = 307
  // characters, while each single folder name stays short enough to be created.
  std::string deep = "w";
  for (int i = 0; i < 6; ++i) deep += "/" + std::string(50, 'x');
  place("A", deep.c_str(), nullptr);
  std::string path;
  int length = 0;
  // The count 10 covers just "VUZO3D.INI"; the rest of the literal must not get into the path.
  Work_Ini_Path("VUZO3D.INI and more", 10, path, length);
  const std::string expected = yv::workDir() + "INIFILES\\VUZO3D.INI";
  // A path that fitted into 256 characters would pass even if longer ones were cut.
  ASSERT_GT(expected.size(), 256u);
  EXPECT_EQ(length, static_cast<int>(expected.size()));
  EXPECT_EQ(path, expected);
  // A short path is a blank-padded field of 256 characters.
  place("A", "W", nullptr);
  // The same string still holds the long path, so this call must also shrink it back to 256; the
  // returned length tells where the text ends and the blanks begin.
  Work_Ini_Path("VUZO3D.INI", 10, path, length);
  EXPECT_EQ(path.size(), 256u);
  EXPECT_EQ(path.substr(0, static_cast<std::size_t>(length)),
            yv::workDir() + "INIFILES\\VUZO3D.INI");
}

TEST_F(ViewerStart, TheSettingNamesAnotherProgram) {
  place("inst all", "W", nullptr);
  struct Case {
    std::string value, program;
  } cases[] = {
      {"", folder("inst all") + "/vuzo3d_c/vuzo3d"},
      {folder("tools") + "/my viewer", folder("tools") + "/my viewer"},
      {"bin\\view3d", folder("inst all") + "/bin/view3d"},  // below the installation
  };
  // place() is not called again between the cases, so each value written by setProgram() must be
  // seen by the next call without the directories being set up anew. An absolute path is taken as
  // it stands, a relative one gets its backslash turned and the installation put in front.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    setProgram(c.value);
    EXPECT_EQ(yv::viewerProgramPath(), c.program);
  }
}

TEST_F(ViewerStart, TheViewerRunsOnItsOwnOnTheModelFile) {
  place("inst all", "my work", "out $dir");
  // Its destructor also writes the go file, so a failed ASSERT below does not leave the program
  // waiting.
  const viewertest::Recording_Viewer viewer(folder("tools"));
  setProgram(viewer.program());
  Model_Output_Mode = 1;
  Start_3D_Viewer();
  EXPECT_EQ(Model_Output_Mode, 0) << "the next hand-over chooses the form again";
  const auto run = viewer.waitForRun();
  ASSERT_TRUE(run.started) << "the viewer was not started";
  EXPECT_EQ(run.arguments,
            (std::vector<std::string>{"-c=" + folder("my work") + "/INIFILES/VUZO3D.INI",
                                      folder("out $dir") + "/y3dfile.y3d"}));
  EXPECT_EQ(run.folder, folder("tools")) << "the viewer starts in its own folder";
  // The start came back while the viewer still waits for its go.
  EXPECT_FALSE(viewer.ended());
  // Must follow the check of ended(): from here on the program may finish at any moment.
  viewer.letEnd();
  EXPECT_TRUE(viewer.waitForEnd());
  EXPECT_TRUE(viewertest::waitUntilGone(run.processId)) << "the ended viewer was not reaped";
  EXPECT_TRUE(yv::test::shownBoxes().empty());
}

// The animation list reaches the viewer whole as its last word, however long
// its path and whatever blanks it holds.
TEST_F(ViewerStart, TheAnimationListPathReachesTheViewerWhole) {
  // 7 characters and six times 53 give 325, past 256 even without the root folder, and each part
  // holds blanks, one of them in the middle of a name.
  std::string deep = "my work";
  for (int i = 0; i < 6; ++i) deep += "/list folder " + std::string(40, 'x');
  place("inst all", "my work", nullptr);
  const std::string list = folder(deep) + "/ANIRS.KYM";
  ASSERT_GT(list.size(), 256u);
  fs::create_directories(folder(deep));
  std::ofstream(list) << "frame list\n";
  const viewertest::Recording_Viewer viewer(folder("tools"));
  setProgram(viewer.program());
  Start_Viewer_On_List(list);
  const auto run = viewer.waitForRun();
  ASSERT_TRUE(run.started) << "the viewer was not started";
  // Stops the test here, as back() on an empty vector is undefined.
  ASSERT_FALSE(run.arguments.empty());
  EXPECT_EQ(run.arguments.back(), list);
  viewer.letEnd();
  EXPECT_TRUE(viewer.waitForEnd());
  EXPECT_TRUE(viewertest::waitUntilGone(run.processId));
}

TEST_F(ViewerStart, NoModelChosenStartsNothing) {
  place("A", "W", nullptr);
  // A program that does not exist makes a start visible: trying it would show a box, so no box
  // means that mode 0 ended the call before any start.
  setProgram(folder("missing") + "/vuzo3d");
  Model_Output_Mode = 0;
  Start_3D_Viewer();
  EXPECT_TRUE(yv::test::shownBoxes().empty()) << "a start was tried";
}

TEST_F(ViewerStart, AMissingViewerIsToldWithTheReasonAndTheModelStays) {
  place("inst all", "W", "out");
  // Stands in for a model written earlier; the failed start must leave it in place.
  std::ofstream(folder("out") + "/y3bfile.y3b") << "model";
  Model_Output_Mode = 2;
  // setProgram() is not called, so the default path below the installation is tried, and place()
  // created that folder empty.
  Start_3D_Viewer();  // the installation holds no viewer
  const auto boxes = yv::test::shownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Error");
  // The box names the program without its arguments, followed by the system's text for the error.
  EXPECT_EQ(boxes[0].text, "Command:-" + folder("inst all") +
                               "/vuzo3d_c/vuzo3d\nExecute_system_command failed; No such file "
                               "or directory");
  EXPECT_EQ(Model_Output_Mode, 0);
  EXPECT_TRUE(fs::exists(folder("out") + "/y3bfile.y3b"));
}

TEST_F(ViewerStart, AViewerThatCannotRunIsToldWithTheReason) {
  place("A", "W", nullptr);
  const std::string program = folder("tools") + "/vuzo3d";
  fs::create_directories(folder("tools"));
  std::ofstream(program) << "not a program";
  // With no execute bit for anyone the system refuses to run the file, even for root, so the
  // reason differs from that of a missing file and the contents do not matter.
  fs::permissions(program, fs::perms::owner_read | fs::perms::owner_write);
  setProgram(program);
  Model_Output_Mode = 1;
  Start_3D_Viewer();
  const auto boxes = yv::test::shownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text,
            "Command:-" + program + "\nExecute_system_command failed; Permission denied");
}

}  // namespace
