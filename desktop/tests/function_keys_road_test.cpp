// Function keys on a desktop: Options > Macro Command Sequences > Assign to
// Function Keys, F5 taken from the list of keys and a macro of the work
// folder typed into the file prompt; the program ends and starts again in
// the same work folder, a line is drawn by clicks, and F5 pressed in the
// main window plays the macro: the drawing area shows what View > Zoom to
// Fit shows.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "desktop/tests/desktop_fixture.h"
#include "desktop/tests/picture_change.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using desktoptest::pictureChange;

constexpr const char* kMacroName = "FITVIEW.MEX";
// View > Zoom to Fit, as a recording holds it.
constexpr const char* kZoomToFitMacro =
    "10 100   0  1View\n"
    "10  20   0  1Zoom to Fit\n"
    "00  99  99  1MEXEND\n"
    "00  99  98  1MEXEND\n";

class Function_Keys_Road : public Desktop_Test {
 protected:
  void beforeStart(const std::string& work) override {
    writeFile(work, kMacroName, kZoomToFitMacro);
  }
};

TEST_F(Function_Keys_Road, F5GivenAMacroPlaysItAfterARestart) {
  Desktop_Session& s = session();
  const auto atRest = s.windows();
  auto before = atRest;
  ASSERT_NO_FATAL_FAILURE(chooseOptionsItem("q a", "Assign to Function Keys"));
  // The list of keys has the keyboard, on F2: three Downs go to F5, and
  // Enter takes it.
  const Shown_Window keys = nextWindow(before);
  ASSERT_NE(keys.id, 0u) << "no list of keys came up; screenshot " << s.saveScreenshot("no_keys");
  s.keys("Down Down Down Return");
  s.settle();
  before.push_back(keys);
  const Shown_Window prompt = nextWindow(before);
  ASSERT_NE(prompt.id, 0u) << "no macro prompt came up; screenshot "
                           << s.saveScreenshot("no_prompt");
  ASSERT_NO_FATAL_FAILURE(answerDialog(prompt, kMacroName, "the macro for F5"));
  // The list of keys again: Escape ends the assignment, which is saved.
  s.settle();
  s.keys("Escape");
  const bool ended = s.waitUntil([&] { return windowsAdded(atRest, s.windows()).empty(); },
                                 std::chrono::seconds(10));
  ASSERT_TRUE(ended) << "the list of keys stayed; screenshot " << s.saveScreenshot("keys_stayed");
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Assign to Function Keys"));
  const std::string work = programWorkFolder(s);
  EXPECT_TRUE(fs::exists(work + "/FKEY_ASS.YVA"))
      << "no FKEY_ASS.YVA in " << work << "; screenshot " << s.saveScreenshot("no_file");

  ASSERT_EQ(s.restartKeepingWorkFolder(), "");
  choose("Line > Add");
  clickInDrawing(150, 200);
  clickInDrawing(450, 420);
  endCommand();
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Line > Add"));
  redrawWithPointerAway();
  const pl::Surface drawn = drawing();

  s.activate(s.mainWindow().id);
  s.keys("F5");
  const bool played =
      s.waitUntil([&] { return pictureChange(drawing(), drawn) != ""; }, std::chrono::seconds(10));
  ASSERT_TRUE(played) << "F5 changed nothing; FKEY_ASS.YVA:\n"
                      << fileText(programWorkFolder(s) + "/FKEY_ASS.YVA") << "screenshot "
                      << s.saveScreenshot("f5");
  ASSERT_NO_FATAL_FAILURE(expectAnswering("F5"));
  redrawWithPointerAway();
  const pl::Surface byKey = drawing();

  choose("View > Zoom to Fit");
  ASSERT_NO_FATAL_FAILURE(expectAnswering("View > Zoom to Fit"));
  redrawWithPointerAway();
  EXPECT_EQ(pictureChange(drawing(), byKey), "")
      << "F5 did not show what Zoom to Fit shows; screenshot " << s.saveScreenshot("fitted");
}

}  // namespace
}  // namespace desktop
