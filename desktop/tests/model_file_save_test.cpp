// File > Save As on a desktop with [Miscellaneous] ZK4F on in the user's
// configuration: Save As > DWG offers the list of file kinds, the model
// exchange file is chosen with the keyboard, its name typed, its creation
// agreed to; the file holds the lines' points drawn by clicks.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "desktop/tests/desktop_fixture.h"
#include "platform/profile.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

// The kinds list has the keyboard on its Cancel button, the last of its
// focus order: Tab goes round to the first kind, ten Tabs to the tenth.
constexpr const char* kToModelFile = "Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab";

class Model_File_Save : public Desktop_Test {
 protected:
  static std::string textOf(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

TEST_F(Model_File_Save, SaveAsWritesTheModelFileChosenFromTheList) {
  Desktop_Session& s = session();
  const std::string ini = mainIniFile(session());
  ASSERT_NE(ini, "") << "no YORVANE.INI under " << s.workFolder();
  ASSERT_TRUE(pl::profileWrite(ini, "Miscellaneous", "ZK4F", "1"));

  // Line > Add: two lines by three clicks.
  choose("Line > Add");
  const pl::Rect& d = s.drawingArea();
  for (const pl::Point p : {pl::Point{200, 200}, pl::Point{500, 200}, pl::Point{500, 400}}) {
    s.click(d.left + p.x, d.top + p.y);
    s.settle();
  }
  for (int i = 0; i < 2; ++i) {
    s.clickHere(3);
    s.settle();
  }
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Line > Add"));

  const std::string file = s.workFolder() + "/cwd/ROOF.ZK4";
  auto before = s.windows();
  choose("File > Save As > DWG");
  const Shown_Window kinds = nextWindow(before);
  ASSERT_NE(kinds.id, 0u) << "no list of file kinds came up; screenshot "
                          << s.saveScreenshot("no_kinds");
  before.push_back(kinds);
  s.keys(kToModelFile);
  s.keys("Return");
  s.settle();
  const Shown_Window name = nextWindow(before);
  ASSERT_NE(name.id, 0u) << "no file name was asked; screenshot " << s.saveScreenshot("no_name");
  before.push_back(name);
  answerDialog(name, file, "the model file's name");
  const Shown_Window create = nextWindow(before);
  ASSERT_NE(create.id, 0u) << "the new file's creation was not asked";
  answerDialog(create, "", "the new file's creation");  // yes, create it
  ASSERT_NO_FATAL_FAILURE(expectAnswering("File > Save As > DWG, the model file"));
  ASSERT_TRUE(s.waitUntil([&] { return fs::exists(file); }, std::chrono::seconds(10)))
      << "no " << file << "; screenshot " << s.saveScreenshot("no_file");
  const std::string text = textOf(file);
  // No planes: the extents as reset, three points, no faces.
  EXPECT_EQ(text.rfind(" 1004 4 6\n-0.2000E+16\n", 0), 0u) << text;
  EXPECT_NE(text.find("\n 1001 12 3\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n 1005 48 0\n 1006 48 0\n 1008 0 0\n"), std::string::npos) << text;
}

}  // namespace
}  // namespace desktop
