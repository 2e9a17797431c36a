// The macro symbol file on a desktop: a closed rectangle drawn by clicks
// with Line > Add, then Options > Macro Symbols > Create Macro Symbol File:
// Enter takes the offered name and makes the file, the window method is
// taken from the list and a box drawn round the rectangle by two clicks (a
// third inside confirms it), Enter keeps the plain selection and the
// options, and a click on a corner gives the base point. MACSYM.MSY in the
// work folder holds "%XYZ=3" and one line per directive, point and line.
#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/tests/desktop_fixture.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

class Macro_Symbol_File_Road : public Desktop_Test {};

TEST_F(Macro_Symbol_File_Road, ARectangleIsWrittenToMacsym) {
  Desktop_Session& s = session();
  choose("Line > Add");
  for (pl::Point p : {pl::Point{150, 150}, {450, 150}, {450, 350}, {150, 350}, {150, 150}})
    clickInDrawing(p.x, p.y);
  endCommand();
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Line > Add"));

  std::vector<Shown_Window> before = s.windows();
  ASSERT_NO_FATAL_FAILURE(chooseOptionsItem("m c", "Create Macro Symbol File"));
  ASSERT_NO_FATAL_FAILURE(enterOn(before, "the file's name"));
  ASSERT_NO_FATAL_FAILURE(enterOn(before, "making the file"));
  // The selection methods: the second, the window.
  ASSERT_NO_FATAL_FAILURE(pressInList(before, "Tab Tab space", "selection methods"));
  before = s.windows();
  clickInDrawing(100, 100);
  clickInDrawing(500, 400);
  clickInDrawing(300, 250);
  ASSERT_NO_FATAL_FAILURE(enterOn(before, "the selection options"));
  ASSERT_NO_FATAL_FAILURE(enterOn(before, "the macro symbol options"));
  clickInDrawing(150, 150);  // the base point, on a corner
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Create Macro Symbol File"));

  const std::string file = programWorkFolder(s) + "/MACSYM.MSY";
  const bool written = s.waitUntil(
      [&] { return fileText(file).find("%XYZ=3") != std::string::npos; }, std::chrono::seconds(10));
  ASSERT_TRUE(written) << "no MACSYM.MSY with %XYZ=3 in " << programWorkFolder(s) << "; screenshot "
                       << s.saveScreenshot("no_file");
  const std::vector<std::string> lines = linesOf(fileText(file));
  // Three placement directives and "%XYZ=3", five points (the closing
  // click stores a point of its own on the first corner, point merging
  // being off), the four pen directives, one segment and three
  // continuations.
  EXPECT_EQ(lines.size(), 17u) << fileText(file);
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.rfind("_=", 0) == 0; }),
            4)
      << fileText(file);
  EXPECT_TRUE(fs::exists(file));
}

}  // namespace
}  // namespace desktop
