// A DXF file opened on a desktop: File > Open > DXF, the file's name typed
// into the file prompt, Enter in the import options dialog; the drawing
// area then shows the file's lines, faces and filled planes (against its
// reference picture).
#include "desktop/tests/desktop_fixture.h"

namespace desktop {
namespace {

class Dxf_Import_Road : public Desktop_Test {};

TEST_F(Dxf_Import_Road, AFileOpenedAsDxfIsDrawnWithItsLinesAndFaces) {
  Desktop_Session& s = session();
  ASSERT_NO_FATAL_FAILURE(openDxf(copyImportDrawing("import_plan_ac1015.dxf", "PLAN.DXF")));
  EXPECT_EQ(differenceFromGolden(s, s.drawingArea(), "dxf_import_open.png"), "");
}

}  // namespace
}  // namespace desktop
