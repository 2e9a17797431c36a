// A reference symbol added on a desktop: a chain of lines drawn by clicks
// is saved as a sub-drawing of a new store (File > Save As > Sub-Drawing),
// File > New clears the drawing, and Symbol > Add Reference Symbol shows
// the sub-drawing again: its options taken as offered, the store's name
// typed, its first sub-drawing taken from the list, a click places it and
// the right button ends the placing. The drawing area is compared with its
// reference picture; the drawing holds the symbol, not the lines.
#include <string>
#include <vector>

#include "desktop/tests/desktop_fixture.h"

namespace desktop {
namespace {

constexpr const char* kStoreName = "parts";

class Reference_Symbol_Road : public Desktop_Test {
 protected:
};

TEST_F(Reference_Symbol_Road, AddReferenceSymbolShowsASavedSubDrawingWhereItIsClicked) {
  Desktop_Session& s = session();
  choose("Line > Add");
  for (const pl::Point p : {pl::Point{100, 300}, pl::Point{300, 300}, pl::Point{200, 150}})
    clickInDrawing(p.x, p.y);
  endCommand();
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Line > Add"));

  auto before = s.windows();
  choose("File > Save As > Sub-Drawing");
  ASSERT_NO_FATAL_FAILURE(answerPrompts(before, {kStoreName, "", "", ""}, "Save As"));
  ASSERT_NO_FATAL_FAILURE(expectAnswering("File > Save As > Sub-Drawing"));
  choose("File > New");
  ASSERT_NO_FATAL_FAILURE(expectAnswering("File > New"));

  // The options as offered, the store's name, its first sub-drawing.
  before = s.windows();
  choose("Symbol > Add Reference Symbol");
  ASSERT_NO_FATAL_FAILURE(answerPrompts(before, {"", kStoreName, ""}, "Add Reference Symbol"));
  // The sub-drawing's own origin goes to the point: its lines come up to
  // the right of where they were drawn.
  clickInDrawing(700, 800);
  endCommand();
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Symbol > Add Reference Symbol"));
  EXPECT_EQ(differenceFromGolden(s, s.drawingArea(), "reference_symbol_added.png"), "");
}

}  // namespace
}  // namespace desktop
