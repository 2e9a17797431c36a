// The settings road on a desktop: Set > Set Parameters > Define Zoom
// Factor takes a typed factor, writes it to the INI file, and View > Zoom >
// Zoom In (Factor) zooms by it at each click (two clicks by 2 give the
// scale of one click by 4); Set > Axes > Local Axes (by 3 Pts) by three clicks turns the axes
// icon, Store Local Axes keeps them under a typed name, Retrieve Local Axes
// brings back the world axes and then the stored ones; Options > Define
// Variables names a value that a typed point then uses.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "desktop/tests/desktop_fixture.h"
#include "desktop/tests/picture_change.h"
#include "platform/profile.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using desktoptest::pictureChange;

constexpr const char* kAxesName = "SLOPE";

class Settings_Road : public Desktop_Test {
 protected:
  // A cross of two lines, so that the zooms and the axes show on it.
  void drawCross() {
    choose("Line > Add");
    clickInDrawing(140, 260);
    clickInDrawing(340, 260);
    endCommand();
    choose("Line > Add");
    clickInDrawing(240, 160);
    clickInDrawing(240, 360);
    endCommand();
    ASSERT_NO_FATAL_FAILURE(expectAnswering("Line > Add"));
    // "@" redraws: the point marks and the coordinates the input showed go.
    session().activate(session().mainWindow().id);
    session().keys("at");
    session().settle();
    toolboxes_ = session().screen().picture(toolboxPart());
    ready_ = session().screen().picture(session().lastMessageLine());
  }
  // A part of the floating Draw toolbox, over the drawing area's top left.
  pl::Rect toolboxPart() {
    const pl::Rect& d = session().drawingArea();
    return {d.left + 14, d.top + 16, d.left + 56, d.top + 150};
  }
  // The drawing area once the toolboxes, hidden while a command asks for
  // points, are back.
  pl::Surface drawingOnceToolboxesShow() {
    Desktop_Session& s = session();
    const bool back = s.waitUntil(
        [&] { return pictureChange(s.screen().picture(toolboxPart()), toolboxes_) == ""; },
        std::chrono::seconds(10));
    EXPECT_TRUE(back) << "the toolboxes did not come back; screenshot "
                      << s.saveScreenshot("no_toolboxes");
    return s.screen().picture(s.drawingArea());
  }
  // Line > Add by two typed points: Space asks for the coordinates.
  void lineByTypedPoints(const std::string& from, const std::string& to) {
    Desktop_Session& s = session();
    choose("Line > Add");
    for (const std::string& point : {from, to}) {
      const auto before = s.windows();
      s.activate(s.mainWindow().id);
      s.keys("space");
      ASSERT_NO_FATAL_FAILURE(answerPrompts(before, {point}, "the typed point " + point));
    }
    ASSERT_NO_FATAL_FAILURE(endWithEscape(ready_, "Line > Add " + from + " to " + to));
    s.activate(s.mainWindow().id);
    s.keys("at");
    s.settle();
  }
  void setZoomFactor(const std::string& factor) {
    const auto before = session().windows();
    choose("Set > Set Parameters > Define Zoom Factor");
    ASSERT_NO_FATAL_FAILURE(answerPrompts(before, {factor}, "Define Zoom Factor " + factor));
    ASSERT_NO_FATAL_FAILURE(expectAnswering("Define Zoom Factor"));
  }
  // Zoom to Fit, then Zoom In (Factor) with the given number of clicks at
  // the middle of the drawing area, each of which zooms by the factor and
  // makes the point clicked the new centre, and Escape to end; the status
  // line afterwards, whose scale field shows how far the view is zoomed
  // (the picture itself may stand a pixel apart, as each new centre is the
  // pixel clicked).
  pl::Surface zoomedIn(int times) {
    choose("View > Zoom to Fit");
    Desktop_Session& s = session();
    if (times > 0) {
      choose("View > Zoom > Zoom In (Factor)");
      const pl::Rect& d = s.drawingArea();
      // Each click is waited for until the scale on the status line has
      // changed: the drawing changes already when the cross-hair follows the
      // pointer, and a click made while the zoom redraws is dropped.
      for (int i = 1; i <= times; ++i) {
        const pl::Surface before = s.screen().picture(statusLine());
        clickInDrawing(d.width() / 2, d.height() / 2);
        const bool zoomed = s.waitUntil(
            [&] { return pictureChange(s.screen().picture(statusLine()), before) != ""; },
            std::chrono::seconds(30));
        EXPECT_TRUE(zoomed) << "click " << i << " of Zoom In (Factor) changed nothing; screenshot "
                            << s.saveScreenshot("zoom_click_" + std::to_string(i));
      }
      endWithEscape(ready_, "Zoom In (Factor)");
    }
    expectAnswering("Zoom In (Factor)");
    redrawWithPointerAway();
    drawingOnceToolboxesShow();
    return s.screen().picture(statusLine());
  }
  // Status line 2, below the text window: the ready text, the scale, the
  // text font and the unit.
  pl::Rect statusLine() {
    Desktop_Session& s = session();
    const pl::Rect& window = s.mainWindow().rect;
    const int top = s.lastMessageLine().bottom + 10;
    return {window.left, top, window.right, top + 16};
  }
  // A list of Set > Axes (stored axes) answered: Down pressed `down` times,
  // then Enter on the entry.
  void chooseInList(const std::string& item, int down, const std::string& step) {
    Desktop_Session& s = session();
    const auto before = s.windows();
    choose(item);
    const Shown_Window list = nextWindow(before);
    ASSERT_NE(list.id, 0u) << "no list came up for " << step;
    if (!list.overrideRedirect) s.activate(list.id);
    for (int i = 0; i < down; ++i) s.keys("Down");
    ASSERT_NO_FATAL_FAILURE(answerDialog(list, "", step));
  }

 private:
  pl::Surface toolboxes_;
  pl::Surface ready_;  // the newest message line once a command is done
};

TEST_F(Settings_Road, ZoomFactorIsWrittenAndZoomInFactorUsesIt) {
  Desktop_Session& s = session();
  ASSERT_NO_FATAL_FAILURE(drawCross());
  const std::string ini = mainIniFile(session());
  ASSERT_NE(ini, "") << "no YORVANE.INI under " << s.workFolder();

  ASSERT_NO_FATAL_FAILURE(setZoomFactor("2"));
  const std::string written = pl::profileGetString(ini, "Miscellaneous", "InlineZoomFactor", "");
  EXPECT_EQ(std::strtod(written.c_str(), nullptr), 2.0)
      << "the factor typed is not in " << ini << " (\"" << written << "\")";
  const pl::Surface twiceByTwo = zoomedIn(2);
  const pl::Surface fitted = zoomedIn(0);
  ASSERT_NE(pictureChange(twiceByTwo, fitted), "")
      << "the scale did not change; screenshot " << s.saveScreenshot("zoom_by_two");

  ASSERT_NO_FATAL_FAILURE(setZoomFactor("4"));
  EXPECT_EQ(pictureChange(zoomedIn(1), twiceByTwo), "")
      << "one step by 4 does not give the scale of two steps by 2; screenshot "
      << s.saveScreenshot("zoom_by_four");
}

TEST_F(Settings_Road, LocalAxesByThreeClicksAreStoredAndRetrieved) {
  Desktop_Session& s = session();
  ASSERT_NO_FATAL_FAILURE(drawCross());
  const pl::Surface world = drawingOnceToolboxesShow();

  // The origin, a point on the new x axis (up and to the right) and one in
  // the new XY plane.
  choose("Set > Axes > Local Axes (by 3 Pts)");
  clickInDrawing(240, 260);
  clickInDrawing(340, 160);
  clickInDrawing(140, 160);
  s.settle();
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Local Axes (by 3 Pts)"));
  const pl::Surface turned = drawingOnceToolboxesShow();
  ASSERT_NE(pictureChange(turned, world), "")
      << "the axes icon did not turn; screenshot " << s.saveScreenshot("axes_by_points");

  // Store: the first slot of the list, then its name typed.
  {
    const auto before = s.windows();
    choose("Set > Axes > Store Local Axes");
    ASSERT_NO_FATAL_FAILURE(answerPrompts(before, {"", kAxesName}, "Store Local Axes"));
    ASSERT_NO_FATAL_FAILURE(expectAnswering("Store Local Axes"));
  }
  // Retrieve: the previous axes come first, the world axes second, the
  // stored ones after them.
  ASSERT_NO_FATAL_FAILURE(chooseInList("Set > Axes > Retrieve Local Axes", 1, "world axes"));
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Retrieve Local Axes, world"));
  EXPECT_EQ(pictureChange(drawingOnceToolboxesShow(), world), "")
      << "the world axes do not look as at the start; screenshot "
      << s.saveScreenshot("world_axes");

  ASSERT_NO_FATAL_FAILURE(chooseInList("Set > Axes > Retrieve Local Axes", 2, kAxesName));
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Retrieve Local Axes, stored"));
  EXPECT_EQ(pictureChange(drawingOnceToolboxesShow(), turned), "")
      << "the stored axes do not look as when they were defined; screenshot "
      << s.saveScreenshot("stored_axes");
}

TEST_F(Settings_Road, ADefinedVariableIsTakenInATypedPoint) {
  Desktop_Session& s = session();
  ASSERT_NO_FATAL_FAILURE(drawCross());
  {
    const auto before = s.windows();
    ASSERT_NO_FATAL_FAILURE(chooseOptionsItem("d", "Options > Define Variables"));
    ASSERT_NO_FATAL_FAILURE(answerPrompts(before, {"SPAN", "150", ""}, "Define Variables"));
    ASSERT_NO_FATAL_FAILURE(expectAnswering("Define Variables"));
  }
  const pl::Surface cross = drawingOnceToolboxesShow();
  ASSERT_NO_FATAL_FAILURE(lineByTypedPoints("SPAN,SPAN", "0,0"));
  const pl::Surface withLine = drawingOnceToolboxesShow();
  ASSERT_NE(pictureChange(withLine, cross), "")
      << "no line from the typed points; screenshot " << s.saveScreenshot("variable_line");
  // The same line by its numbers lies over the first: nothing changes.
  ASSERT_NO_FATAL_FAILURE(lineByTypedPoints("150,150", "0,0"));
  // A busy machine may still be redrawing: the picture is given a while to
  // come to what the first line showed.
  const bool same =
      s.waitUntil([&] { return pictureChange(drawingOnceToolboxesShow(), withLine) == ""; },
                  std::chrono::seconds(10));
  EXPECT_TRUE(same) << "SPAN was not taken as 150: "
                    << pictureChange(drawingOnceToolboxesShow(), withLine) << "; screenshot "
                    << s.saveScreenshot("number_line");
}

}  // namespace
}  // namespace desktop
