// The event codes each message leaves in each class, read through
// gxReadEvent.
#include <string>

#include "gui/tests/toolkit_fixture.h"

using guitest::ToolkitUp;

namespace {

// Each row pairs one posted message with what gxReadEvent must give back for it. For character
// messages x holds the key's value instead of a position.
struct EventCase {
  const char* what;
  std::uint32_t message;
  pl::WParam wp;
  pl::LParam lp;
  int code;
  int x;  // -1: not checked
  int y;
};

// Posts the message to the window and reads the one event it gives.
void readPosted(pl::Window w, const EventCase& c, int& index, int& code, int& x, int& y) {
  // A fatal assertion leaves only this helper, so a failed post skips the read, and the caller
  // goes on to compare the values it started with.
  ASSERT_TRUE(pl::postMessage(w, c.message, c.wp, c.lp));
  gxReadEvent(index, code, x, y);
}

}  // namespace

TEST_F(ToolkitUp, MainWindowMessagesGiveTheirCodes) {
  // makeLParam packs two 16-bit words, so -1 comes back as 65535, and 40000 stays 40000 instead of
  // turning negative: positions are read unsigned.
  const EventCase cases[] = {
      {"pointer move", pl::msg::mouseMove, 0, pl::makeLParam(12, 34), G_MOTION, 12, 34},
      {"left press", pl::msg::leftDown, pl::mk::left, pl::makeLParam(5, 6), G_LEFT_DOWN, 5, 6},
      {"middle press", pl::msg::middleDown, 0, pl::makeLParam(7, 8), G_MIDDLE_DOWN, 7, 8},
      {"right press", pl::msg::rightDown, 0, pl::makeLParam(9, 10), G_RIGHT_DOWN, 9, 10},
      {"far position unsigned", pl::msg::mouseMove, 0, pl::makeLParam(-1, 40000), G_MOTION, 65535,
       40000},
      {"left release", pl::msg::leftUp, 0, pl::makeLParam(1, 1), G_NONE, -1, -1},
      {"middle release", pl::msg::middleUp, 0, pl::makeLParam(1, 1), G_NONE, -1, -1},
      {"right release", pl::msg::rightUp, 0, pl::makeLParam(1, 1), G_NONE, -1, -1},
      {"Enter", pl::msg::character, pl::key::enter, 1, G_CHAR, kEnterKeyValue, -1},
      {"a letter", pl::msg::character, 'q', 1, G_CHAR, 'q', -1},
      {"close", pl::msg::close, 0, 0, G_CLOSE, -1, -1},
  };
  for (const EventCase& c : cases) {
    int index = 0, code = 0, x = 0, y = 0;
    readPosted(mainWindow(), c, index, code, x, y);
    EXPECT_EQ(index, kMainWindowIndex) << c.what;
    EXPECT_EQ(code, c.code) << c.what;
    // Key rows compare only x, and rows that expect G_NONE or G_CLOSE compare neither coordinate.
    if (c.x >= 0) { EXPECT_EQ(x, c.x) << c.what; }
    if (c.y >= 0) { EXPECT_EQ(y, c.y) << c.what; }
  }
}

TEST_F(ToolkitUp, OtherClassesResetTheCodeAndReportTheirOwnEvents) {
  int dialog = gxCreateDialogWindow(1, 0, 0, 50, 50, 0, pl::ws::popup, 0, nullptr, nullptr);
  int toolbox = gxCreateToolbox(1, 0, 0, 50, 50, 0, 0, nullptr, nullptr);
  int status = gxCreateStatusBoxWindow(1, 0, 0, 50, 50, 0, 0, nullptr, nullptr);
  int area = gxCreateGraphicWindow(1, 0, 0, 50, 50, 0);
  // Creating windows can queue messages of its own. The loop below counts on its one posted
  // message being the next event read, so the queue is emptied first.
  drain();
  // The same message means different things by class: a left press is G_LEFT_DOWN in the toolbox
  // but G_NONE in the dialog, and the status box reports G_CLOSE for a destroy message.
  struct Case {
    const char* what;
    int index;
    std::uint32_t message;
    pl::LParam lp;
    int code;
  } cases[] = {
      {"dialog close", dialog, pl::msg::close, 0, G_CLOSE},
      {"dialog press", dialog, pl::msg::leftDown, pl::makeLParam(3, 3), G_NONE},
      {"toolbox press", toolbox, pl::msg::leftDown, pl::makeLParam(3, 4), G_LEFT_DOWN},
      {"toolbox close", toolbox, pl::msg::close, 0, G_CLOSE},
      {"status box destroy", status, pl::msg::destroy, 0, G_CLOSE},
      {"status box move", status, pl::msg::mouseMove, pl::makeLParam(3, 3), G_NONE},
      {"graphic area move", area, pl::msg::mouseMove, pl::makeLParam(3, 3), G_NONE},
  };
  for (const Case& c : cases) {
    gxEventState.code = 4321;  // a leftover the procedure must reset
    ASSERT_TRUE(pl::postMessage(pl::Window{gxWindowHandle(c.index)}, c.message, 0, c.lp));
    int index = 0, code = 0, x = 0, y = 0;
    gxReadEvent(index, code, x, y);
    EXPECT_EQ(index, c.index) << c.what;
    EXPECT_EQ(code, c.code) << c.what;
  }
}

TEST_F(ToolkitUp, AnEventWindowDestroyedMeanwhileGivesNoWindow) {
  int area = gxCreateGraphicWindow(1, 0, 0, 50, 50, 0);
  pl::Window w{gxWindowHandle(area)};
  drain();
  // Sent rather than posted, so the window procedure has finished when the call returns and the
  // event record names the area before it is destroyed.
  pl::sendMessage(w, pl::msg::mouseMove, 0, 0);  // the area is the event window now
  gxDestroyWindow(area);
  // A message for a window outside the toolkit leaves the record alone.
  pl::postThreadMessage(pl::msg::user + 7, 0, 0);
  // The record still names the destroyed area, and the read must answer with the no-window code
  // and index instead of the old index.
  int index = 0, code = 0, x = 0, y = 0;
  gxReadEvent(index, code, x, y);
  EXPECT_EQ(code, G_NO_WINDOW);
  EXPECT_EQ(index, kNoWindowIndex);
}

namespace {
// The expose callback gets only an index and no user data, so it reports through this global; -1
// means it has not run.
int g_exposed = -1;
void recordExpose(int index) { g_exposed = index; }
}  // namespace

TEST_F(ToolkitUp, ExposeRunsTheEntrysCallback) {
  int box = gxCreateToolbox(1, 0, 0, 50, 50, 0, 0, recordExpose, nullptr);
  drain();
  // Creating and draining may already have exposed the toolbox, so the mark is cleared only now,
  // and a later value can come only from the read below.
  g_exposed = -1;
  // A procedure that reports an expose for the toolbox.
  gxEventState.window = gxWindowHandle(box);
  // The lambda captures nothing, which lets it convert to a WindowProc. It ignores the message
  // number, so the plain user message posted below ends up as an expose.
  pl::WindowProc exposing = [](pl::Window w, std::uint32_t, pl::WParam, pl::LParam) -> pl::LResult {
    gxEventState.window = static_cast<GxHandle>(w);
    gxEventState.code = G_EXPOSE;
    return 0;
  };
  pl::WindowProc old = pl::setWindowProc(pl::Window{gxWindowHandle(box)}, exposing);
  pl::postMessage(pl::Window{gxWindowHandle(box)}, pl::msg::user, 0, 0);
  int index = 0, code = 0, x = 0, y = 0;
  gxReadEvent(index, code, x, y);
  // The toolbox gets its own procedure back before the checks, so the fixture's teardown runs with
  // the normal one.
  pl::setWindowProc(pl::Window{gxWindowHandle(box)}, old);
  EXPECT_EQ(code, G_EXPOSE);
  EXPECT_EQ(g_exposed, box);
}

TEST_F(ToolkitUp, AnAcceleratorKeyArrivesAsAMainWindowCommand) {
  int area = gxCreateGraphicWindow(1, 0, 0, 50, 50, 0);
  gxShowWindow(area);
  drain();
  // The focus is on the graphic area, yet the command must arrive under the main window's index.
  gxSetFocus(area);
  pl::test::keyDown(pl::key::control);
  pl::test::keyDown('O');
  int index = 0, code = G_NONE, x = 0, y = 0;
  // The key strokes can give other events before the command, so up to ten reads are allowed; code
  // starts as G_NONE so that the loop is entered.
  for (int i = 0; i < 10 && code != guitest::kAcceleratedCommand; ++i)
    gxReadEvent(index, code, x, y);
  EXPECT_EQ(code, guitest::kAcceleratedCommand);
  EXPECT_EQ(index, kMainWindowIndex);
}

TEST_F(ToolkitUp, TheQuitRequestEndsTheReader) {
  // The quit request has to show in two places: as the code of this read and in the program-wide
  // flag behind yv::quitRequested().
  pl::postQuitMessage(0);
  int index = 0, code = 0, x = 0, y = 0;
  gxReadEvent(index, code, x, y);
  EXPECT_EQ(code, G_QUIT);
  EXPECT_TRUE(yv::quitRequested());
}
