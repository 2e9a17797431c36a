// On-screen panels on a headless drawing window: the grid and its
// numbering, the layout in a window too small for it, picks by button and
// key, the hover that a click on a border keeps, the background put back on
// close, text panels and their field, and the drag by the title bar.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "bridge/panel_drawing.h"
#include "bridge/panel_input.h"
#include "bridge/panel_records.h"
#include "bridge/panels.h"
#include "console/prompt_form.h"
#include "graphics/input_state.h"
#include "gui/dialog_script.h"
#include "gui/message_boxes.h"
#include "graphics/panel_display.h"
#include "graphics/tests/input_fixture.h"
#include "gui/command_path.h"
#include "platform/window/test.h"

namespace {

namespace D = yv::panel_display;

constexpr int kLeft = 1, kRight = 2, kMiddle = 3;  // window-system buttons

// The panels are shown to look at them and at what their waits do; a wait
// no test step answers ends with nothing chosen, as expected here.
class Panels : public ::testing::Test {
 protected:
  yv::test::Unanswered_Questions unanswered_;
  void SetUp() override {
    window = inputtest::openDrawingWindow();
    ASSERT_NE(window, pl::kNoWindow);
    yv::test::clearDialogScript();
  }
  void TearDown() override {
    yv::test::setPanelWaitHook(nullptr);
    yv::test::clearDialogScript();
    inputtest::closeDrawingWindow();
  }
  void click(int x, int y, int button = kLeft) const { pl::test::click(window, {x, y}, button); }
  void moveTo(int x, int y) const { pl::test::mouseMove(pl::clientToScreen(window, {x, y})); }
  std::vector<pl::Pixel> pixels() const { return pl::test::windowPixels(window).pixels(); }
  // A 2 x 3 panel of the cells "A" .. "F" at (10, 10), no title, its
  // background saved; the choice.
  int show(int& panel, int rowMajor = 0) const {
    int choice = -7;
    Show_Option_Panel(panel, 2, 3, "A  B  C  D  E  F  ", 3, 10, 10, choice, "", 0, rowMajor, 1, 0,
                      0, 0);
    return choice;
  }
  // The middle of a cell of an open panel, in window pixels.
  static void middleOf(const Screen_Panel& p, int cell, int& x, int& y) {
    int row = 0, column = 0;
    Cell_Position(p, cell, row, column);
    x = p.x + column * p.cellWidth + p.cellWidth / 2;
    y = p.y + p.titleHeight + row * p.cellHeight + p.cellHeight / 2;
  }
  pl::Window window = pl::kNoWindow;
};

TEST_F(Panels, CellsAreNumberedDownTheColumnsOrAlongTheRows) {
  Screen_Panel p;
  p.shownRows = 3;
  p.shownColumns = 2;
  const struct {
    int rowMajor, cell, row, column;
  } cases[] = {{0, 0, 0, 0}, {0, 1, 1, 0}, {0, 2, 2, 0}, {0, 3, 0, 1},
               {1, 1, 0, 1}, {1, 2, 1, 0}, {1, 5, 2, 1}, {0, -1, -1, -1}};
  for (const auto& c : cases) {
    p.rowMajor = c.rowMajor;
    int row = 9, column = 9;
    Cell_Position(p, c.cell, row, column);
    EXPECT_EQ(row, c.row) << c.rowMajor << " cell " << c.cell;
    EXPECT_EQ(column, c.column) << c.rowMajor << " cell " << c.cell;
  }
}

TEST_F(Panels, APanelWiderThanTheWindowIsCentredOrFoldedIntoMoreRows) {
  const D::Metrics m = D::metrics();
  const struct {
    const char* what;
    int columns, x;
    int shownColumns, shownRows;
    bool centred;
  } cases[] = {
      {"fits once moved", 1, 150, 1, 2, true},
      {"too wide: columns halved until it fits", 8, 0, 2, 8, false},
  };
  for (const auto& c : cases) {
    int panel = -1, choice = 0;
    const std::string cells(static_cast<std::size_t>(2 * c.columns * 8), 'W');
    Show_Option_Panel(panel, 2, c.columns, cells.c_str(), 8, c.x, 0, choice, "", 0, 0, 1, 0, 0, 0);
    const Screen_Panel* p = Find_Panel(panel);
    ASSERT_NE(p, nullptr) << c.what;
    EXPECT_EQ(p->shownColumns, c.shownColumns) << c.what;
    EXPECT_EQ(p->shownRows, c.shownRows) << c.what << ": every cell is shown";
    EXPECT_LE(p->x + p->width, m.width) << c.what;
    if (c.centred) { EXPECT_EQ(p->x, (m.width - p->width - 4) / 2) << c.what; }
    Close_Panel(panel);
  }
}

TEST_F(Panels, ButtonsAndKeysEndTheWait) {
  struct Case {
    const char* what;
    int cell;    // clicked, -1 none
    int button;  // 0 a key instead
    int key;
    int choice;
  } cases[] = {
      {"first button on the fifth cell", 4, kLeft, 0, 5},
      {"middle button: the negative marker", 1, kMiddle, 0, -2},
      {"right button: nothing", 2, kRight, 0, 0},
      {"a typed key is left for the caller", -1, 0, 'A', 999},
      {"Escape: nothing", -1, 0, pl::key::escape, 0},
  };
  pl::setFocus(window);
  for (const Case& c : cases) {
    int panel = -1;
    show(panel);  // nothing queued: nothing chosen, the panel stays
    const Screen_Panel* p = Find_Panel(panel);
    ASSERT_NE(p, nullptr);
    if (c.button != 0) {
      int x = 0, y = 0;
      middleOf(*p, c.cell, x, y);
      click(x, y, c.button);
    } else {
      pl::test::keyDown(c.key);
      pl::test::keyUp(c.key);
    }
    EXPECT_EQ(show(panel), c.choice) << c.what;
    EXPECT_EQ(Find_Panel(panel), p) << "shown again, the same panel";
    Close_Panel(panel);
    inputtest::drainMessages();
    Clear_Input_Rings();
  }
}

TEST_F(Panels, AClickOnABorderChoosesTheCellLastHovered) {
  int panel = -1;
  show(panel);
  const Screen_Panel* p = Find_Panel(panel);
  ASSERT_NE(p, nullptr);
  const int border = p->x + p->cellWidth;  // between the first and second column
  click(border, p->y + 3);
  EXPECT_EQ(show(panel), 0) << "before any cell was hovered the click is ignored";
  int x = 0, y = 0;
  middleOf(*p, 3, x, y);
  moveTo(x, y);
  click(border, y);
  EXPECT_EQ(show(panel), 4);
  Close_Panel(panel);
}

TEST_F(Panels, WithNoOneToAnswerAPanelEndsWithNothingChosenAndIsReported) {
  std::vector<std::string> heard;
  static std::vector<std::string>* s_heard = nullptr;
  s_heard = &heard;
  yv::test::setUnansweredDialogHandler([](const std::string& title) { s_heard->push_back(title); });
  int panel = -1;
  EXPECT_EQ(show(panel), 0) << "nobody clicked a cell";
  Close_Panel(panel);
  yv::test::setUnansweredDialogHandler(nullptr);
  EXPECT_EQ(heard.size(), 1u) << "the wait nobody could answer is reported";
}

TEST_F(Panels, ClosingPutsBackWhatWasUnderThePanel) {
  const std::vector<pl::Pixel> before = pixels();
  int panel = -1;
  show(panel);
  EXPECT_NE(pixels(), before) << "the panel is drawn";
  Close_Panel(panel);
  EXPECT_EQ(panel, -1);
  EXPECT_EQ(pixels(), before);
  Close_Panel(panel);  // already closed: nothing
  int none = 17;
  Close_Panel(none);  // names no panel
  EXPECT_EQ(none, -1);
}

TEST_F(Panels, AClosedPanelsRecordIsTakenByTheNextOne) {
  int first = -1, second = -1;
  show(first);
  show(second);
  EXPECT_EQ(second, first + 1);
  Close_Panel(first);
  int third = -1;
  show(third);
  EXPECT_EQ(third, 0) << "the free record at the head";
  Close_Panel(third);
  Close_Panel(second);
}

TEST_F(Panels, GridsNoPanelCanHoldGiveNoPanel) {
  const struct {
    int rows, columns, chars;
  } cases[] = {{0, 3, 8}, {3, -1, 8}, {2, 2, 0}, {100000, 100000, 8}, {1, 1, 1 << 30}};
  for (const auto& c : cases) {
    int panel = -1, choice = 5;
    Show_Option_Panel(panel, c.rows, c.columns, "", c.chars, 0, 0, choice, "", 0, 0, 1, 0, 0, 0);
    EXPECT_EQ(panel, -1);
    EXPECT_EQ(choice, 0);
  }
}

TEST_F(Panels, TheTitleBarDragsThePanelOverTheDrawing) {
  const std::vector<pl::Pixel> before = pixels();
  int panel = -1, choice = 0;
  Show_Option_Panel(panel, 1, 2, "A  B  ", 3, 10, 10, choice, "Drag", 0, 0, 1, 0, 0, 0);
  Screen_Panel* p = Find_Panel(panel);
  ASSERT_NE(p, nullptr);
  ASSERT_GT(p->titleHeight, 0);
  const int grabX = p->x + 5, grabY = p->y + p->titleHeight / 2;
  pl::test::mouseDown(kLeft, pl::clientToScreen(window, {grabX, grabY}));
  pl::test::mouseMove(pl::clientToScreen(window, {grabX + 20, grabY + 7}));
  pl::test::mouseUp(kLeft, pl::clientToScreen(window, {grabX + 20, grabY + 7}));
  Show_Option_Panel(panel, 1, 2, "A  B  ", 3, 10, 10, choice, "Drag", 0, 0, 1, 0, 0, 0);
  EXPECT_EQ(p->x, 30);
  EXPECT_EQ(p->y, 17);
  EXPECT_EQ(choice, 0) << "the release after a drag picks nothing";
  Close_Panel(panel);
  EXPECT_EQ(pixels(), before) << "what was under both places is back";
}

TEST_F(Panels, TextPanelLinesCountUpFromTheBottom) {
  int panel = -1;
  Open_Text_Panel(panel, 20, 3, 10, 10, 1, "Lines");
  const Screen_Panel* p = Find_Panel(panel);
  ASSERT_NE(p, nullptr);
  const std::vector<pl::Pixel> empty = pixels();
  // The rows a line's text changes.
  auto rowsOf = [&](int line) {
    Put_Panel_Line(panel, "XXXX", 0, line, 4);
    const std::vector<pl::Pixel> after = pixels();
    const int width = pl::test::windowPixels(window).width();
    int top = -1, bottom = -1;
    for (std::size_t i = 0; i < after.size(); ++i)
      if (after[i] != empty[i]) {
        const int row = static_cast<int>(i) / width;
        if (top < 0) top = row;
        bottom = row;
      }
    Put_Panel_Line(panel, "    ", 0, line, 4);
    return std::pair{top, bottom};
  };
  const auto bottomLine = rowsOf(0), topLine = rowsOf(2);
  ASSERT_GE(bottomLine.first, 0);
  EXPECT_GT(bottomLine.first, topLine.second) << "line 0 is the bottom line";
  Close_Panel(panel);
}

TEST_F(Panels, TheFieldTakesTypedCharactersAndHidesThemWhenAsked) {
  const struct {
    int mode;
    char shownFirst;
  } cases[] = {{0, 's'}, {-99, '#'}};
  pl::setFocus(window);
  for (const auto& c : cases) {
    int panel = -1;
    Open_Text_Panel(panel, 20, 2, 10, 10, 1, "");
    pl::test::typeText("secrex");
    pl::test::keyDown(pl::key::backspace);
    pl::test::keyUp(pl::key::backspace);
    pl::test::typeText("t\r");
    char text[32] = "";
    int length = 0, mode = c.mode;
    Edit_Panel_Field(panel, 2, 1, text, length, mode, 30);
    EXPECT_STREQ(text, "secret") << c.mode;
    EXPECT_EQ(length, 6);
    EXPECT_EQ(mode, 0) << "ended by Enter";
    const Screen_Panel* p = Find_Panel(panel);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->texts[static_cast<std::size_t>(20 + 2)], c.shownFirst) << "what the line shows";
    Close_Panel(panel);
  }
}

TEST_F(Panels, EscapeOrACommandChosenMeanwhileEndsEveryPanelAsCancelled) {
  enum class Kind { choices, field };
  enum class End { escape, command };
  const struct {
    const char* what;
    Kind kind;
    End end;
  } cases[] = {
      {"a choice panel, Escape", Kind::choices, End::escape},
      {"a choice panel, a menu command chosen", Kind::choices, End::command},
      {"a text panel's field, Escape", Kind::field, End::escape},
      {"a text panel's field, a menu command chosen", Kind::field, End::command},
  };
  // Waits with nothing left to take: the end did not reach the panel.
  static int idleWaits = 0;
  yv::test::setPanelWaitHook([](const Screen_Panel&) { ++idleWaits; });
  for (const auto& c : cases) {
    int panel = -1;
    if (c.kind == Kind::field) Open_Text_Panel(panel, 20, 2, 10, 10, 1, "");
    if (c.kind == Kind::choices) show(panel);  // shown, nothing chosen yet
    // The keyboard left nowhere, as by a window that went away.
    pl::setFocus(pl::kNoWindow);
    pl::test::mouseMove(pl::clientToScreen(window, {20, 20}));  // over a cell, if any
    if (c.end == End::escape) {
      if (c.kind == Kind::field) pl::test::typeText("ab");
      pl::test::keyDown(pl::key::escape);
      pl::test::keyUp(pl::key::escape);
    } else {
      tcSetQueued(1);
    }
    idleWaits = 0;
    if (c.kind == Kind::choices) {
      EXPECT_EQ(show(panel), 0) << c.what;
    } else {
      char text[32] = "";
      int length = 0, mode = 0;
      Edit_Panel_Field(panel, 2, 1, text, length, mode, 30);
      EXPECT_EQ(mode, 4) << c.what << ": the right button's code";
      EXPECT_STREQ(text, c.end == End::escape ? "ab" : "") << c.what << ": what was typed";
    }
    EXPECT_EQ(idleWaits, 0) << c.what;
    EXPECT_EQ(peek_locator_event(), yv::kRingEmpty) << c.what << ": the locator ring emptied";
    tcSetQueued(0);
    Close_Panel(panel);
    inputtest::drainMessages();
    Clear_Input_Rings();
  }
}

TEST_F(Panels, AFieldOutsideThePanelCannotBeEdited) {
  int panel = -1;
  Open_Text_Panel(panel, 10, 2, 10, 10, 1, "");
  char text[8] = "abc";
  int length = 0, mode = 0;
  Edit_Panel_Field(panel, 2, 5, text, length, mode, 7);
  EXPECT_EQ(mode, 999);
  EXPECT_STREQ(text, "abc");
  EXPECT_EQ(length, 3);
  Close_Panel(panel);
}

TEST_F(Panels, AHookActingAsTheUserAnswersAWaitingPanel) {
  static pl::Window shownOn = pl::kNoWindow;
  shownOn = window;
  yv::test::setPanelWaitHook([](const Screen_Panel& p) {
    int x = 0, y = 0;
    middleOf(p, 2, x, y);
    pl::test::click(shownOn, {x, y});
  });
  int panel = -1;
  EXPECT_EQ(show(panel), 3);
  Close_Panel(panel);
}

// A panel left for a menu command chosen meanwhile drops the clicks it did
// not take; that ends though the waiting command makes every read of the
// ring answer with a cancel. (It spun for ever, the program frozen.)
TEST_F(Panels, ClicksAreDroppedWhileAMenuCommandWaits) {
  queue_locator_event(kLeft, 10, 10);
  queue_locator_event(kRight, 20, 20);
  tcSetQueued(1);
  EXPECT_EXIT(
      {
        ::alarm(10);
        yv::panels::dropLocatorEvents();
        std::_Exit(peek_locator_event() == yv::kRingEmpty ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  tcSetQueued(0);
}

}  // namespace
