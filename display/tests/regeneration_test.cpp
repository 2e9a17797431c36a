// The regeneration: its guard, one entity pass per area, pen order, the
// off-screen area with viewports, transient pictures, interrupts, the shift
// of the saved picture and the culling switches.
#include <gtest/gtest.h>

#include "display/current_overlay.h"

#include <string>
#include <vector>

#include "base/pending_calls.h"
#include "console/macro_state.h"
#include "console/output_areas.h"
#include "database/int_stacks.h"
#include "database/layers.h"
#include "display/capture_buffer.h"
#include "display/draw_switches.h"
#include "display/entity_drawing.h"
#include "display/regeneration.h"
#include "display/view_tables.h"
#include "display/viewport_layout.h"
#include "display/viewports.h"
#include "display/zoom_area_state.h"
#include "display/tests/regeneration_fixture.h"
#include "display/tests/kept_lines.h"
#include "graphics/device_internal.h"
#include "graphics/device_output.h"
#include "database/tests/drawing_state_reset.h"
#include "database/tests/entity_makers.h"
#include "geometry/drawing_scale.h"
#include "graphics/interrupt_polling.h"
#include "graphics/pen_state.h"
#include "graphics/view_mode.h"
#include "graphics/viewports.h"
#include "links/hot_link_mode.h"

namespace {

using regentest::Pass;
using regentest::passes;
using regentest::Regeneration;
using namespace yv::regen;

// The observer lambdas capture nothing, so the flag sits in a function static they can reach by
// name. It outlives a single test, so each use must set it to false before the regeneration it
// watches.
bool& overlayCalled() {
  static bool called = false;
  return called;
}
bool overlayShown() { return overlayCalled(); }

// Two viewports on; false while the layout is not counted yet.
bool twoViewports() {
  set_viewport_layout(2);
  // Each viewport shows the test's view, so selecting one keeps it.
  yv::test::everyViewportShowsThisView();
  // The count and the on flags are set by hand after the layout call. Viewports are numbered from
  // 1 here, so slots 1 and 2 are switched on and slot 0 is left alone. The recount below decides
  // the result, and callers skip their test unless it gives 2.
  Viewport_Layout.count = 2;
  Viewport_Layout.onFlags[1] = Viewport_Layout.onFlags[2] = 1;
  return Count_Active_Viewports() == 2;
}

// Either word alone is enough to stop the redraw: guard and link load of 0, 0 give one pass, while
// 1, 0 and 0, 1 give none. A call that is turned away must not reset the guard either, since the
// redraw that set it is still running.
TEST_F(Regeneration, ARedrawPictureWhileOneRunsDoesNothing) {
  struct Case {
    int guard, linkLoad;
    std::size_t passes;
  } cases[] = {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}};
  for (const Case& c : cases) {
    passes().clear();
    Redraw_Link_State.redrawGuard = c.guard;
    Regeneration_State.linkLoad = c.linkLoad;
    Redraw_Picture();
    EXPECT_EQ(passes().size(), c.passes) << c.guard << c.linkLoad;
    EXPECT_EQ(Redraw_Link_State.redrawGuard, c.guard) << "the guard is left as it was";
  }
}

TEST_F(Regeneration, ANestedRedrawPictureFromInsideAPassReturnsAtOnce) {
  yv::observeEntityPasses([](int area, int pen) {
    passes().push_back({area, pen});
    // The limit of three bounds the recursion should the guard ever stop holding: the test then
    // fails with a larger count instead of running until the stack is exhausted. With the guard in
    // force the nested call adds nothing and the count stays at 1.
    if (passes().size() < 3) Redraw_Picture();
  });
  Redraw_Picture();
  EXPECT_EQ(passes().size(), 1u);
  EXPECT_EQ(Redraw_Link_State.redrawGuard, 0);
  EXPECT_EQ(Get_Output_Area(), 1) << "the kept output area is selected again";
}

TEST_F(Regeneration, WithoutPenOrderEachAreaHasOneEntityPass) {
  struct Case {
    int mode, perPenPasses, fastDraw, neededLater;
    std::size_t passes;
  } cases[] = {
      {kKeepMarks, 0, 0, 0, 1}, {kPartial, 0, 0, 0, 1},
      {kFull, 0, 0, 0, 1},      {kFull, 1, 0, 0, 1},  // per-pen passes only for a plot
      {kFull, 1, 1, 0, 1},  // later passes without their needed flag are skipped
      {kFull, 1, 1, 3, 1},  // and without pen order even a needed one is not run
  };
  for (const Case& c : cases) {
    passes().clear();
    Plot_Pass_Flags.perPenPasses = c.perPenPasses;
    Plot_Pass_Flags.penCount = 4;
    Drawing_Scale_Common.fastDraw = c.fastDraw;
    static int needed;
    // The static is initialised only once, so each case has to assign it. It is static because the
    // observer captures nothing and could not read a local of the loop.
    needed = c.neededLater;
    yv::observeEntityPasses([](int area, int pen) {
      passes().push_back({area, pen});
      // Flags are indexed by pass number, so 0 stands for asking for no later pass and writes
      // nothing. With 3, pass 3 is requested while the first pass draws, and still only one pass
      // is recorded because pen order is off.
      if (needed > 0) Plot_Pass_Flags.needed[needed] = 1;
    });
    Regenerate_Display(c.mode);
    ASSERT_EQ(passes().size(), c.passes) << c.mode << c.perPenPasses << c.fastDraw;
    for (const Pass& p : passes()) EXPECT_EQ(p, (Pass{kDrawingArea, kNoPenOrder}));
    EXPECT_EQ(Pen_Order_Marks().singlePen, kNoPenOrder);
  }
}

// Which pens the 64 calls of one plotter pass draw, from the marks.
std::vector<int> pensDrawn(const std::vector<std::pair<int, int>>& marks) {
  // Returns the pens in the order their passes started. Marks are given by pen number, counted
  // from 1, and stored at pen - 1; the others are zeroed first so that nothing remains from the
  // case before.
  Pen_Order_Marks_Record& m = Pen_Order_Marks();
  for (int& mark : m.penElsewhere) mark = 0;
  for (const auto& [pen, mark] : marks) m.penElsewhere[pen - 1] = mark;
  m.singlePen = 1;
  passes().clear();
  // This one variable is carried through all 64 calls, because whether a pen has already started
  // changes what an unmarked pen means: the first one starts the drawing, later ones are skipped.
  // The interrupt word, by contrast, begins at 0 for each call.
  int penStarted = 0;
  for (int k = 1; k <= kPens; ++k) {
    int interrupt = 0;
    Draw_Entity_Pass(k, m, interrupt, penStarted);
  }
  std::vector<int> pens;
  for (const Pass& p : passes()) pens.push_back(p.pen);
  return pens;
}

// A mark of -1 is pending, 0 unmarked and a positive one passed over. Take marks of 3 on pen 2 and
// -1 on pen 9: pen 2 is passed over, pen 3 is unmarked but starts because nothing has yet, pens 4
// to 8 are skipped, and pen 9 is drawn, giving 3, 9.
TEST_F(Regeneration, PenOrderRunsFromPenTwoToSixtyFourThenOne) {
  struct Case {
    std::vector<std::pair<int, int>> marks;
    std::vector<int> pens;
  } cases[] = {
      {{}, {2}},                                // nothing pending after the first pen
      {{{5, -1}, {1, -1}}, {2, 5, 1}},          // pending pens in turn, pen 1 last
      {{{2, 3}, {9, -1}}, {3, 9}},              // a passed-over pen never starts
      {{{2, 1}, {3, 1}, {64, -1}}, {4, 64}},    // the first pen not passed over starts
      {{{7, 1}, {7 + 1, -1}, {1, 0}}, {2, 8}},  // a positive mark is never drawn
  };
  for (const Case& c : cases) EXPECT_EQ(pensDrawn(c.marks), c.pens);
}

TEST_F(Regeneration, EndPenOrderClearsPendingMarksAndTheWord) {
  Pen_Order_Marks_Record& m = Pen_Order_Marks();
  m.singlePen = 5;
  // Index 3 belongs to pen 4 and index 4 to pen 5. Only the pending one goes back to 0; the
  // positive mark has to survive the call.
  m.penElsewhere[3] = kPending;
  m.penElsewhere[4] = 2;
  End_Pen_Order();
  EXPECT_EQ(m.singlePen, kNoPenOrder);
  EXPECT_EQ(m.penElsewhere[3], 0);
  EXPECT_EQ(m.penElsewhere[4], 2) << "passed-over pens stay so";
}

TEST_F(Regeneration, APlotInPenOrderVisitsThePendingPens) {
  Plot_Pass_Flags.penOrder = 1;
  Drawing_Scale_Common.fastDraw = 1;
  // The visibility test meets pens 6 and 1 while pen 2 is drawn.
  yv::observeEntityPasses([](int area, int pen) {
    passes().push_back({area, pen});
    // Indexes 5 and 0 are pens 6 and 1. They are marked while pen 2 is being drawn, so the later
    // calls of the same plot find them pending, and pen 1 still comes after pen 6.
    if (pen == 2) Pen_Order_Marks().penElsewhere[5] = Pen_Order_Marks().penElsewhere[0] = -1;
  });
  Regenerate_Display(kFull);
  const std::vector<Pass> expected = {{1, 2}, {1, 6}, {1, 1}};
  EXPECT_EQ(passes(), expected);
  EXPECT_EQ(Pen_Order_Marks().singlePen, kNoPenOrder);
  EXPECT_EQ(Pen_Order_Marks().penElsewhere[5], 0);
}

TEST_F(Regeneration, APlotByPenPassesRunsOnlyThePassesThatWereAskedFor) {
  Plot_Pass_Flags.penOrder = 1;
  Plot_Pass_Flags.perPenPasses = 1;
  Plot_Pass_Flags.penCount = 3;
  Drawing_Scale_Common.fastDraw = 1;
  // The plot primitives ask for pass 3 while pass 1 draws.
  yv::observeEntityPasses([](int area, int pen) {
    passes().push_back({area, pen});
    // Pass 3 is asked for but pass 2 is not, so the plot goes from 1 straight to 3. Within each
    // pass no pen is marked pending, so only pen 2 is drawn. Asking again during pass 3 adds
    // nothing, as the pen count of 3 makes it the last.
    Plot_Pass_Flags.needed[3] = 1;
  });
  Regenerate_Display(kFull);
  const std::vector<Pass> expected = {{1, 2}, {1, 2}};
  EXPECT_EQ(passes(), expected) << "pass 1 and pass 3, each from pen 2";
  EXPECT_EQ(Plot_Pass_Flags.currentPass, 3);
}

TEST_F(Regeneration, TheOffscreenAreaWithTwoViewportsDrawsTheDrawingAreaOnly) {
  if (!twoViewports()) GTEST_SKIP() << "the viewport layout is not counted yet";
  Regenerate_Display(kFull);
  const std::vector<Pass> both = {{12, kNoPenOrder}, {13, kNoPenOrder}};
  EXPECT_EQ(passes(), both);
  passes().clear();
  // The same two viewports stay on, and only the selected area changes. That alone replaces the
  // passes for areas 12 and 13 with a single one for the drawing area, and the off-screen area
  // must still be selected afterwards.
  Select_Output_Area(kOffscreenArea);
  Regenerate_Display(kFull);
  const std::vector<Pass> one = {{kDrawingArea, kNoPenOrder}};
  EXPECT_EQ(passes(), one);
  EXPECT_EQ(Get_Output_Area(), kOffscreenArea);
}

// The saved area counts only while the zoom word is set: 1 with 13 draws area 13 alone, but 0 with
// 13 draws both 12 and 13.
TEST_F(Regeneration, AViewportZoomedAloneIsTheOnlyOneRedrawn) {
  if (!twoViewports()) GTEST_SKIP() << "the viewport layout is not counted yet";
  struct Case {
    int zoomOne, savedArea;
    std::vector<Pass> drawn;
  } cases[] = {
      {1, 13, {{13, kNoPenOrder}}},
      {1, 12, {{12, kNoPenOrder}}},
      {0, 13, {{12, kNoPenOrder}, {13, kNoPenOrder}}},
      {1, 1, {{12, kNoPenOrder}, {13, kNoPenOrder}}},  // no viewport named: all of them
  };
  for (const Case& c : cases) {
    passes().clear();
    Zoom_Area_State = {c.zoomOne, c.savedArea};
    Regenerate_Display(kFull);
    EXPECT_EQ(passes(), c.drawn) << c.zoomOne << " " << c.savedArea;
  }
  // The record is global and the last case leaves it at 1, 1, so it is put back to its defaults
  // for the tests that follow.
  Zoom_Area_State = Zoom_Area_State_Record{};
}

TEST_F(Regeneration, ATransientPictureKeepsTheCullingSwitchesAndShowsNoOverlay) {
  struct Case {
    int mode;
    bool keeps, overlay;
  } cases[] = {{kTransient, true, false}, {kKeepMarks, false, true}, {kFull, false, true}};
  for (const Case& c : cases) {
    Draw_Switches.drawWithoutWindowTest = 1;
    Draw_Switches.entityVisible = 1;
    Draw_Switches.penStep = 1;
    overlayCalled() = false;
    yv::observeOverlayShows([](int) { overlayCalled() = true; });
    Regenerate_Display(c.mode);
    // The fixture's TearDown detaches only the entity pass observer, so the overlay observer has
    // to be removed here.
    yv::observeOverlayShows(nullptr);
    EXPECT_EQ(passes().empty(), false);
    // All three switches were set to 1 beforehand, so a change to any one of them makes this
    // false. The check for a recorded pass above rules out that they were kept merely because
    // nothing ran.
    const bool kept = Draw_Switches.drawWithoutWindowTest == 1 &&
                      Draw_Switches.entityVisible == 1 && Draw_Switches.penStep == 1;
    EXPECT_EQ(kept, c.keeps) << c.mode;
    EXPECT_EQ(overlayShown(), c.overlay) << c.mode;
  }
}

TEST_F(Regeneration, ARedrawClearsTheViewOverridesAndTheHandCursorWord) {
  View_Mode.override[0] = View_Mode.override[1] = 1;
  yv::macroWord(yv::kMacroHandCursor) = 1;
  static int overrideDuring;
  // -1 is a value the override never has here, so the later check for 0 also proves that the
  // observer ran. Reading the word inside the pass shows that it is cleared before the entities
  // are drawn, not just by the end.
  overrideDuring = -1;
  yv::observeEntityPasses([](int area, int pen) {
    passes().push_back({area, pen});
    overrideDuring = View_Mode.override[0];
  });
  Regenerate_Display(kFull);
  EXPECT_EQ(passes().size(), 1u);
  EXPECT_EQ(overrideDuring, 0) << "the entities are culled as the view says";
  EXPECT_EQ(View_Mode.override[0], 0);
  EXPECT_EQ(View_Mode.override[1], 0);
  EXPECT_EQ(yv::macroWord(yv::kMacroHandCursor), 0);
}

TEST_F(Regeneration, AnInterruptEndsTheAreaAndTheClosingStepsStillRun) {
  Layer_Table.indicator = 1;
  Pen_State.chosenPen = 7;
  // The depth is compared with its value before the call, so an interrupted regeneration must pop
  // as many entries as it pushed.
  const int depth = Int_Stacks.depthA;
  static int indicatorDuring;
  indicatorDuring = -1;
  yv::observeEntityPasses([](int area, int pen) {
    passes().push_back({area, pen});
    indicatorDuring = Layer_Table.indicator;
  });
  // The latch is set before the regeneration starts, yet one pass is still recorded, because
  // passes are noted as they begin. The layer indicator reads 0 inside that pass and has to be 1
  // again afterwards.
  yv::macroWord(yv::kMacroInterruptLatch) = 1;
  overlayCalled() = false;
  yv::observeOverlayShows([](int) { overlayCalled() = true; });
  Regenerate_Display(kFull);
  yv::observeOverlayShows(nullptr);
  EXPECT_EQ(passes().size(), 1u);
  EXPECT_EQ(Regeneration_State.interruptResult, 1);
  EXPECT_FALSE(overlayShown()) << "an interrupted area shows no overlay";
  EXPECT_EQ(indicatorDuring, 0);
  EXPECT_EQ(Layer_Table.indicator, 1) << "the attributes are restored";
  EXPECT_EQ(Pen_State.chosenPen, 7);
  EXPECT_EQ(Int_Stacks.depthA, depth);
  EXPECT_EQ(Pen_Order_Marks().singlePen, kNoPenOrder);
  EXPECT_EQ(Capture_Buffer.dragImageArea, yv::capture::kNone);
}

// The interrupt ends work on one area, not the loop over the viewports: area 13 still starts its
// pass after area 12 was cut short.
TEST_F(Regeneration, AnInterruptedViewportLeavesTheNextOneToItsOwnPasses) {
  if (!twoViewports()) GTEST_SKIP() << "the viewport layout is not counted yet";
  yv::macroWord(yv::kMacroInterruptLatch) = 1;
  Regenerate_Display(kFull);
  const std::vector<Pass> both = {{12, kNoPenOrder}, {13, kNoPenOrder}};
  EXPECT_EQ(passes(), both);
}

// Windows are given as low x, high x, low y, high y. On 160 by 100 the first window has 1.6 pixels
// per unit across and 2 per unit up. Moving it by -5 in x and 5 in y therefore shifts the picture
// by 5 * 1.6 = 8 and -5 * 2 = -10.
TEST(SavedPictureShift, ThePictureMovesOnlyAtAnUnchangedScale) {
  struct Case {
    double before[4], after[4];
    bool reused;
    int dx, dy;
  } cases[] = {
      {{0, 100, 0, 50}, {0, 100, 0, 50}, true, 0, 0},
      {{0, 100, 0, 50}, {10, 110, 0, 50}, true, -16, 0},  // panned right by 10 units
      {{0, 100, 0, 50}, {-5, 95, 5, 55}, true, 8, -10},
      {{0, 100, 0, 50}, {0, 200, 0, 100}, false, 0, 0},  // zoomed out
      {{0, 100, 0, 50}, {0, 100.2, 0, 50}, true, 0, 0},  // rounds to the same width
      {{0, 0, 0, 0}, {0, 100, 0, 50}, false, 0, 0},      // nothing saved before
  };
  for (const Case& c : cases) {
    // Starting at 99 shows that both shifts are written in every case, including 0 when the
    // picture cannot be reused.
    int dx = 99, dy = 99;
    EXPECT_EQ(yv::savedPictureShift(c.before, c.after, 160, 100, dx, dy), c.reused);
    EXPECT_EQ(dx, c.dx);
    EXPECT_EQ(dy, c.dy);
  }
}

// The last three columns are the expected switches. The same arguments 1, 1, 1 give 0, 0, 0 under
// a view override or at nested depth 1, but 1, 1, 0 when the drawing is out of limits.
TEST(CullingMode, SwitchesFollowTheOverridesAndTheModelExtents) {
  struct Case {
    int viewOverride, nested, noCulling, outOfLimits;
    int a, b, c;
    int drawAll, visible, penStep;
  } cases[] = {
      {0, 0, 0, 0, 1, 1, 0, 0, 1, 1}, {0, 0, 0, 0, 0, 1, 1, 1, 0, 1},
      {1, 0, 0, 0, 1, 1, 1, 0, 0, 0}, {0, 1, 0, 0, 1, 1, 1, 0, 0, 0},
      {0, 0, 1, 0, 0, 0, 0, 1, 1, 0}, {0, 0, 0, 1, 1, 1, 1, 1, 1, 0},
  };
  for (const Case& c : cases) {
    Draw_Switches = {};
    View_Mode.override[0] = c.viewOverride;
    Draw_Switches.nestedDepth = c.nested;
    Draw_Switches.noCulling = c.noCulling;
    Draw_Switches.outOfLimits = c.outOfLimits;
    // No case expects 5, so a copy that was not written along with the pen step would show.
    Draw_Switches.penStepCopy = 5;
    Set_Culling_Mode(c.a, c.b, c.c);
    EXPECT_EQ(Draw_Switches.drawWithoutWindowTest, c.drawAll);
    EXPECT_EQ(Draw_Switches.entityVisible, c.visible);
    EXPECT_EQ(Draw_Switches.entityVisibleDefault, c.visible);
    EXPECT_EQ(Draw_Switches.penStep, c.penStep);
    EXPECT_EQ(Draw_Switches.penStepCopy, c.penStep);
  }
  View_Mode.override[0] = 0;
}

}  // namespace

namespace {

// Whether the marker cross of a point at (50, 50) shows.
bool markerShown() {
  // Pending output has to reach the window before its pixels are read back.
  flushg();
  double dx = 0, dy = 0;
  Model_To_Device(50, 50, 0, dx, dy);
  constexpr int kWidth = 160, kHeight = 100;  // the fixture's memory window
  const std::vector<unsigned> p = yv::test::windowPixels(kWidth, kHeight);
  // The pixel sampled lies two units from the centre on both axes, where an arm of the cross
  // passes. It is compared with the window's last pixel, which serves as the background, so
  // nothing may be drawn in that corner.
  const int x = yv::device::outputX(Nearest_Int(dx) - 2),
            y = yv::device::outputY(Nearest_Int(dy) - 2);
  return p[static_cast<std::size_t>(y * kWidth + x)] != p.back();
}

TEST_F(Regeneration, TheLayoutsPointMarkersAreDrawnAfterTheRegenerationWhileItsViewportsAreShown) {
  yv::test::clearDrawingState();
  yv::test::makePoint(50, 50);
  struct Case {
    int layoutViewports, mode;
    bool marked;
  } cases[] = {{0, kFull, false}, {1, kFull, true}, {1, kKeepMarks, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layoutViewports * 10 + c.mode);
    Regeneration_State.layoutViewports = c.layoutViewports;
    passes().clear();
    // The area is cleared for each case because the second one leaves a cross behind; without this
    // the third would pass on the old pixels.
    Clear_Output_Area(1);
    Regenerate_With_Viewports(c.mode);
    EXPECT_FALSE(passes().empty()) << "the regeneration ran";
    EXPECT_EQ(markerShown(), c.marked);
  }
  Regeneration_State.layoutViewports = 0;
}

}  // namespace
