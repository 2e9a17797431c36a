// The editor's road on a desktop: Options > Yorvane Editor > Open Editor
// from the keyboard starts the installed yve, whose main window shows; the
// user types two lines into it and chooses its Yorvane > Insert into
// Yorvane with the keyboard, which leaves the block in the exchange file
// and asks the program to insert it; the user places the block with a click
// and the drawing area shows it, and Edit > Undo in the program takes it
// away again. The message bus has a folder of the test's own.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "desktop/tests/desktop_fixture.h"
#include "desktop/tests/running_processes.h"
#include "platform/window/test.h"
#include "desktop/tests/menu_walk.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* kLines[2] = {"Two lines", "in a border"};

// The editor processes started on a start file in the folder (or below),
// with the start file of the last.
std::vector<int> editorsUnder(const std::string& folder, std::string* startFile = nullptr) {
  return processesWhere([&](const std::vector<std::string>& words) {
    if (words.size() != 2 || fs::path(words[0]).filename() != "yve") return false;
    if (words[1].rfind(folder + "/", 0) != 0) return false;
    if (startFile != nullptr) *startFile = words[1];
    return true;
  });
}

class Editor_Road : public Desktop_Test {
 protected:
  void SetUp() override {
    bus_ = fs::temp_directory_path() / ("yveroad" + std::to_string(::getpid()));
    fs::create_directories(bus_);
    ::chmod(bus_.c_str(), 0700);
    ::setenv("YV_BUS_DIR", bus_.c_str(), 1);
    Desktop_Test::SetUp();
    if (!IsSkipped() && !HasFatalFailure()) session_folder_ = session().workFolder();
  }
  void TearDown() override {
    if (!session_folder_.empty())
      for (int editor : editorsUnder(session_folder_)) ::kill(editor, SIGTERM);
    Desktop_Test::TearDown();
    ::unsetenv("YV_BUS_DIR");
    std::error_code ec;
    fs::remove_all(bus_, ec);
  }
  // The exchange file lies beside the start file the editor was given.
  std::string exchangeFile() const {
    return (fs::path(startFile_).parent_path() / "yveout.yve").string();
  }

  // Options > Yorvane Editor > Open Editor with the keyboard. Alt+O is the
  // accelerator of File > Open Current DTA, so the user opens the Set menu
  // beside it (Alt+T) and goes Left to Options.
  void chooseOpenEditor() {
    static const std::vector<Menu_Walk_Item> items = menuWalkItems();
    const auto it = std::find_if(items.begin(), items.end(), [](const Menu_Walk_Item& i) {
      return i.path == "Options > Yorvane Editor > Open Editor";
    });
    ASSERT_NE(it, items.end()) << "no menu item Options > Yorvane Editor > Open Editor";
    const std::string opened = "alt+o";
    ASSERT_EQ(it->keys.rfind(opened, 0), 0u) << it->keys;
    session().activate(session().mainWindow().id);
    session().keys("alt+t Left" + it->keys.substr(opened.size()));
    session().settle();
  }
  // Opens the editor from the keyboard and waits for its main window.
  void openEditor() {
    ASSERT_NO_FATAL_FAILURE(chooseOpenEditor());
    ASSERT_NO_FATAL_FAILURE(expectAnswering("Options > Yorvane Editor > Open Editor"));
    session().waitUntil(
        [&] {
          const auto editors = editorsUnder(session_folder_, &startFile_);
          if (editors.size() != 1) return false;
          editor_ = editors.front();
          window_ = session().screen().mainWindowOf(editor_);
          return window_.id != 0;
        },
        60s);
    if (window_.id == 0) {
      const std::string shot = session().saveScreenshot("no-editor");
      FAIL() << "no editor window came up (editors: " << editorsUnder(session_folder_).size()
             << "; the screen: " << shot << ", the log: " << session().saveLog() << ")";
    }
    EXPECT_EQ(fs::path(startFile_).filename(), "yvein.yei");
    // The window manager gives the new window the keyboard.
    session().waitUntil([&] { return session().screen().focus() == window_.id; }, 5s);
  }
  // The two lines typed into the editor, each a paragraph.
  void typeTwoLines() {
    session().activate(window_.id);
    session().type(kLines[0]);
    session().keys("Return");
    session().type(kLines[1]);
    session().settle();
  }
  // Yorvane > Insert into Yorvane with the keyboard: Alt+Y opens the menu at
  // Pickup Symbol Strings, Down passes the separator to Insert.
  void sendText() {
    session().activate(window_.id);
    session().keys("alt+y Down Return");
    session().settle();
  }
  // Whether the exchange file holds both lines (a text file, and the lines
  // have nothing the format escapes).
  bool bothLinesSent() {
    std::ifstream in(exchangeFile(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    return text.find(kLines[0]) != std::string::npos && text.find(kLines[1]) != std::string::npos;
  }

  fs::path bus_;
  std::string session_folder_, startFile_;
  int editor_ = 0;
  Shown_Window window_;
};

TEST_F(Editor_Road, TheEditorOpensTakesTypedLinesAndSendsThem) {
  ASSERT_NO_FATAL_FAILURE(openEditor());
  ASSERT_NO_FATAL_FAILURE(typeTwoLines());
  EXPECT_EQ(differenceFromGolden(session(), window_.rect, "editor_two_lines.png"), "");
  sendText();
  ASSERT_TRUE(session().waitUntil([&] { return bothLinesSent(); }, 10s))
      << "the editor left no block of the two lines in " << exchangeFile();
  ASSERT_NO_FATAL_FAILURE(expectAnswering("the editor's Send Text"));
}

// Open Editor while the editor runs starts no second one: it brings the
// running editor back to the front, with the keyboard, after the user went
// to the drawing.
TEST_F(Editor_Road, OpenEditorAgainBringsTheRunningEditorToTheFront) {
  ASSERT_NO_FATAL_FAILURE(openEditor());
  const int first = editor_;
  session().activate(session().mainWindow().id);
  ASSERT_TRUE(session().waitUntil(
      [&] { return session().screen().focus() == session().mainWindow().id; }, 5s));
  ASSERT_NO_FATAL_FAILURE(chooseOpenEditor());
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Open Editor again"));
  EXPECT_TRUE(session().waitUntil([&] { return session().screen().focus() == window_.id; }, 10s))
      << "the editor did not come to the front; screen: " << session().saveScreenshot("not-front");
  EXPECT_EQ(editorsUnder(session_folder_), std::vector<int>{first}) << "a second editor started";
}

// The block sent is placed by the user's click in the drawing, and Edit >
// Undo takes it away again.
TEST_F(Editor_Road, SendTextShowsTheBlockWhereTheUserPlacesItAndUndoTakesItAway) {
  // The drawing area as it was before the block, for Undo to come back to.
  const std::string before = session().outputFolder() + "/editor_road_before.png";
  pl::test::writePng(session().screen().picture(session().drawingArea()), before);
  ASSERT_NO_FATAL_FAILURE(openEditor());
  ASSERT_NO_FATAL_FAILURE(typeTwoLines());
  sendText();
  ASSERT_TRUE(session().waitUntil([&] { return bothLinesSent(); }, 10s));
  // The program asks where the box goes: the user clicks in the drawing.
  const pl::Rect& d = session().drawingArea();
  session().activate(session().mainWindow().id);
  session().click(d.left + 200, d.top + 150);
  session().settle();
  ASSERT_NO_FATAL_FAILURE(expectAnswering("the block placed"));
  EXPECT_EQ(differenceFromGolden(session(), d, "editor_block_placed.png"), "");
  choose("Edit > Undo");
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Edit > Undo"));
  EXPECT_EQ(pl::test::differenceFromReference(session().screen().picture(d), before), "")
      << "Undo did not take the block away (before: " << before << ")";
}

}  // namespace
}  // namespace desktop
