// The leader drawing opened on a desktop (seven leaders and four tolerance
// frames, R2000, written by ezdxf: exchange/tests/data/
// write_leaders_fixture.py): File > Open > DXF, the file's name typed into
// the file prompt, Enter in the import options dialog. The drawing area
// then shows the leaders with their arrows and the framed cells with their
// texts and symbols, and the status box the counts of what was made (each
// against its reference picture).
#include "desktop/tests/desktop_fixture.h"

namespace desktop {
namespace {

class Dxf_Leaders_Road : public Desktop_Test {};

TEST_F(Dxf_Leaders_Road, TheLeadersAndFramesOfADxfFileAreDrawnAndCounted) {
  Desktop_Session& s = session();
  ASSERT_NO_FATAL_FAILURE(openDxf(copyImportDrawing("leaders_frames_ac1015.dxf", "LEADERS.DXF")));
  EXPECT_EQ(differenceFromGolden(s, s.drawingArea(), "dxf_leaders_open.png"), "");
  EXPECT_EQ(differenceFromGolden(s, s.statusBox(), "dxf_leaders_counts.png"), "");
}

}  // namespace
}  // namespace desktop
