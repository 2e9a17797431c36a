// A drawing with an image opened on a desktop (written by ezdxf:
// exchange/tests/data/write_images_fixture.py): File > Open > DXF, its name
// typed into the file prompt, Enter in the import options dialog. The
// picture beside the drawing is shown in the image's box (against its
// reference picture); the drawing hides image frames.
#include <string>

#include "desktop/tests/desktop_fixture.h"

namespace desktop {
namespace {

class Dxf_Images_Road : public Desktop_Test {};

TEST_F(Dxf_Images_Road, ThePictureBesideTheDrawingIsShownInTheImagesBox) {
  Desktop_Session& s = session();
  copyImportDrawing("image_beside.bmp", "image_beside.bmp");
  ASSERT_NO_FATAL_FAILURE(
      openDxf(copyImportDrawing("images_frames_off_ac1015.dxf", "images_frames_off_ac1015.dxf")));
  EXPECT_EQ(differenceFromGolden(s, s.drawingArea(), "dxf_images_open.png"), "");
}

}  // namespace
}  // namespace desktop
