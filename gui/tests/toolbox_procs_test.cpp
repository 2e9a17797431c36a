// Toolbox windows: the close box of the own caption strip, dragging by the
// outline, toolbox commands, the status box, button hints and palette drops.
#include <string>
#include <vector>

#include "gui/outline_tracker.h"
#include "gui/main_layout.h"
#include "gui/status_box.h"
#include "gui/status_panes.h"
#include "gui/tests/toolkit_fixture.h"
#include "gui/toolbox_button_windows.h"
#include "gui/toolbox_buttons.h"
#include "gui/toolbox_caption_strip.h"
#include "gui/toolkit_procs.h"
#include "graphics/startup_hooks.h"
#include "platform/gdi/caps.h"
#include "platform/fonts/font.h"
#include "platform/gdi/objects.h"
#include "shell/toolbox_model.h"
#include "shell/toolbox_services.h"

namespace {

// Sends toolbox windows direct messages and simulated mouse input, and checks the event codes,
// window places, painted pixels and status panes that follow. The fixture makes one floating
// toolbox, box_, and has to note it as floating before it can be dragged. codeAfter() sends one
// message and reads the code left in gxEventState, while mouse input takes the longer way through
// drain(). Points are given in the toolbox's client area, and onScreen() turns them into the
// screen points that the mouse functions take.
constexpr int kStrip = 10;  // caption strip of unlocked toolboxes

class Toolboxes : public guitest::ToolkitUp {
 protected:
  void SetUp() override {
    ToolkitUp::SetUp();
    yv::test::resetToolboxProcs();
    // The lock is a shared setting and has to be off here, because a locked toolbox has no close
    // box and cannot be dragged.
    Display_Startup.toolboxesLocked = 0;
    box_ = gxCreateToolbox(1, 300, 200, 120, 80, 251, pl::ws::popup | pl::ws::border, nullptr,
                           nullptr);
    ASSERT_GT(box_, kMainWindowIndex);
    yv::noteFloatingToolbox(box_, true);
    gxShowWindow(box_);
    drain();
  }
  void TearDown() override {
    // The note is taken back while the index still belongs to this window, so that a later window
    // with the same index does not count as floating.
    yv::noteFloatingToolbox(box_, false);
    Display_Startup.toolboxesLocked = 0;
    yv::test::resetToolboxProcs();
    ToolkitUp::TearDown();
  }
  pl::Window box() const { return pl::Window{gxWindowHandle(box_)}; }
  pl::Point onScreen(int x, int y) const { return pl::clientToScreen(box(), {x, y}); }
  // Reads events until one of the toolbox's codes other than G_NONE comes.
  int codeAfter(std::uint32_t message, pl::Point client) {
    // The code is cleared first, so that G_NONE afterwards means this message made no event and
    // not that an old code was left.
    gxEventState.code = G_NONE;
    pl::sendMessage(box(), message, 0, pl::makeLParam(client.x, client.y));
    return gxEventState.code;
  }
  std::vector<pl::Window> outlineEdges() const {
    std::vector<pl::Window> edges;
    // The outline is made of separate top-level windows of class "static", so its edges are found
    // by class name among the visible ones.
    for (pl::Window w : pl::topLevelWindows())
      if (pl::classNameOf(w) == "static" && pl::isVisible(w)) edges.push_back(w);
    return edges;
  }

  int box_ = 0;
};

}  // namespace

TEST_F(Toolboxes, ThePressedCloseBoxClosesWhereverTheButtonIsLetGo) {
  // A press in the box gives no event yet but is remembered, so the release closes even at (90,
  // 60). The box covers 2 to 11 both ways, so (5, 5) lies in it and (40, 5) is on the strip beside
  // it.
  struct Case {
    const char* what;
    pl::Point press, release;
    int pressCode, releaseCode;
  } cases[] = {
      {"inside, released inside", {5, 5}, {6, 6}, G_NONE, G_CLOSE},
      {"inside, released outside", {5, 5}, {90, 60}, G_NONE, G_CLOSE},
      {"on the strip beside the box", {40, 5}, {40, 5}, G_LEFT_DOWN, G_NONE},
      {"below the strip", {30, 40}, {30, 40}, G_LEFT_DOWN, G_NONE},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(codeAfter(pl::msg::leftDown, c.press), c.pressCode) << c.what;
    EXPECT_EQ(codeAfter(pl::msg::leftUp, c.release), c.releaseCode) << c.what;
    // A press on the strip starts a drag, so this checks that the release has ended it before the
    // next case.
    EXPECT_FALSE(gxOutlineDragging()) << c.what;
  }
}

TEST_F(Toolboxes, AToolboxIsDraggedByItsOutline) {
  const pl::Rect before = pl::windowRect(box());
  pl::test::mouseMove(onScreen(40, 5));
  pl::test::mouseDown(1, onScreen(40, 5));
  drain();
  EXPECT_TRUE(gxOutlineDragging());
  // With the capture, the toolbox goes on getting mouse moves when the pointer is outside it.
  EXPECT_EQ(pl::captureWindow(), box());
  pl::test::mouseMove(onScreen(40 + 55, 5 - 30));
  drain();
  // The window waits; its outline follows the pointer.
  EXPECT_EQ(pl::windowRect(box()), before);
  std::vector<pl::Window> edges = outlineEdges();
  ASSERT_EQ(edges.size(), 4u);
  // Joins the four edges into the smallest rectangle around them. That rectangle has to be as
  // large as the toolbox and shifted as far as the pointer, 55 to the right and 30 up.
  pl::Rect around = pl::windowRect(edges[0]);
  for (pl::Window e : edges) {
    pl::Rect r = pl::windowRect(e);
    around = {std::min(around.left, r.left), std::min(around.top, r.top),
              std::max(around.right, r.right), std::max(around.bottom, r.bottom)};
  }
  EXPECT_EQ(around, before.offset(55, -30));
  pl::test::mouseUp(1, onScreen(40 + 55, 5 - 30));
  drain();
  EXPECT_EQ(pl::windowRect(box()), before.offset(55, -30));
  EXPECT_TRUE(outlineEdges().empty());
  // If the capture stayed, the toolbox would go on taking the mouse input of other windows.
  EXPECT_EQ(pl::captureWindow(), pl::kNoWindow);
}

TEST_F(Toolboxes, ADoubleClickOnTheStripDoesNotMoveIt) {
  const pl::Rect before = pl::windowRect(box());
  pl::test::mouseMove(onScreen(50, 4));
  // Both clicks come at the same point with no clock step between them, so the second press counts
  // as a double click.
  for (int i = 0; i < 2; ++i) {
    pl::test::mouseDown(1, onScreen(50, 4));
    pl::test::mouseUp(1, onScreen(50, 4));
  }
  drain();
  EXPECT_EQ(pl::windowRect(box()), before);
  EXPECT_FALSE(gxOutlineDragging());
  // After the double click a new press drags again.
  pl::test::mouseDown(1, onScreen(50, 4));
  // The move from x 50 to x 60 is the whole distance the toolbox has to travel.
  pl::test::mouseMove(onScreen(60, 4));
  pl::test::mouseUp(1, onScreen(60, 4));
  drain();
  EXPECT_EQ(pl::windowRect(box()), before.offset(10, 0));
}

TEST_F(Toolboxes, LockedOrDockedToolboxesAreNotDragged) {
  const pl::Rect before = pl::windowRect(box());
  // The first pass locks a floating toolbox. The second takes the lock off and undocks nothing but
  // the floating note, so each condition is tried by itself.
  for (int lockedOrDocked = 0; lockedOrDocked < 2; ++lockedOrDocked) {
    if (lockedOrDocked == 0)
      Display_Startup.toolboxesLocked = 1;
    else {
      Display_Startup.toolboxesLocked = 0;
      yv::noteFloatingToolbox(box_, false);
    }
    // (5, 5) would be inside the close box of an unlocked floating toolbox. Here the press is
    // passed on as an ordinary one.
    EXPECT_EQ(codeAfter(pl::msg::leftDown, {5, 5}), G_LEFT_DOWN);  // no close box
    EXPECT_FALSE(gxOutlineDragging());
    codeAfter(pl::msg::mouseMove, {60, 60});
    EXPECT_EQ(codeAfter(pl::msg::leftUp, {60, 60}), G_NONE);
    EXPECT_EQ(pl::windowRect(box()), before);
  }
}

TEST_F(Toolboxes, TheStripShowsTheCloseBoxAndTheCaptionColour) {
  auto close = pl::makeSurface(5, 5, 0x00FF00u);
  // The picture is registered under the name "close" before the repaint, so the strip draws this
  // plain green one, whose pixels are easy to tell apart.
  pl::registerBitmapResource("close", *close);
  pl::invalidateRect(box(), nullptr, true);
  // Paints the invalid area at once, so the surface can be read on the next line without draining
  // events.
  pl::updateWindow(box());
  pl::SurfacePtr s = pl::windowSurface(box());
  EXPECT_EQ(s->pixel(2, 2), 0x00FF00u);  // the close box, stretched to 10 x 10
  // 2 + 10 - 1 = 11 is the last pixel of the box. The 5 x 5 picture reaches it only if it is
  // stretched.
  EXPECT_EQ(s->pixel(2 + kStrip - 1, 2 + kStrip - 1), 0x00FF00u);
  EXPECT_EQ(s->pixel(kStrip + 10, 5), pl::pixelOf(pl::getSysColour(pl::SysColour::ActiveCaption)));
}

TEST_F(Toolboxes, TheProgramsCloseBoxShowsACrossAndShortTitlesFitTheStrip) {
  pl::invalidateRect(box(), nullptr, true);
  pl::updateWindow(box());
  pl::SurfacePtr s = pl::windowSurface(box());
  const pl::Pixel ink = pl::pixelOf(pl::getSysColour(pl::SysColour::ButtonText));
  const pl::Pixel face = pl::pixelOf(pl::getSysColour(pl::SysColour::ButtonFace));
  int crossed = 0, plain = 0;
  for (int y = 2; y < 2 + kStrip; ++y)
    for (int x = 2; x < 2 + kStrip; ++x) {
      crossed += s->pixel(x, y) == ink;
      plain += s->pixel(x, y) == face;
    }
  // One diagonal through a box 10 high puts ink in each of its 10 rows, so a cross has at least
  // that many ink pixels.
  EXPECT_GE(crossed, kStrip) << "a cross on the close box";
  EXPECT_GT(plain, crossed) << "on a button face";

  // The titles of the shipped toolboxes in a toolbox two cells wide, the
  // narrowest they come: the whole text fits beside the close box, and the
  // font is no higher than the strip.
  int cellW = 0, cellH = 0;
  tbCellSize(cellW, cellH);
  // With cells 24 wide, for example, right is 48 and left is 13, which leaves 48 - 13 - 8 = 27
  // pixels for the title.
  const int right = 2 * cellW + 2 - 2, left = kStrip + 3;
  for (const char* title : {"Draw", "View"})
    EXPECT_LE(gxCaptionTextWidth(title), right - left - 8) << title;
  pl::TextMetrics tm;
  ASSERT_TRUE(pl::fontMetrics(yv::toolboxCaptionFont(), tm));
  EXPECT_LE(tm.height, kStrip);
}

TEST_F(Toolboxes, ToolboxCommandsBecomeEventsOrWait) {
  struct Case {
    int id;
    bool busy;
    int code;     // G_NONE: not an event
    bool repeat;  // Enter repeats it
    bool queued;
  } cases[] = {
      {4100, false, 4100, false, false},
      {4484, false, 4484, true, false},   // a macro-sequence slot
      {4102, true, G_NONE, false, true},  // a command runs: it waits
  };
  // The number is only carried through to the event, so it need not belong to a window.
  const GxHandle pressed = 4711;
  yv::setLastPressedButton(pressed);
  for (const Case& c : cases) {
    // The repeat and queue marks would otherwise carry over from one case to the next.
    yv::resetCommandState();
    tcSetBusy(c.busy ? 1 : 0);
    gxEventState.code = G_NONE;
    pl::sendMessage(box(), pl::msg::command, static_cast<pl::WParam>(c.id), 0);
    EXPECT_EQ(gxEventState.code, c.code) << c.id;
    EXPECT_EQ(tcRepeatArmed(), c.repeat ? 1 : 0) << c.id;
    EXPECT_EQ(tcIsQueued(), c.queued ? 1 : 0) << c.id;
    if (c.code != G_NONE) {
      // The command path gets the command number first and then the button pressed last. A command
      // that has to wait makes no event, so its path is not checked.
      EXPECT_EQ(Menu_Command_Path.word[0], c.id);
      EXPECT_EQ(Menu_Command_Path.word[1], static_cast<int>(pressed));
    }
  }
  // A busy mark left behind would make commands in later tests wait.
  tcSetBusy(0);
  yv::resetCommandState();
}

TEST_F(Toolboxes, SystemCommandsOfToolboxesAndTheStatusBox) {
  int status = gxCreateStatusBoxWindow(1, 0, 0, 80, 60, 0, 0, nullptr, nullptr);
  yv::statusBoxRequests() = {};
  for (int index : {box_, status}) {
    pl::Window w{gxWindowHandle(index)};
    // An answer of 0 shows that the window dealt with the command itself.
    EXPECT_EQ(pl::sendMessage(w, pl::msg::sysCommand, 1001, 0), 0);
    EXPECT_EQ(pl::sendMessage(w, pl::msg::sysCommand, 1002, 0), 0);
  }
  // Four messages go out, two to each window, and exactly two of them count as dock requests.
  EXPECT_EQ(yv::statusBoxRequests().docks, 2);
}

TEST_F(Toolboxes, TheStatusBoxPaintsAndFloatsOnlyItself) {
  int status = gxCreateStatusBoxWindow(1, 0, 0, 80, 60, 0, 0, nullptr, nullptr);
  int other = gxCreateStatusBoxWindow(1, 0, 0, 80, 60, 0, 0, nullptr, nullptr);
  yv::statusBoxRequests() = {};
  // The layout is shared, so its status box entry is saved here and put back after the loop.
  const Gui_Bar savedBox = Main_Layout.statusBox;
  Main_Layout.statusBox.created = 1;
  // Only the window named in the layout counts as the status box. The other one is of the same
  // kind and gets the same messages, yet adds nothing, so both counters end at 1 and not 2.
  Main_Layout.statusBox.index = status;
  for (int index : {status, other}) {
    pl::Window w{gxWindowHandle(index)};
    gxShowWindow(index);
    pl::invalidateRect(w, nullptr, true);
    pl::updateWindow(w);
    pl::sendMessage(w, pl::msg::leftDouble, 0, pl::makeLParam(3, 3));
  }
  EXPECT_EQ(yv::statusBoxRequests().paints, 1);
  EXPECT_EQ(yv::statusBoxRequests().floats, 1);
  Main_Layout.statusBox = savedBox;

  // Its labels are drawn transparent over the grey brush.
  pl::CreateParams p;
  p.className = "StaticClass";
  p.style = pl::ws::child | pl::ws::visible;
  p.parent = pl::Window{gxWindowHandle(status)};
  p.x = p.y = 0;
  p.width = 30;
  p.height = 10;
  pl::Window label = pl::createWindow(p);
  pl::Hdc dc = pl::getDC(label);
  // Asks the status box for the label's colours as is done before a label is painted. The brush
  // comes back as the result, while the transparent mode is set on the device context passed in.
  pl::LResult brush = pl::sendMessage(pl::Window{gxWindowHandle(status)}, pl::msg::controlColour,
                                      static_cast<pl::WParam>(dc),
                                      static_cast<pl::LParam>(static_cast<std::uint32_t>(label)));
  EXPECT_EQ(brush, static_cast<pl::LResult>(pl::getStockObject(pl::StockObject::LightGrayBrush)));
  EXPECT_EQ(pl::bkMode(dc), pl::BkMode::Transparent);
  pl::releaseDC(label, dc);
}

TEST_F(Toolboxes, AButtonShowsItsHintUntilThePointerLeavesTheButtons) {
  pl::CreateParams p;
  p.className = "ToolBoxButtonClass";
  p.style = pl::ws::child | pl::ws::visible;
  p.parent = box();
  p.x = 10;
  p.y = 20;
  p.width = p.height = 24;
  p.id = 4100;
  pl::Window button = pl::createWindow(p);
  ASSERT_NE(button, pl::kNoWindow);
  // Mode 2 is set first so that the change to 1 can be seen, and so that there is a pane to go
  // back to.
  guiSetStatusMode(2);
  pl::test::mouseMove(pl::clientToScreen(button, {5, 5}));
  drain();
  EXPECT_EQ(yv::statusMode(), 1);  // the prompt pane shows the hint
  // Time alone must not end the hint. The same 600 ms pass again below, but with the pointer moved
  // away.
  pl::test::advanceClock(600);
  drain();
  EXPECT_EQ(yv::statusMode(), 1);  // still over a button
  // (100, 70) is past the button, which covers 10 to 33 across and 20 to 43 down, but still inside
  // the toolbox. Leaving the button is therefore enough.
  pl::test::mouseMove(onScreen(100, 70));
  pl::test::advanceClock(600);
  drain();
  EXPECT_EQ(yv::statusMode(), 2);  // the information pane is back
}

TEST_F(Toolboxes, APaletteButtonIsDroppedWhereItsOutlineIsLetGo) {
  pl::CreateParams p;
  p.className = "BitmapClass";
  p.style = pl::ws::child | pl::ws::visible;
  p.parent = box();
  p.x = 30;
  p.y = 30;
  p.width = p.height = 20;
  p.id = 4101;
  pl::Window picture = pl::createWindow(p);
  // The place is taken before the drag, as the measure both for the drop and for the button
  // staying where it was.
  const pl::Rect start = pl::windowRect(picture);
  // The record of the last drop is shared and holds a count, so it is cleared to let this drop be
  // the first.
  yv::lastToolboxDrop() = {};
  pl::test::mouseMove(pl::clientToScreen(picture, {4, 4}));
  pl::test::mouseDown(1, pl::clientToScreen(picture, {4, 4}));
  pl::test::mouseMove(pl::clientToScreen(picture, {4 + 200, 4 + 90}));
  pl::test::mouseUp(1, pl::clientToScreen(picture, {4 + 200, 4 + 90}));
  drain();
  const yv::ToolboxDrop& d = yv::lastToolboxDrop();
  EXPECT_EQ(d.count, 1);
  EXPECT_EQ(d.picture, static_cast<unsigned>(picture));
  // The drop reports the outline's rectangle and not the pointer. Gripped at (4, 4) and let go at
  // (204, 94), the button's rectangle moves by 200 and 90.
  EXPECT_EQ((pl::Rect{d.left, d.top, d.right, d.bottom}), start.offset(200, 90));
  EXPECT_EQ(pl::windowRect(picture), start);  // the palette keeps its button
  EXPECT_TRUE(outlineEdges().empty());
}
