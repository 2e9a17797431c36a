// A drawing saved as DXF on a desktop: a DXF file opened (File > Open >
// DXF), then File > Save As > DXF with a new file's name typed into the
// file prompt, its creation agreed to and the export options confirmed;
// the file written is read by ezdxf without a finding and holds the
// drawing's lines and faces.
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

}  // namespace
}  // namespace desktop
