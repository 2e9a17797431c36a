// A drawing saved as DXF on a desktop: a DXF file opened (File > Open >
// DXF), then File > Save As > DXF with a new file's name typed into the
// file prompt, its creation agreed to and the export options confirmed;
// the file written is read by ezdxf without a finding and holds the
// drawing's lines and faces. The whole drawing's road: a stored drawing of
// a text, a filled plane and a dimension (ROAD of ROAD.DTA, saved by the
// program itself in shell/tests/dxf_export_whole_drawing_test.cpp) opened
// by File > Open > Sub-Drawing and saved as DXF the same way: the file
// holds a TEXT, a HATCH and a DIMENSION on the drawing's layer (with the
// text, plane and dimension export; until then only the layer).
#include <filesystem>
#include <string>

#include "desktop/tests/desktop_fixture.h"
#include "exchange/tests/export_referee.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

class Dxf_Export_Road : public Desktop_Test {
 protected:
  // Answers the windows that come up one after another, each with its text.
  void answerInTurn(std::vector<Shown_Window> before, const std::vector<std::string>& texts,
                    const std::string& step) {
    for (const std::string& text : texts) {
      const Shown_Window w = nextWindow(before);
      ASSERT_NE(w.id, 0u) << step << ": a window did not come up; screenshot "
                          << session().saveScreenshot("no_window");
      before.push_back(w);
      answerDialog(w, text, step);
    }
  }
};

TEST_F(Dxf_Export_Road, ADrawingSavedAsDxfIsReadByOtherPrograms) {
  Desktop_Session& s = session();
  const std::string work = s.workFolder() + "/home/yorvane/work/";
  const std::string plan = work + "PLAN.DXF", copy = work + "COPY.DXF";
  fs::copy_file(std::string(YV_SOURCE_DIR) + "/exchange/tests/data/import_plan_ac1015.dxf", plan,
                fs::copy_options::overwrite_existing);

  auto before = s.windows();
  choose("File > Open > DXF");
  ASSERT_NO_FATAL_FAILURE(answerInTurn(before, {plan, ""}, "File > Open > DXF"));
  ASSERT_NO_FATAL_FAILURE(expectAnswering("File > Open > DXF"));

  // The file's name, yes to its creation, the export options as they stand.
  before = s.windows();
  choose("File > Save As > DXF");
  ASSERT_NO_FATAL_FAILURE(answerInTurn(before, {copy, "", ""}, "File > Save As > DXF"));
  ASSERT_NO_FATAL_FAILURE(expectAnswering("File > Save As > DXF"));
  ASSERT_TRUE(s.waitUntil([&] { return fs::exists(copy); }, std::chrono::seconds(20)))
      << "no " << copy << "; screenshot " << s.saveScreenshot("no_dxf");

  const yv::test::Referee_Verdict v = yv::test::ezdxfReferee(copy);
  ASSERT_TRUE(v.ran) << ::testing::PrintToString(v.findings);
  EXPECT_EQ(v.errors, 0) << ::testing::PrintToString(v.findings);
  EXPECT_EQ(v.fixes, 0) << ::testing::PrintToString(v.findings);
  EXPECT_FALSE(yv::test::linesStarting(v, "ENT\t*MODEL\tLINE").empty());
}

TEST_F(Dxf_Export_Road, WithEveryPart_TheTextFillAndDimensionOfADrawingReachTheDxf) {
  Desktop_Session& s = session();
  const std::string road = s.workFolder() + "/home/yorvane/work/ROAD.DXF";
  ASSERT_NO_FATAL_FAILURE(openStoreDrawing("ROAD.DTA"));

  const auto before = s.windows();
  choose("File > Save As > DXF");
  ASSERT_NO_FATAL_FAILURE(answerInTurn(before, {road, "", ""}, "File > Save As > DXF"));
  ASSERT_NO_FATAL_FAILURE(expectAnswering("File > Save As > DXF"));
  ASSERT_TRUE(s.waitUntil([&] { return fs::exists(road); }, std::chrono::seconds(20)))
      << "no " << road << "; screenshot " << s.saveScreenshot("no_road_dxf");

  const yv::test::Referee_Verdict v = yv::test::ezdxfReferee(road);
  ASSERT_TRUE(v.ran) << ::testing::PrintToString(v.findings);
  EXPECT_EQ(v.errors, 0) << ::testing::PrintToString(v.findings);
  EXPECT_EQ(v.fixes, 0) << ::testing::PrintToString(v.findings);
  EXPECT_EQ(yv::test::linesStarting(v, "LAYER\tROAD\t").size(), 1u) << "the drawing's layer";
  for (const char* kind : {"TEXT", "HATCH", "DIMENSION"})
    EXPECT_EQ(yv::test::linesStarting(v, std::string("ENT\t*MODEL\t") + kind + "\tROAD\t").size(),
              1u)
        << kind;
}

}  // namespace
}  // namespace desktop
