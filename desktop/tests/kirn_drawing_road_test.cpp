// A KIRN program that draws, run on a desktop and driven by X input: the
// headless runs' HATCHBOX (shell/tests/data/kirn/HATCHBOX.KAS) assembled
// with kirnasm into the work folder before the program starts; Options >
// Kirn, the type USER and the program pressed in the picker's lists; the
// two corners of the box clicked in the drawing area, the margin typed, Yes
// to keeping the box; the picker comes again and Escape ends it. The
// drawing area then shows the box, its hatched plane, the area text and
// the dimension as its reference picture has them, and File > Save As >
// DXF writes them so that ezdxf reads four lines, a hatch, a text and a
// dimension.
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "desktop/tests/desktop_fixture.h"
#include "exchange/tests/export_referee.h"
#include "platform/program_output.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The corners, from the drawing area's top left.
constexpr int kFirstX = 520, kFirstY = 380, kSecondX = 200, kSecondY = 140;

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
  std::vector<Shown_Window> asked = s.windows();
  clickInDrawing(kSecondX, kSecondY);
  ASSERT_NO_FATAL_FAILURE(answerPrompts(asked, {"12.5"}, "the margin"));
  // The keep question, the keyboard on Yes.
  asked = s.windows();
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
  EXPECT_EQ(yv::test::linesStarting(v, "ENT\t*MODEL\tLINE\t").size(), 4u) << entities;
  EXPECT_EQ(yv::test::linesStarting(v, "ENT\t*MODEL\tHATCH\t").size(), 1u) << entities;
  EXPECT_EQ(yv::test::linesStarting(v, "ENT\t*MODEL\tDIMENSION\t").size(), 1u) << entities;
}

}  // namespace
}  // namespace desktop
