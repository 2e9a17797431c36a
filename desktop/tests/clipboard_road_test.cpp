// The clipboard road on a desktop: a drawing of two lines, Edit > Copy to
// Clipboard from the menu and a box given by two clicks and a third that
// confirms it; another X client then reads the CLIPBOARD selection and
// finds the screen's pixels of the box. Edit > Paste from Clipboard, its
// pick ended by the right button, shows the picture in the middle of the
// drawing area.
#include <algorithm>
#include <chrono>
#include <string>

#include "desktop/tests/picture_change.h"
#include "desktop/tests/desktop_fixture.h"
#include "desktop/tests/x_clipboard.h"

namespace desktop {
namespace {

using namespace std::chrono_literals;

using desktoptest::pictureChange;

class Clipboard_Road : public Desktop_Test {
 protected:
  // Two lines by clicks; the right button twice ends the command; Draw >
  // All by its key (@) leaves the drawing as a redraw shows it.
  void drawTwoLines() {
    choose("Line > Add");
    for (const pl::Point p : {pl::Point{200, 200}, pl::Point{420, 200}, pl::Point{300, 380}})
      clickInDrawing(p.x, p.y);
    endCommand();
    session().activate(session().mainWindow().id);
    session().keys("at");
    session().settle();
  }
};

TEST_F(Clipboard_Road, ACopiedBoxIsTheClipboardsPictureAndPastesCentred) {
  Desktop_Session& s = session();
  drawTwoLines();
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Line > Add, Draw > All"));
  const pl::Rect& d = s.drawingArea();
  // The box's corners from the drawing area's top left: lower left first.
  const pl::Point first{150, 420}, second{460, 160};
  const pl::Rect box{d.left + first.x, d.top + second.y, d.left + second.x, d.top + first.y};
  const pl::Surface shown = s.screen().picture(box);

  choose("Edit > Copy to Clipboard");
  clickInDrawing(first.x, first.y);
  clickInDrawing(second.x, second.y);
  clickInDrawing(second.x, second.y);  // the box confirmed
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Edit > Copy to Clipboard"));
  const std::optional<pl::Surface> copied = clipboardBitmapOf(s.display(), 5s);
  ASSERT_TRUE(copied) << "the CLIPBOARD selection gave no image/bmp";
  EXPECT_EQ(pictureChange(*copied, shown), "")
      << "the clipboard's picture is not the box on the screen; screenshot "
      << s.saveScreenshot("after_copy");

  const int w = copied->width(), h = copied->height();
  const int left = d.left + (d.width() - w) / 2, top = d.top + (d.height() - h) / 2;
  const pl::Rect middle{left, top, left + w, top + h};
  ASSERT_NE(pictureChange(s.screen().picture(middle), *copied), "")
      << "the middle shows the picture before the paste: the test would prove nothing";

  choose("Edit > Paste from Clipboard (1)");
  s.clickHere(3);  // no box: centred
  s.settle();
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Edit > Paste from Clipboard (1)"));
  EXPECT_EQ(pictureChange(s.screen().picture(middle), *copied), "")
      << "the pasted picture is not in the middle of the drawing area; screenshot "
      << s.saveScreenshot("after_paste");
}

}  // namespace
}  // namespace desktop
