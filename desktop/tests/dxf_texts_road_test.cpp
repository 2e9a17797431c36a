// The text drawing opened on a desktop (TEXT, MTEXT and a text along an
// arc in a stroke-font style, a bold TrueType style and a style of an
// unmapped font, R2000, written by ezdxf:
// exchange/tests/data/write_texts_fixture.py): File > Open > DXF, the
// file's name typed into the file prompt, Enter in the import options
// dialog. The drawing area then shows the texts in their fonts, placed,
// turned and justified as in the file, the MTEXTs broken into their lines
// (against its reference picture).
#include "desktop/tests/desktop_fixture.h"

namespace desktop {
namespace {

class Dxf_Texts_Road : public Desktop_Test {};

TEST_F(Dxf_Texts_Road, TheTextsOfADxfFileAreDrawnInTheirFonts) {
  Desktop_Session& s = session();
  ASSERT_NO_FATAL_FAILURE(openDxf(copyImportDrawing("texts_ac1015.dxf", "TEXTS.DXF")));
  EXPECT_EQ(differenceFromGolden(s, s.drawingArea(), "dxf_texts_open.png"), "");
}

}  // namespace
}  // namespace desktop
