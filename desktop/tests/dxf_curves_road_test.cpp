// The curve drawing opened on a desktop (every curve kind on two layers,
// R2000, written by ezdxf: exchange/tests/data/write_curves_fixture.py):
// File > Open > DXF, the file's name typed into the file prompt, Enter in
// the import options dialog. The drawing area then shows its circles,
// arcs, ellipses, polylines with their bulges and widths, splines and
// meshes, and the status box the counts of what was made: 16 circles, 7
// curves, 28 lines and 11 faces (each against its reference picture).
#include "desktop/tests/desktop_fixture.h"

namespace desktop {
namespace {

class Dxf_Curves_Road : public Desktop_Test {};

TEST_F(Dxf_Curves_Road, TheCurvesOfADxfFileAreDrawnAndCounted) {
  Desktop_Session& s = session();
  ASSERT_NO_FATAL_FAILURE(openDxf(copyImportDrawing("curves_ac1015.dxf", "CURVES.DXF")));
  EXPECT_EQ(differenceFromGolden(s, s.drawingArea(), "dxf_curves_open.png"), "");
  EXPECT_EQ(differenceFromGolden(s, s.statusBox(), "dxf_curves_counts.png"), "");
}

}  // namespace
}  // namespace desktop
