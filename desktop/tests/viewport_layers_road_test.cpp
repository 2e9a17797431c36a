// User viewports on a desktop: a triangle of lines saved as a sub-drawing
// and shown again as a reference symbol; a polyline drawn round it by
// Curve > Add > Polyline becomes the symbol's viewport (Set > User View
// Port > Associate Reference Symbol to VP: the symbol clicked, then the
// curve). Set > User View Port > Define View Port: the curve clicked, the
// triangle's layer switched off in the layer list (Down to its row, Enter)
// and the list closed, the right button ending the picks: the viewport no
// longer shows the triangle, while the drawing keeps the layer on. Then
// Set > Display Options > Display Options... with layout 4 clicked and OK:
// the drawing area shows three viewports, the large one showing the
// picture from its own corner. Each picture is compared with its
// reference.
#include <string>
#include <vector>

#include "desktop/tests/desktop_fixture.h"

namespace desktop {
namespace {

constexpr const char* kStoreName = "plans";
// From the drawing area's corner: the triangle drawn, where its reference
// symbol is placed (the triangle then shows at about x 240 to 440, y 80 to
// 232), the polyline round it and points on the symbol and on the curve.
const std::vector<pl::Point> kTriangle = {{100, 300}, {300, 300}, {200, 150}};
constexpr pl::Point kSymbolAt{150, 800};
const std::vector<pl::Point> kBoundary = {{290, 40}, {510, 40}, {510, 200}, {290, 200}};
constexpr pl::Point kOnSymbol{400, 232}, kOnCurve{400, 200}, kAway{400, 600};
// Layout 4's picture button in the screen layout dialog, from the corner of
// the dialog's client area: the fourth of the first row of 32-pixel
// buttons.
constexpr pl::Point kLayoutFour{385, 112};

class Viewport_Layers_Road : public Desktop_Test {
 protected:
  void triangleAsReferenceSymbol() {
    Desktop_Session& s = session();
    choose("Line > Add");
    for (const pl::Point p : kTriangle) clickInDrawing(p.x, p.y);
    clickInDrawing(kTriangle[0].x, kTriangle[0].y);
    endCommand();
    ASSERT_NO_FATAL_FAILURE(expectAnswering("Line > Add"));
    auto before = s.windows();
    choose("File > Save As > Sub-Drawing");
    ASSERT_NO_FATAL_FAILURE(answerPrompts(before, {kStoreName, "", "", ""}, "Save As"));
    ASSERT_NO_FATAL_FAILURE(expectAnswering("File > Save As > Sub-Drawing"));
    choose("File > New");
    ASSERT_NO_FATAL_FAILURE(expectAnswering("File > New"));
    before = s.windows();
    choose("Symbol > Add Reference Symbol");
    ASSERT_NO_FATAL_FAILURE(answerPrompts(before, {"", kStoreName, ""}, "Add Reference Symbol"));
    clickInDrawing(kSymbolAt.x, kSymbolAt.y);
    endCommand();
    ASSERT_NO_FATAL_FAILURE(expectAnswering("Symbol > Add Reference Symbol"));
  }
  void boundary() {
    Desktop_Session& s = session();
    std::vector<Shown_Window> before = s.windows();
    choose("Curve > Add > Polyline");
    // "Polyline with arcs?": Enter takes the offered No.
    ASSERT_NO_FATAL_FAILURE(enterOn(before, "the arcs question"));
    for (const pl::Point p : kBoundary) clickInDrawing(p.x, p.y);
    s.clickHere(3);
    s.settle();
    // The question about a further polyline, cancelled with Escape.
    const Shown_Window further = nextWindow(before);
    ASSERT_NE(further.id, 0u) << "no question about a further polyline; screenshot "
                              << s.saveScreenshot("no_further_question");
    s.keys("Escape");
    ASSERT_TRUE(windowGone(further)) << "the polyline question stayed";
    ASSERT_NO_FATAL_FAILURE(expectAnswering("Curve > Add > Polyline"));
  }
};

TEST_F(Viewport_Layers_Road, DefineViewPortHidesTheSwitchedLayerInTheViewportAndLayoutFourShows) {
  Desktop_Session& s = session();
  ASSERT_NO_FATAL_FAILURE(triangleAsReferenceSymbol());
  ASSERT_NO_FATAL_FAILURE(boundary());
  choose("Set > User View Port... > Associate Reference Symbol to VP");
  clickInDrawing(kOnSymbol.x, kOnSymbol.y);
  clickInDrawing(kOnCurve.x, kOnCurve.y);
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Associate Reference Symbol to VP"));
  redrawWithPointerAway();
  EXPECT_EQ(differenceFromGolden(s, s.drawingArea(), "viewport_layers_clipped.png"), "");

  std::vector<Shown_Window> before = s.windows();
  choose("Set > User View Port... > Define View Port");
  clickInDrawing(kOnCurve.x, kOnCurve.y);
  // The layer list: two lines for every layer, then the drawing's one
  // layer; Enter switches it and the list comes back until Close.
  Shown_Window list = nextWindow(before);
  ASSERT_NE(list.id, 0u) << "no layer list; screenshot " << s.saveScreenshot("no_layer_list");
  s.activate(list.id);
  s.keys("Down Down Return");
  ASSERT_TRUE(windowGone(list)) << "the layer list stayed";
  list = nextWindow(before);
  ASSERT_NE(list.id, 0u) << "the layer list did not come back; screenshot "
                         << s.saveScreenshot("no_second_list");
  s.activate(list.id);
  s.keys("Tab Tab space");  // Close
  ASSERT_TRUE(windowGone(list)) << "the layer list stayed after Close";
  // The right button away from the curve ends the picks.
  clickInDrawing(kAway.x, kAway.y, 3);
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Define View Port"));
  redrawWithPointerAway();
  EXPECT_EQ(differenceFromGolden(s, s.drawingArea(), "viewport_layers_defined.png"), "");

  before = s.windows();
  choose("Set > Display Options > Display Options...");
  const Shown_Window dialog = nextWindow(before);
  ASSERT_NE(dialog.id, 0u) << "no screen layout dialog; screenshot "
                           << s.saveScreenshot("no_layout_dialog");
  s.settle();
  s.click(dialog.rect.left + kLayoutFour.x, dialog.rect.top + kLayoutFour.y);
  s.activate(dialog.id);
  s.keys("Return");
  ASSERT_TRUE(windowGone(dialog)) << "the screen layout dialog stayed";
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Display Options"));
  redrawWithPointerAway();
  EXPECT_EQ(differenceFromGolden(s, s.drawingArea(), "viewport_layers_layout4.png"), "");
}

}  // namespace
}  // namespace desktop
