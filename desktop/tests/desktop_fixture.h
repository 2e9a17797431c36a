// The fixture of the desktop suite's tests: a session started for each test
// (skipped without YV_TEST_DISPLAY, as every X11 suite is), and the steps a
// user takes through the menus and the dialogs.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "desktop/tests/desktop_session.h"

namespace desktop {

class Desktop_Test : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Puts what the test needs into the program's work folder (made here if
  // absent) before the program starts: settings files it reads once a run.
  // Nothing by default.
  virtual void beforeStart(const std::string& workFolder) { (void)workFolder; }

  Desktop_Session& session() { return *session_; }
  // What the drawing area shows now.
  pl::Surface drawing() { return session().screen().picture(session().drawingArea()); }
  // Chooses the menu item by its path ("Line > Add") with the keyboard, as
  // a user does, and waits until the program has taken it.
  void choose(const std::string& path);
  // The program's window that shows up next (a dialog, a box), beside those
  // shown before; id 0 when none came within the limit. The windows that
  // stood when the program started (its main window and floating
  // toolboxes) never count: the toolboxes come back when a dialog ends,
  // and on a busy machine they can come back before the next box shows. The wait ends as
  // soon as one shows, so the limit is generous: a machine busy with other
  // builds can take seconds to map a window.
  Shown_Window nextWindow(const std::vector<Shown_Window>& before,
                          std::chrono::milliseconds limit = std::chrono::seconds(20));
  // Answers a dialog as a user does: types the text (none: nothing), presses
  // Enter, and waits until the dialog has gone, so that the next step does
  // not run ahead of a busy program. Fails the test, naming the step, when
  // the dialog stays.
  void answerDialog(const Shown_Window& dialog, const std::string& text, const std::string& step);
  // The next window beside those before, answered with Enter alone and
  // added to them; fails, naming the step, when none comes.
  void enterOn(std::vector<Shown_Window>& before, const std::string& step);
  // Waits until the window has gone (20 s at most); false when it stays.
  bool windowGone(const Shown_Window& w);
  // A list of buttons that comes up with the keyboard on its Cancel button,
  // the last of its focus order: the keys (Tabs round to the entry, then
  // Space) press the entry, and the list goes. Fails, naming what, when no
  // list comes or it stays.
  void pressInList(const std::vector<Shown_Window>& before, const std::string& keys,
                   const std::string& what);
  // A run of prompts, one after the other: each answer typed (an empty one:
  // Enter alone, the answer offered) into the next window that comes.
  void answerPrompts(std::vector<Shown_Window> before, const std::vector<std::string>& answers,
                     const std::string& step);
  // Fails the test, naming the step, when the program ended or hangs.
  void expectAnswering(const std::string& step);
  // The store of the suite's data folder, copied into the work folder and
  // opened with File > Open > Sub-Drawing: its name typed, Enter taking its
  // first drawing from the list.
  void openStoreDrawing(const std::string& store);
  // A drawing of the import's tests (exchange/tests/data) copied into the
  // program's work folder under the name given; its path there.
  std::string copyImportDrawing(const std::string& fixture, const std::string& name);
  // File > Open > DXF of the file at path: its name typed into the file
  // prompt, Enter in the import options dialog, the program left answering.
  void openDxf(const std::string& path);
  // Draw opened with a click on the menu bar (Alt+W, the menu's own key, is
  // the accelerator of View > Zoom > Zoom Out (Factor)), the item chosen by
  // its key.
  void chooseDrawItem(const std::string& key, const std::string& step);
  // A click at (dx, dy) from the drawing area's top left corner, then the
  // program left to settle.
  void clickInDrawing(int dx, int dy, int button = 1);
  // The right button ends the chain, or the input, and a second ends the
  // command, as a user ends it; the pointer stays where it was.
  void endCommand();
  // An item of the Options menu by the access keys below it ("q s": Macro
  // Command Sequences > Start). The menu is opened with a click on the menu
  // bar: Alt+O, its own key, is the accelerator of File > Open Current DTA.
  void chooseOptionsItem(const std::string& keys, const std::string& step);
  // Escape ends a chain and a second Escape the command, as a user ends it
  // with the hands on the keyboard; fails, naming the step, unless the
  // newest message line comes to read as the one given (taken when ready).
  void endWithEscape(const pl::Surface& readyLine, const std::string& step);
  // The drawing redrawn ("at" in the main window) with the pointer below the
  // drawing area, so that no crosshair follows it into the picture.
  void redrawWithPointerAway();
  // View > 3D Transformation, the standard view "Iso back right top" taken
  // from its list; waits until the list has gone.
  void chooseIsoBackRightTop();

 private:
  std::unique_ptr<Desktop_Session> session_;
  std::vector<Shown_Window> standing_;
};

// The program's work folder in the session (under its XDG_DATA_HOME).
std::string programWorkFolder(const Desktop_Session& s);
// A file's whole text ("" when it cannot be read).
std::string fileText(const std::string& path);
// Writes the text as the whole of the file `name` in the folder.
void writeFile(const std::string& folder, const std::string& name, const std::string& text);
// The shipped dxf.ini with the first occurrence of each setting line
// ("TransXrefs=1") replaced by its new form ("TransXrefs=0").
std::string shippedDxfIni(const std::vector<std::pair<std::string, std::string>>& changes);
// The main INI file the program copied into its work folder at its start
// (the name's case as it is there); empty when there is none.
std::string mainIniFile(const Desktop_Session& s);

// Windows of `now` that `before` did not have.
std::vector<Shown_Window> windowsAdded(const std::vector<Shown_Window>& before,
                                       const std::vector<Shown_Window>& now);

}  // namespace desktop
