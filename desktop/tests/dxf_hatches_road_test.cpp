// The hatch drawing opened on a desktop (solid and pattern hatches with
// islands, a pattern dxf.ini does not map, curved edges and an OLE frame,
// R2000, written by ezdxf: exchange/tests/data/write_hatches_fixture.py):
// File > Open > DXF, the file's name typed into the file prompt, Enter in
// the import options dialog, Enter on the note that names the unmapped
// pattern. The drawing area then shows the filled and hatched planes with
// their holes (against its reference picture).
#include <chrono>
#include <vector>

#include "desktop/tests/desktop_fixture.h"

namespace desktop {
namespace {

class Dxf_Hatches_Road : public Desktop_Test {};

TEST_F(Dxf_Hatches_Road, TheHatchesOfADxfFileAreFilledAndHatchedPlanes) {
  Desktop_Session& s = session();
  const auto base = s.windows();
  ASSERT_NO_FATAL_FAILURE(openDxf(copyImportDrawing("hatches_ac1015.dxf", "HATCHES.DXF")));
  // The note of the unmapped pattern, taken with Enter as the user takes it.
  int notes = 0;
  for (;;) {
    const Shown_Window note = nextWindow(base, std::chrono::seconds(5));
    if (note.id == 0) break;
    answerDialog(note, "", "the import's note");
    ++notes;
  }
  EXPECT_LE(notes, 1);
  ASSERT_NO_FATAL_FAILURE(expectAnswering("File > Open > DXF"));
  redrawWithPointerAway();
  EXPECT_EQ(differenceFromGolden(s, s.drawingArea(), "dxf_hatches_open.png"), "");
}

}  // namespace
}  // namespace desktop
