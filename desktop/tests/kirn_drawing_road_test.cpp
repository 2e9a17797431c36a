// A KIRN program that draws, run on a desktop and driven by X input: the
// headless runs' HATCHBOX (shell/tests/data/kirn/HATCHBOX.KAS) assembled
// with kirnasm into the work folder before the program starts; Options >
// Kirn, the type USER and the program pressed in the picker's lists; the
// two corners of the box clicked in the drawing area, the margin typed, Yes
// to keeping the box; the picker comes again and Escape ends it. The
// drawing area then shows the box, its hatched plane, the area text and
// the dimension as its reference picture has them, and File > Save As >
// DXF writes them so that ezdxf reads them back: the box's four lines, the
// plane's hatch lines inside the box by the margin, the area's characters
// and the dimension.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/tests/desktop_fixture.h"
#include "exchange/tests/export_referee.h"
#include "platform/program_output.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The corners, from the drawing area's top left: in the view of a new
// drawing, one unit a pixel, the box is 320 by 240.
constexpr int kFirstX = 520, kFirstY = 380, kSecondX = 200, kSecondY = 140;
constexpr double kWidth = 320, kHeight = 240, kMargin = 12.5;

struct Line_Entity {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The LINE lines of the referee: "ENT owner LINE layer colour x1 y1 z1 x2
// y2 z2", in their order.
std::vector<Line_Entity> linesOf(const yv::test::Referee_Verdict& v) {
  std::vector<Line_Entity> lines;
  for (const std::string& line : yv::test::linesStarting(v, "ENT\t*MODEL\tLINE\t")) {
    const std::vector<std::string> fields = yv::test::tabFields(line);
    if (fields.size() < 6) continue;
    Line_Entity l;
    double z = 0;
    std::istringstream values(fields[5]);
    if (values >> l.x1 >> l.y1 >> z >> l.x2 >> l.y2) lines.push_back(l);
  }
  return lines;
}

// The characters of the inserts of the font's character blocks
// ("$YVS$ASCIISYM$<code>") in the model space, in their order.
std::string textOfCharacterInserts(const yv::test::Referee_Verdict& v) {
  const std::string block = "$YVS$ASCIISYM$";
  std::string text;
  for (const std::string& line : yv::test::linesStarting(v, "ENT\t*MODEL\tINSERT\t")) {
    const std::size_t at = line.find(block);
    if (at != std::string::npos)
      text += static_cast<char>(std::atoi(line.c_str() + at + block.size()));
  }
  return text;
}

class Kirn_Drawing_Road : public Desktop_Test {
 protected:
  void beforeStart(const std::string& work) override {
    const pl::ProgramRun assembly =
        pl::runProgram({std::string(YV_INSTALL_DIR) + "/kirnasm",
                        std::string(YV_SOURCE_DIR) + "/shell/tests/data/kirn/HATCHBOX.KAS",
                        work + "/HATCHBOX.Y2X"});
    assembled_ = assembly.end == pl::ProgramRun::End::Exited && assembly.output.exitCode == 0;
    assemblyErrors_ = assembly.output.errors;
  }
  bool assembled_ = false;
  std::string assemblyErrors_;
};

TEST_F(Kirn_Drawing_Road, TheProgramDrawsTheClickedBoxAndTheDxfHoldsWhatItDrew) {
  ASSERT_TRUE(assembled_) << assemblyErrors_;
  Desktop_Session& s = session();
  const auto before = s.windows();
  ASSERT_NO_FATAL_FAILURE(chooseOptionsItem("k", "Options > Kirn"));
  ASSERT_NO_FATAL_FAILURE(pressInList(before, "Tab space", "the program types (USER)"));
  ASSERT_NO_FATAL_FAILURE(pressInList(before, "Tab space", "the programs (HATCHBOX)"));
  // The program asks for the corners on the prompt line: two clicks.
  s.settle();
  clickInDrawing(kFirstX, kFirstY);
  const std::vector<Shown_Window> asked = s.windows();
  clickInDrawing(kSecondX, kSecondY);
  ASSERT_NO_FATAL_FAILURE(answerPrompts(asked, {"12.5"}, "the margin"));
  // The keep question, the keyboard on Yes: it comes beside the windows
  // of before the margin (whose prompt has gone).
  const Shown_Window keep = nextWindow(asked);
  ASSERT_NE(keep.id, 0u) << "no keep question; screenshot " << s.saveScreenshot("no_keep");
  s.activate(keep.id);
  s.keys("space");
  ASSERT_TRUE(windowGone(keep)) << "the keep question stayed; screenshot "
                                << s.saveScreenshot("keep_stayed");
  // The driver asks for the next program; Escape leaves it.
  ASSERT_NO_FATAL_FAILURE(pressInList(before, "Escape", "the program types again"));
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Options > Kirn"));
  redrawWithPointerAway();
  EXPECT_EQ(differenceFromGolden(s, s.drawingArea(), "kirn_hatch_box_road.png"), "");

  // File > Save As > DXF: the file's name, yes to making it, the export
  // options as they stand.
  const std::string dxf = programWorkFolder(s) + "/HATCHBOX.DXF";
  auto saving = s.windows();
  choose("File > Save As > DXF");
  ASSERT_NO_FATAL_FAILURE(answerPrompts(saving, {dxf, "", ""}, "File > Save As > DXF"));
  ASSERT_NO_FATAL_FAILURE(expectAnswering("File > Save As > DXF"));
  ASSERT_TRUE(s.waitUntil([&] { return fs::exists(dxf); }, 20s))
      << "no " << dxf << "; screenshot " << s.saveScreenshot("no_dxf");
  const yv::test::Referee_Verdict v = yv::test::ezdxfReferee(dxf);
  ASSERT_TRUE(v.ran) << ::testing::PrintToString(v.findings);
  EXPECT_EQ(v.errors, 0) << ::testing::PrintToString(v.findings);
  const std::string entities = ::testing::PrintToString(yv::test::linesStarting(v, "ENT\t"));
  // The box first: from its low corner round, the width and the height as
  // clicked.
  const std::vector<Line_Entity> lines = linesOf(v);
  ASSERT_GT(lines.size(), 4u) << entities;
  const double x0 = lines[0].x1, y0 = lines[0].y1;
  const Line_Entity box[4] = {{x0, y0, x0 + kWidth, y0},
                              {x0 + kWidth, y0, x0 + kWidth, y0 + kHeight},
                              {x0 + kWidth, y0 + kHeight, x0, y0 + kHeight},
                              {x0, y0 + kHeight, x0, y0}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(lines[i].x1, box[i].x1, 1e-6) << "side " << i;
    EXPECT_NEAR(lines[i].y1, box[i].y1, 1e-6) << "side " << i;
    EXPECT_NEAR(lines[i].x2, box[i].x2, 1e-6) << "side " << i;
    EXPECT_NEAR(lines[i].y2, box[i].y2, 1e-6) << "side " << i;
  }
  // The hatch goes out as lines, each inside the plane.
  for (std::size_t i = 4; i < lines.size(); ++i) {
    const Line_Entity& l = lines[i];
    for (const double x : {l.x1, l.x2}) {
      EXPECT_GE(x, x0 + kMargin - 0.01) << "hatch line " << i;
      EXPECT_LE(x, x0 + kWidth - kMargin + 0.01) << "hatch line " << i;
    }
    for (const double y : {l.y1, l.y2}) {
      EXPECT_GE(y, y0 + kMargin - 0.01) << "hatch line " << i;
      EXPECT_LE(y, y0 + kHeight - kMargin + 0.01) << "hatch line " << i;
    }
  }
  // The area (320 - 25) x (240 - 25) in the characters of the font.
  EXPECT_EQ(textOfCharacterInserts(v), "63425") << entities;
  EXPECT_EQ(yv::test::linesStarting(v, "ENT\t*MODEL\tDIMENSION\t").size(), 1u) << entities;
}

}  // namespace
}  // namespace desktop
