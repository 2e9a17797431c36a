/*
 * Runs the program under test on an X display and plays a user's steps on it. SetUp checks the
 * tools, starts a Desktop_Session and records in standing_ the windows that are up by then;
 * TearDown destroys the session. A step that opens a dialog lists the windows first, sends keys or
 * clicks, has nextWindow find the one that was not listed, and answers it. That order matters: a
 * list taken after the keys could already hold the dialog, which would then never count as new.
 * Waits poll the screen up to a limit, and failures carry a screenshot's path.
 */
#include "desktop/tests/desktop_fixture.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "desktop/tests/menu_walk.h"
#include "desktop/tests/picture_change.h"
#include "shell/tests/own_x_server.h"

namespace desktop {

namespace {

bool onPath(const char* program) {
  // The shell prints something for a command it finds and nothing for one it does not, so the text
  // decides here, not an exit code.
  return !xserver::output(std::string("command -v ") + program + " 2>/dev/null").empty();
}

}  // namespace

// Session::restart() empties the home folder above this one, so files that beforeStart put here
// last only until then; restartKeepingWorkFolder() leaves them.
std::string programWorkFolder(const Desktop_Session& s) {
  return s.workFolder() + "/home/yorvane/work";
}

std::string mainIniFile(const Desktop_Session& s) {
  // With ec, a home folder that cannot be opened gives an empty walk, and so "", instead of an
  // exception.
  std::error_code ec;
  for (const auto& e :
       std::filesystem::recursive_directory_iterator(s.workFolder() + "/home", ec)) {
    std::string name = e.path().filename().string();
    // toupper is undefined for negative values, which a plain char above 127 can be; hence the
    // cast to unsigned char first.
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (name == "YORVANE.INI") return e.path().string();
  }
  return "";
}

std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  // A file that did not open puts nothing into the stream, which leaves the text empty.
  text << in.rdbuf();
  return text.str();
}

void writeFile(const std::string& folder, const std::string& name, const std::string& text) {
  // The stream is a temporary: it is flushed and closed at the end of this statement, so the
  // program can read the file once the function returns. Binary mode keeps line ends as given.
  std::ofstream(folder + "/" + name, std::ios::binary) << text;
}

std::string shippedDxfIni(const std::vector<std::pair<std::string, std::string>>& changes) {
  std::string ini = fileText(std::string(YV_SOURCE_DIR) + "/data/INIFILES/dxf.ini");
  // Changes apply in order, each to the text the earlier ones left, and one whose text is not
  // found changes nothing. The match is on characters, not on whole lines: "TransXrefs=1" to
  // "TransXrefs=0" would also turn "TransXrefs=10" into "TransXrefs=00".
  for (const auto& [from, to] : changes) {
    const std::size_t at = ini.find(from);
    if (at != std::string::npos) ini.replace(at, from.size(), to);
  }
  return ini;
}

// Windows are compared by id alone, so one that moved or changed its title is not new. The order
// of `now` is kept, which nextWindow relies on when it takes the last.
std::vector<Shown_Window> windowsAdded(const std::vector<Shown_Window>& before,
                                       const std::vector<Shown_Window>& now) {
  std::vector<Shown_Window> out;
  for (const Shown_Window& w : now)
    if (std::none_of(before.begin(), before.end(),
                     [&](const Shown_Window& b) { return b.id == w.id; }))
      out.push_back(w);
  return out;
}

void Desktop_Test::SetUp() {
  // The variable only switches the suite on; its value is not passed to the session, which starts
  // a server of its own.
  const char* display = std::getenv("YV_TEST_DISPLAY");
  if (display == nullptr || *display == '\0')
    GTEST_SKIP() << "no X display for tests (YV_TEST_DISPLAY): X11 suites run only where it is "
                    "set (this one on an X server and openbox of its own)";
  for (const char* program : {"Xvfb", "openbox", "xdotool"})
    ASSERT_TRUE(onPath(program)) << program << " is missing: scripts/deps installs it";
  ASSERT_TRUE(std::filesystem::exists(std::string(YV_INSTALL_DIR) + "/yorvane"))
      << "the program is not built in " << YV_INSTALL_DIR;
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // The name becomes part of the screenshot and log names, where the session turns "/" into "-":
  // "Sizes/Suite.Case/0" gives "Sizes-Suite.Case-0".
  session_ =
      std::make_unique<Desktop_Session>(std::string(info->test_suite_name()) + "." + info->name());
  const std::string work = programWorkFolder(*session_);
  std::filesystem::create_directories(work);
  beforeStart(work);
  // An ASSERT that fails in beforeStart returns from that method alone; without this check the
  // program would start on a half-prepared folder.
  if (HasFatalFailure()) return;
  const std::string bad = session_->start();
  ASSERT_EQ(bad, "");
  // Each test starts with the pointer in the middle of the drawing area, so
  // that its first steps never depend on where the server put the pointer.
  const pl::Rect& d = session_->drawingArea();
  session_->moveTo(d.left + d.width() / 2, d.top + d.height() / 2);
  session_->settle();
  // Taken after settling, so that toolboxes shown late in the start are in it. It is not taken
  // again after a restart, when the new windows have to be in the caller's `before` list.
  standing_ = session_->windows();
}

// gtest calls this after a skipped or failed SetUp too, when there may be no session; resetting an
// empty pointer does nothing.
void Desktop_Test::TearDown() { session_.reset(); }

// The list is the caller's own and grows by the window answered, so calls can follow one another
// with the same list.
void Desktop_Test::enterOn(std::vector<Shown_Window>& before, const std::string& step) {
  const Shown_Window w = nextWindow(before);
  ASSERT_NE(w.id, 0u) << "nothing came up for " << step << "; screenshot "
                      << session().saveScreenshot("no_window");
  ASSERT_NO_FATAL_FAILURE(answerDialog(w, "", step));
  before.push_back(w);
}

void Desktop_Test::choose(const std::string& path) {
  static const std::vector<Menu_Walk_Item> items = menuWalkItems();
  const auto it = std::find_if(items.begin(), items.end(),
                               [&](const Menu_Walk_Item& i) { return i.path == path; });
  ASSERT_NE(it, items.end()) << "no menu item " << path;
  // Keys go to whichever window has the keyboard, so the main window must have it before the
  // accelerators are sent.
  session_->activate(session_->mainWindow().id);
  // Menus are override-redirect windows, so the wait below looks for those among the new windows.
  // A dialog the item opens is normally managed and does not hold the wait up.
  const std::vector<Shown_Window> before = session_->windows();
  session_->keys(it->keys);
  // The menus the keys opened hold the pointer until they close: a click
  // that comes first only closes them. A loaded machine can take seconds.
  session_->waitUntil(
      [&] {
        for (const Shown_Window& w : windowsAdded(before, session_->windows()))
          if (w.overrideRedirect) return false;
        return true;
      },
      std::chrono::seconds(20));
  session_->settle();
}

Shown_Window Desktop_Test::nextWindow(const std::vector<Shown_Window>& before,
                                      std::chrono::milliseconds limit) {
  Shown_Window found;
  session_->waitUntil(
      [&] {
        // Example: standing windows 1 and 2, `before` holding only 1 as toolbox 2 was hidden then,
        // and now 1, 2 and 7. The inner call leaves 2 and 7, the outer one 7.
        const auto added = windowsAdded(standing_, windowsAdded(before, session_->windows()));
        if (!added.empty()) found = added.back();
        return found.id != 0;
      },
      limit);
  // A user types into a dialog once it has the keyboard; a loaded window
  // manager gives it a moment after the window is shown. (Windows it leaves
  // alone, and other programs' that never take the keyboard, are waited for
  // a short while only.)
  if (found.id != 0 && !found.overrideRedirect)
    session_->waitUntil([&] { return session_->screen().focus() == found.id; },
                        std::chrono::seconds(5));
  return found;
}

// The list is a copy: each prompt is added to it so that it cannot be taken for the next one,
// while the caller's list stays as it was.
void Desktop_Test::answerPrompts(std::vector<Shown_Window> before,
                                 const std::vector<std::string>& answers, const std::string& step) {
  for (const std::string& a : answers) {
    const Shown_Window prompt = nextWindow(before);
    ASSERT_NE(prompt.id, 0u) << "no dialog came up for " << step << " (answer \"" << a
                             << "\"); screenshot " << session_->saveScreenshot("no_dialog");
    before.push_back(prompt);
    ASSERT_NO_FATAL_FAILURE(answerDialog(prompt, a, step));
  }
}

bool Desktop_Test::windowGone(const Shown_Window& w) {
  return session_->waitUntil(
      [&] {
        const auto now = session_->windows();
        return std::none_of(now.begin(), now.end(),
                            [&](const Shown_Window& n) { return n.id == w.id; });
      },
      std::chrono::seconds(20));
}

void Desktop_Test::pressInList(const std::vector<Shown_Window>& before, const std::string& keys,
                               const std::string& what) {
  const Shown_Window list = nextWindow(before);
  ASSERT_NE(list.id, 0u) << "no list of " << what << " came up; screenshot "
                         << session_->saveScreenshot("no_list");
  session_->keys(keys);
  ASSERT_TRUE(windowGone(list)) << "the list of " << what << " stayed; screenshot "
                                << session_->saveScreenshot("list_stayed");
  session_->settle();
}

// Override-redirect windows are not activated, because activation goes through the window manager,
// which does not manage them.
void Desktop_Test::answerDialog(const Shown_Window& dialog, const std::string& text,
                                const std::string& step) {
  // A dialog the window manager has not given the keyboard yet is clicked
  // into first, as a user would.
  if (!dialog.overrideRedirect) session_->activate(dialog.id);
  if (!text.empty()) session_->type(text);
  session_->keys("Return");
  const bool gone = windowGone(dialog);
  // This failure is not fatal: the settling below still runs, and the caller goes on.
  EXPECT_TRUE(gone) << "the dialog \"" << dialog.title << "\" did not take the answer \"" << text
                    << "\" for " << step << "; screenshot "
                    << session_->saveScreenshot("dialog_stayed");
  session_->settle();
}

void Desktop_Test::expectAnswering(const std::string& step) {
  // The text is empty while the main window answers a ping; otherwise it tells how the program
  // ended or hung, with the paths of the screenshot and the log.
  const std::string bad = session_->checkAnswering(step);
  ASSERT_EQ(bad, "");
}

void Desktop_Test::openStoreDrawing(const std::string& store) {
  const std::string work = session_->workFolder() + "/home/yorvane/work";
  std::filesystem::copy_file(std::string(YV_TEST_DATA) + "/" + store, work + "/" + store,
                             std::filesystem::copy_options::overwrite_existing);
  const auto before = session_->windows();
  choose("File > Open > Sub-Drawing");
  ASSERT_NO_FATAL_FAILURE(
      answerPrompts(before, {work + "/" + store, ""}, "File > Open > Sub-Drawing"));
  ASSERT_NO_FATAL_FAILURE(expectAnswering("File > Open > Sub-Drawing"));
}

std::string Desktop_Test::copyImportDrawing(const std::string& fixture, const std::string& name) {
  const std::string path = programWorkFolder(*session_) + "/" + name;
  std::filesystem::copy_file(std::string(YV_SOURCE_DIR) + "/exchange/tests/data/" + fixture, path,
                             std::filesystem::copy_options::overwrite_existing);
  return path;
}

void Desktop_Test::openDxf(const std::string& path) {
  auto before = session_->windows();
  choose("File > Open > DXF");
  const Shown_Window prompt = nextWindow(before);
  ASSERT_NE(prompt.id, 0u) << "no file prompt came up; screenshot "
                           << session_->saveScreenshot("no_prompt");
  // Listed again with the prompt still open, so that the prompt is known and the options dialog is
  // the only window that counts as new.
  before = session_->windows();
  ASSERT_NO_FATAL_FAILURE(answerDialog(prompt, path, "the DXF file named"));
  const Shown_Window options = nextWindow(before);
  ASSERT_NE(options.id, 0u) << "no import options dialog came up; screenshot "
                            << session_->saveScreenshot("no_options");
  ASSERT_NO_FATAL_FAILURE(answerDialog(options, "", "the import options confirmed"));
  ASSERT_NO_FATAL_FAILURE(expectAnswering("File > Open > DXF"));
}

void Desktop_Test::chooseDrawItem(const std::string& key, const std::string& step) {
  // Where the menu bar shows "Draw", from the main window's corner.
  constexpr int kDrawMenuX = 527, kDrawMenuY = 8;
  Desktop_Session& s = *session_;
  const pl::Rect& window = s.mainWindow().rect;
  // The offsets count from the window's corner: with the window at (100, 50) the click lands at
  // (627, 58).
  s.click(window.left + kDrawMenuX, window.top + kDrawMenuY);
  // The menu has to be open before the key is sent, or the main window could take the key as its
  // own.
  s.settle();
  s.keys(key);
  s.settle();
  ASSERT_NO_FATAL_FAILURE(expectAnswering(step));
}

void Desktop_Test::clickInDrawing(int dx, int dy, int button) {
  const pl::Rect& d = session().drawingArea();
  session().click(d.left + dx, d.top + dy, button);
  session().settle();
}

void Desktop_Test::endCommand() {
  for (int i = 0; i < 2; ++i) {
    // The click goes wherever the pointer is, so the caller must have left it where a right click
    // ends the command. Settling in between keeps the second click from overtaking the first.
    session().clickHere(3);
    session().settle();
  }
}

void Desktop_Test::chooseOptionsItem(const std::string& keys, const std::string& step) {
  constexpr int kOptionsMenuX = 452, kOptionsMenuY = 8;
  Desktop_Session& s = *session_;
  const pl::Rect& window = s.mainWindow().rect;
  s.activate(s.mainWindow().id);
  s.click(window.left + kOptionsMenuX, window.top + kOptionsMenuY);
  s.settle();
  s.keys(keys);
  s.settle();
  ASSERT_NO_FATAL_FAILURE(expectAnswering(step));
}

void Desktop_Test::endWithEscape(const pl::Surface& readyLine, const std::string& step) {
  Desktop_Session& s = *session_;
  s.activate(s.mainWindow().id);
  for (int i = 0; i < 2; ++i) {
    s.keys("Escape");
    s.settle();
  }
  // The message can change after the screen has settled, so its picture is polled. readyLine must
  // be a picture of the same line, taken in the same layout.
  const bool ended = s.waitUntil(
      [&] {
        return desktoptest::pictureChange(s.screen().picture(s.lastMessageLine()), readyLine) == "";
      },
      std::chrono::seconds(10));
  ASSERT_TRUE(ended) << step << " did not end; screenshot " << s.saveScreenshot("not_ended");
  ASSERT_NO_FATAL_FAILURE(expectAnswering(step));
}

void Desktop_Test::redrawWithPointerAway() {
  Desktop_Session& s = *session_;
  const pl::Rect& d = s.drawingArea();
  // With the area's top at 60 and a height of 600, its last row is 659 and the pointer goes to
  // 680.
  s.moveTo(d.left + d.width() / 2, d.top + d.height() + 20);
  s.activate(s.mainWindow().id);
  // xdotool reads "at" as the name of one key, the @ sign, not as the letters a and t.
  s.keys("at");
  s.settle();
}

void Desktop_Test::chooseIsoBackRightTop() {
  // The list has the keyboard on its Cancel button, the last of its focus
  // order: Tab goes round to the first view, twelve Tabs to the twelfth,
  // "Iso back right top" (the eye at (1, 1, 1), z upwards).
  constexpr const char* kToIsoBackRightTop = "Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab";
  Desktop_Session& s = *session_;
  const auto before = s.windows();
  choose("View > 3D Transformation");
  const Shown_Window views = nextWindow(before);
  ASSERT_NE(views.id, 0u) << "no list of standard views came up; screenshot "
                          << s.saveScreenshot("no_views");
  s.keys(kToIsoBackRightTop);
  s.keys("Return");
  // The method returns once the list is gone, without settling, so a caller that compares pictures
  // has to settle first.
  ASSERT_TRUE(windowGone(views)) << "the list of standard views stayed; screenshot "
                                 << s.saveScreenshot("views_stayed");
}

}  // namespace desktop
