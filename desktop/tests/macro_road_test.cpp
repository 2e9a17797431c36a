// The macro road on a desktop: Options > Macro Command Sequences > Start
// from the menu bar, then Zoom to Fit, View > Store View with its slot
// taken from the list and a typed name, View > Pan by two clicks, and Stop;
// MACROCOM.MEX is in the work folder with the pan's menu path and the end
// records. Zoom to Fit shows another view; Execute with the macro's name
// typed into the file-name dialog plays it back, and the drawing area
// shows what it showed when the recording stopped.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "desktop/tests/picture_change.h"
#include "desktop/tests/desktop_fixture.h"

namespace desktop {
namespace {

constexpr const char* kMacroName = "MACROCOM.MEX";
constexpr const char* kViewName = "NORTH";
// A part of the floating Draw toolbox, over the drawing area's top left.
constexpr pl::Rect kToolboxInside{14, 16, 56, 150};

using desktoptest::pictureChange;

class Macro_Road : public Desktop_Test {
 protected:
  // An item of Options > Macro Command Sequences by its access key.
  void chooseMacroItem(const std::string& key, const std::string& step) {
    chooseOptionsItem("q " + key, step);
  }
  // The part of the Draw toolbox on the screen.
  pl::Rect toolboxPart() {
    const pl::Rect& d = session().drawingArea();
    return {d.left + kToolboxInside.left, d.top + kToolboxInside.top, d.left + kToolboxInside.right,
            d.top + kToolboxInside.bottom};
  }
  // A cross of two lines near the drawing area's lower left, so that Zoom
  // to Fit changes the view.
  void drawCross() {
    choose("Line > Add");
    clickInDrawing(100, 420);
    clickInDrawing(220, 420);
    endCommand();
    choose("Line > Add");
    clickInDrawing(160, 360);
    clickInDrawing(160, 480);
    endCommand();
    ASSERT_NO_FATAL_FAILURE(expectAnswering("Line > Add"));
  }
  // The work the macro records: Zoom to Fit, the first stored view's slot
  // from the list named, a pan from one point to another.
  void doTheWork() {
    Desktop_Session& s = session();
    choose("View > Zoom to Fit");
    ASSERT_NO_FATAL_FAILURE(expectAnswering("View > Zoom to Fit"));
    // The list's first slot is highlighted: Enter takes it; the name
    // prompt follows.
    const auto before = s.windows();
    choose("View > Store View");
    ASSERT_NO_FATAL_FAILURE(answerPrompts(before, {"", kViewName}, "View > Store View"));
    ASSERT_NO_FATAL_FAILURE(expectAnswering("View > Store View"));
    choose("View > Pan");
    clickInDrawing(300, 200);
    clickInDrawing(360, 230);
    ASSERT_NO_FATAL_FAILURE(expectAnswering("View > Pan"));
  }
};

TEST_F(Macro_Road, RecordedWorkPlaysBackThroughExecuteAsAUserDoes) {
  Desktop_Session& s = session();
  ASSERT_NO_FATAL_FAILURE(drawCross());
  const std::string macroPath = programWorkFolder(s) + "/" + kMacroName;

  ASSERT_NO_FATAL_FAILURE(chooseMacroItem("s", "Options > Macro Command Sequences > Start"));
  ASSERT_NO_FATAL_FAILURE(doTheWork());
  ASSERT_NO_FATAL_FAILURE(chooseMacroItem("t", "Options > Macro Command Sequences > Stop"));
  const pl::Surface recorded = s.screen().picture(s.drawingArea());
  const pl::Surface recordedToolbox = s.screen().picture(toolboxPart());

  ASSERT_TRUE(std::filesystem::exists(macroPath)) << "no " << kMacroName << " in the work folder";
  const std::string macro = fileText(macroPath);
  for (const char* record : {"Zoom to Fit", "Store View", kViewName, "Pan ", "MEXEND"})
    EXPECT_NE(macro.find(record), std::string::npos) << record << " in " << macro;

  choose("View > Zoom to Fit");
  ASSERT_NO_FATAL_FAILURE(expectAnswering("View > Zoom to Fit, another view"));
  ASSERT_NE(pictureChange(s.screen().picture(s.drawingArea()), recorded), "")
      << "Zoom to Fit shows the recorded view again: the replay would prove nothing";

  const auto before = s.windows();
  ASSERT_NO_FATAL_FAILURE(chooseMacroItem("x", "Options > Macro Command Sequences > Execute"));
  ASSERT_NO_FATAL_FAILURE(answerPrompts(before, {kMacroName}, "the macro file named"));
  s.settle();
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Options > Macro Command Sequences > Execute"));
  // The replay ends at the end records without a message that waits for a
  // key (which hides the floating toolboxes over the drawing area).
  EXPECT_EQ(pictureChange(s.screen().picture(toolboxPart()), recordedToolbox), "")
      << "the Draw toolbox is not shown after the replay; screenshot "
      << s.saveScreenshot("replay_ended");
  // The recording stopped while the pan asked for its next point: the
  // replay leaves it asking, and Escape ends it as Stop ended it then.
  s.activate(s.mainWindow().id);
  s.keys("Escape");
  s.settle();
  EXPECT_EQ(pictureChange(s.screen().picture(s.drawingArea()), recorded), "")
      << "the replay does not show the recorded view; screenshot "
      << s.saveScreenshot("after_replay");
}

}  // namespace
}  // namespace desktop
