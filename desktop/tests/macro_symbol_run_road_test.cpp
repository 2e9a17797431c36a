// A macro symbol file run on a desktop, driven by X input: the flange of
// the headless runs (shell/tests/data/flange.msy) in the program's work
// folder; Options > Macro Symbols > Execute Macro Symbol File, its name
// typed into the file prompt, a click for the location, the angle typed as
// 30 and the diameter as "40+2*5", No to the repeat question, the next
// location refused with the right button and the file prompt with Escape.
// File > Save As > DXF then writes the drawing, which ezdxf reads: six
// circles (the disc of diameter 50, its bore and four bolt holes on the
// bolt circle about its centre) and the text "D=50" (as the inserts of its
// characters' blocks).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/tests/desktop_fixture.h"
#include "exchange/tests/export_referee.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int kRightButton = 3;
// The location, from the drawing area's top left.
constexpr int kLocationX = 400, kLocationY = 300;

struct Circle_Entity {
  double x = 0, y = 0, r = 0;
};

// The CIRCLE lines of the referee: "ENT owner CIRCLE layer colour x y z r".
std::vector<Circle_Entity> circlesOf(const yv::test::Referee_Verdict& v) {
  std::vector<Circle_Entity> circles;
  for (const std::string& line : yv::test::linesStarting(v, "ENT\t*MODEL\tCIRCLE\t")) {
    const std::vector<std::string> fields = yv::test::tabFields(line);
    if (fields.size() < 6) continue;
    Circle_Entity c;
    double z = 0;
    std::istringstream values(fields[5]);
    if (values >> c.x >> c.y >> z >> c.r) circles.push_back(c);
  }
  return circles;
}

// The characters of the inserts of the font's character blocks
// ("$YVS$ASCIISYM$<code>") in the model space, in their order.
std::string textOfCharacterInserts(const yv::test::Referee_Verdict& v) {
  const std::string block = "$YVS$ASCIISYM$";
  std::string text;
  for (const std::string& line : yv::test::linesStarting(v, "ENT\t*MODEL\tINSERT\t")) {
    const std::size_t at = line.find(block);
    if (at == std::string::npos) continue;
    text += static_cast<char>(std::atoi(line.c_str() + at + block.size()));
  }
  return text;
}

class Macro_Symbol_Run_Road : public Desktop_Test {
 protected:
  void beforeStart(const std::string& work) override {
    writeFile(work, "FLANGE.MSY",
              fileText(std::string(YV_SOURCE_DIR) + "/shell/tests/data/flange.msy"));
  }
};

TEST_F(Macro_Symbol_Run_Road, TheFlangeFromTheTypedDiameterIsSavedWithItsCirclesAndText) {
  Desktop_Session& s = session();
  std::vector<Shown_Window> before = s.windows();
  ASSERT_NO_FATAL_FAILURE(chooseOptionsItem("m x", "Execute Macro Symbol File"));
  ASSERT_NO_FATAL_FAILURE(answerPrompts(before, {"FLANGE.MSY"}, "the macro symbol file"));
  before = s.windows();
  clickInDrawing(kLocationX, kLocationY);
  ASSERT_NO_FATAL_FAILURE(answerPrompts(before, {"30", "40+2*5"}, "the angle and the diameter"));
  // The repeat question: No, the keyboard starting on Yes.
  const Shown_Window repeat = nextWindow(before);
  ASSERT_NE(repeat.id, 0u) << "no repeat question; screenshot " << s.saveScreenshot("no_repeat");
  s.activate(repeat.id);
  s.keys("Tab space");
  ASSERT_TRUE(windowGone(repeat)) << "the repeat question stayed; screenshot "
                                  << s.saveScreenshot("repeat_stayed");
  s.settle();
  // The next placement's location refused, then its file prompt.
  before = s.windows();
  clickInDrawing(kLocationX, kLocationY, kRightButton);
  const Shown_Window prompt = nextWindow(before);
  ASSERT_NE(prompt.id, 0u) << "no file prompt after the refused location; screenshot "
                           << s.saveScreenshot("no_file_prompt");
  s.activate(prompt.id);
  s.keys("Escape");
  ASSERT_TRUE(windowGone(prompt)) << "the file prompt stayed; screenshot "
                                  << s.saveScreenshot("prompt_stayed");
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Execute Macro Symbol File"));

  // File > Save As > DXF: the file's name, yes to making it, the export
  // options as they stand.
  const std::string dxf = programWorkFolder(s) + "/FLANGE.DXF";
  before = s.windows();
  choose("File > Save As > DXF");
  ASSERT_NO_FATAL_FAILURE(answerPrompts(before, {dxf, "", ""}, "File > Save As > DXF"));
  ASSERT_NO_FATAL_FAILURE(expectAnswering("File > Save As > DXF"));
  ASSERT_TRUE(s.waitUntil([&] { return fs::exists(dxf); }, 20s))
      << "no " << dxf << "; screenshot " << s.saveScreenshot("no_dxf");

  const yv::test::Referee_Verdict v = yv::test::ezdxfReferee(dxf);
  ASSERT_TRUE(v.ran) << ::testing::PrintToString(v.findings);
  EXPECT_EQ(v.errors, 0) << ::testing::PrintToString(v.findings);
  const std::string entities = ::testing::PrintToString(yv::test::linesStarting(v, "ENT\t"));
  std::vector<Circle_Entity> circles = circlesOf(v);
  ASSERT_EQ(circles.size(), 6u) << entities;
  std::sort(circles.begin(), circles.end(),
            [](const Circle_Entity& a, const Circle_Entity& b) { return a.r > b.r; });
  EXPECT_NEAR(circles[0].r, 25.0, 1e-6);
  EXPECT_NEAR(circles[1].r, 10.0, 1e-6);
  const Circle_Entity centre = circles[0];
  EXPECT_NEAR(circles[1].x, centre.x, 1e-6);
  EXPECT_NEAR(circles[1].y, centre.y, 1e-6);
  // The holes 45 degrees off the file's axes, turned by the angle of 30.
  std::vector<double> angles;
  for (std::size_t hole = 2; hole < circles.size(); ++hole) {
    const double dx = circles[hole].x - centre.x, dy = circles[hole].y - centre.y;
    EXPECT_NEAR(circles[hole].r, 2.0, 1e-6) << "hole " << hole - 1;
    EXPECT_NEAR(std::hypot(dx, dy), 17.5, 1e-6) << "hole " << hole - 1 << " on the bolt circle";
    angles.push_back(std::fmod(std::atan2(dy, dx) * 180.0 / 3.141592653589793 + 360.0, 360.0));
  }
  std::sort(angles.begin(), angles.end());
  const double expected[4] = {75, 165, 255, 345};
  for (std::size_t i = 0; i < angles.size(); ++i) EXPECT_NEAR(angles[i], expected[i], 1e-6);
  // The text in the font ASCIISYM goes out as one insert of a character's
  // block a character, in the text's order.
  EXPECT_EQ(textOfCharacterInserts(v), "D=50") << entities;
}

}  // namespace
}  // namespace desktop
