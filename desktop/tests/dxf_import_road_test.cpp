// A DXF file opened on a desktop: File > Open > DXF, the file's name typed
// into the file prompt, Enter in the import options dialog; the drawing
// area then shows the file's lines, faces and filled planes (against its
// reference picture).
#include <filesystem>
#include <string>

#include "desktop/tests/desktop_fixture.h"

namespace desktop {
namespace {

class Dxf_Import_Road : public Desktop_Test {};

TEST_F(Dxf_Import_Road, AFileOpenedAsDxfIsDrawnWithItsLinesAndFaces) {
  Desktop_Session& s = session();
  const std::string plan = s.workFolder() + "/home/yorvane/work/PLAN.DXF";
  std::filesystem::copy_file(
      std::string(YV_SOURCE_DIR) + "/exchange/tests/data/import_plan_ac1015.dxf", plan,
      std::filesystem::copy_options::overwrite_existing);

  auto before = s.windows();
  choose("File > Open > DXF");
  const Shown_Window prompt = nextWindow(before);
  ASSERT_NE(prompt.id, 0u) << "no file prompt came up";
  before = s.windows();
  answerDialog(prompt, plan, "the DXF file named");
  const Shown_Window options = nextWindow(before);
  ASSERT_NE(options.id, 0u) << "no import options dialog came up";
  answerDialog(options, "", "the import options confirmed");
  ASSERT_NO_FATAL_FAILURE(expectAnswering("File > Open > DXF"));
  EXPECT_EQ(differenceFromGolden(s, s.drawingArea(), "dxf_import_open.png"), "");
}

}  // namespace
}  // namespace desktop
