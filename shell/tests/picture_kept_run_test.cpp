// What the drawing area keeps while commands run, in the running program,
// headless, with the shipped floating toolboxes ("Draw" and "View") over
// the drawing area as a user has them: a grid of lines is drawn, a command
// runs, and every pixel a full redraw draws is on the screen already. The
// commands: Circle > Add Arc > 3 Points, Space at the point prompt of
// Line > Add, Edit > Delete Entity on a line that crosses others, File >
// New with its question answered No, Symbol > Add > Keyboard Add with its
// text cancelled, Dimension > Add > Radius or Diameter and Symbol > Set
// Defaults..., whose dialogs lay over the lines. Each run ends the process,
// so it runs in a death test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "console/prompt_form.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "display/entity_drawing.h"
#include "graphics/input_state.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/main_layout.h"
#include "gui/toolbox_button_windows.h"
#include "gui/window_table.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/program_run.h"
#include "shell/tests/redraw_check.h"
#include "shell/tests/run_when.h"
#include "shell/toolbox_model.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kNew = 100, kDeleteEntity = 190, kLineAdd = 283, kArcThreePoints = 372,
              kKeyboardAdd = 441, kTextDefaults = 476, kRadius = 512, kExitCommand = 185;
constexpr int kRightButton = 2;
// The grid's lines, in client pixels: rows from 100 to 800, columns from 100
// to 1150, across the drawing area and under the dialogs centred on it.
constexpr int kRows[] = {100, 200, 300, 400, 500, 600, 700, 800};
constexpr int kColumns[] = {100, 250, 400, 550, 700, 850, 1000, 1150};
constexpr int kGridLines = 16;
// Clicks that give points lie off the lines, so their marks cover none.
constexpr int kOnArc[3][2] = {{480, 430}, {620, 350}, {760, 430}};
constexpr int kOnRowBetweenColumns[2] = {320, 300};
constexpr int kCircleCentre[2] = {625, 450}, kCircleRadius = 75;
constexpr int kDimensionAt[2] = {800, 350};
constexpr int kAway[2] = {1080, 540};

int pointAt(int cx, int cy) {
  double x = 0, y = 0;
  frametest::clientToModel(cx, cy, x, y);
  return yv::test::makePoint(x, y);
}

void drawGrid() {
  for (int y : kRows) yv::test::makeLine(pointAt(40, y), pointAt(1200, y));
  for (int x : kColumns) yv::test::makeLine(pointAt(x, 40), pointAt(x, 840));
  Redraw_Picture();
}

// How many floating toolboxes lie over the drawing window.
int toolboxesOverTheDrawing() {
  int l = 0, t = 0, r = 0, b = 0, over = 0;
  gxScreenRect(Main_Layout.drawingWindow, l, t, r, b);
  for (const Toolbox& box : Toolbox_Model.toolboxes)
    if (box.floating && box.window > 0 && gxRectsMeet(box.window, l, t, r, b)) ++over;
  return over;
}

bool waitingForPoint() { return Input_State.waitingForLocator != 0; }

// The last dialog's rectangle in the drawing window's client pixels.
struct Client_Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool holds(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};
Client_Rect& dialogRect() {
  static Client_Rect r;
  return r;
}
void noteDialogRect(int row) {
  int dl = 0, dt = 0, dr = 0, db = 0, cw = 0, ch = 0;
  gxScreenRect(Main_Layout.drawingWindow, dl, dt, dr, db);
  // The client area lies inside the drawing window's border.
  gxClientSize(Main_Layout.drawingWindow, cw, ch);
  dl += (dr - dl - cw) / 2;
  dt += (db - dt - ch) / 2;
  int l = 0, t = 0, r = 0, b = 0;
  gxScreenRect(dlgRowWindow(row), l, t, r, b);
  dialogRect() = {l - dl, t - dt, r - dl, b - dt};
}

std::string entityCounts() {
  return "lines " + std::to_string(Drawing_Counts.inUse(yv::kLineClass)) + ", circles " +
         std::to_string(Drawing_Counts.inUse(yv::kCircleClass)) + ", dimensions " +
         std::to_string(Drawing_Counts.inUse(yv::kDimensionClass));
}

// What the drawing area shows against a full redraw, then the program left.
void lookAndLeave() {
  report("entities", entityCounts());
  const Client_Rect& under = dialogRect();
  report("dialogShown", under.right > under.left && under.bottom > under.top ? 1 : 0);
  std::vector<std::pair<int, int>> missing;
  frametest::pixelsMissingFromARedraw(missing);
  int missingUnder = 0;
  for (const auto& [x, y] : missing) missingUnder += under.holds(x, y) ? 1 : 0;
  report("missing", static_cast<int>(missing.size()));
  report("missingUnderDialog", missingUnder);
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void endPointInputThen(void (*next)()) {
  static void (*s_next)() = nullptr;
  s_next = next;
  yv::test::clickInDrawingWindow(kAway[0], kAway[1], kRightButton);
  yv::test::runWhenIdle([] { s_next(); });
}

void arcThreePoints() {
  yv::test::postMenuCommand(kArcThreePoints);
  frametest::runWhen(waitingForPoint, [] {
    for (const auto& p : kOnArc) yv::test::clickInDrawingWindow(p[0], p[1]);
    yv::test::clickInDialog(yv::prompt_form::kOk);  // the short arc: yes
    yv::test::runWhenIdle([] { endPointInputThen(lookAndLeave); });
  });
}

// The first point clicked, then Space: the typed coordinates are asked
// and cancelled; the right button ends the chain and then the command.
void spaceAtThePointPrompt() {
  yv::test::postMenuCommand(kLineAdd);
  frametest::runWhen(waitingForPoint, [] {
    yv::test::clickInDrawingWindow(kOnArc[0][0], kOnArc[0][1]);
    yv::test::runWhenIdle([] {
      yv::test::pressKeyInDialog(yv::test::DialogKey::Escape);  // no coordinates typed
      yv::test::typeInDrawingWindow(" ");
      yv::test::runWhenIdle([] { endPointInputThen([] { endPointInputThen(lookAndLeave); }); });
    });
  });
}

void deleteEntity() {
  yv::test::postMenuCommand(kDeleteEntity);
  frametest::runWhen(waitingForPoint, [] {
    yv::test::clickInDrawingWindow(kOnRowBetweenColumns[0], kOnRowBetweenColumns[1]);
    yv::test::runWhenIdle([] { endPointInputThen(lookAndLeave); });
  });
}

// Asked whether the drawing may be cleared, the user says no: it stays.
void newDeclined() {
  yv::test::clickInDialog(yv::prompt_form::kNo);
  yv::test::postMenuCommand(kNew);
  yv::test::runWhenIdle(lookAndLeave);
}

// The text asked for is cancelled.
void keyboardAddCancelled() {
  yv::test::clickInDialog(yv::prompt_form::kCancel);
  yv::test::postMenuCommand(kKeyboardAdd);
  yv::test::runWhenIdle(lookAndLeave);
}

// The option dialog taken as it stands, the circle clicked on its top and
// the dimension's place clicked.
void radiusDimension() {
  yv::test::makeCircle(pointAt(kCircleCentre[0], kCircleCentre[1]),
                       pointAt(kCircleCentre[0] + kCircleRadius, kCircleCentre[1]));
  Redraw_Picture();
  yv::test::lookAtDialog(noteDialogRect);
  yv::test::clickInDialog(kDlgOkId);
  yv::test::postMenuCommand(kRadius);
  frametest::runWhen(waitingForPoint, [] {
    yv::test::clickInDrawingWindow(kCircleCentre[0], kCircleCentre[1] - kCircleRadius);
    frametest::runWhen(waitingForPoint, [] {
      yv::test::clickInDrawingWindow(kDimensionAt[0], kDimensionAt[1]);
      frametest::runWhen([] { return Drawing_Counts.inUse(yv::kDimensionClass) == 1; },
                         [] { endPointInputThen(lookAndLeave); });
    });
  });
}

void textDefaults() {
  yv::test::lookAtDialog(noteDialogRect);
  yv::test::clickInDialog(kDlgOkId);
  yv::test::postMenuCommand(kTextDefaults);
  yv::test::runWhenIdle(lookAndLeave);
}

struct Kept_Case {
  const char* name;
  void (*run)();
  const char* entities;  // what the drawing holds afterwards
  bool dialog;           // the command's dialog lay over the lines
};

constexpr Kept_Case kCases[] = {
    {"ArcByThreePoints", arcThreePoints, "lines 16, circles 1, dimensions 0", false},
    {"SpaceAtThePointPrompt", spaceAtThePointPrompt, "lines 16, circles 0, dimensions 0", false},
    {"DeleteEntityOnACrossedLine", deleteEntity, "lines 15, circles 0, dimensions 0", false},
    {"NewDeclined", newDeclined, "lines 16, circles 0, dimensions 0", false},
    {"KeyboardAddCancelled", keyboardAddCancelled, "lines 16, circles 0, dimensions 0", false},
    {"RadiusDimensionAfterItsDialog", radiusDimension, "lines 16, circles 1, dimensions 1", true},
    {"TextDefaultsDialog", textDefaults, "lines 16, circles 0, dimensions 0", true},
};

void (*g_run)() = nullptr;

class PictureKeptRun : public frametest::ProgramRunBase,
                       public ::testing::WithParamInterface<Kept_Case> {
 protected:
  void SetUp() override {
    frametest::ProgramRunBase::SetUp();
    // The shipped toolbox file: "Draw" and "View" float over the drawing.
    std::filesystem::copy_file(std::filesystem::path(YV_INSTALL_DIR) / "toolbox.620",
                               install() + "/toolbox.620");
  }
};

TEST_P(PictureKeptRun, EveryPixelARedrawDrawsIsShown) {
  g_run = GetParam().run;
  EXPECT_EXIT(run({"yorvane"},
                  [] {
                    yv::test::runWhenIdle([] {
                      drawGrid();
                      report("toolboxesOver", toolboxesOverTheDrawing());
                      report("gridLines", Drawing_Counts.inUse(yv::kLineClass));
                      g_run();
                    });
                  }),
              ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("missing")) << "the run did not reach its look";
  EXPECT_EQ(r.at("toolboxesOver"), "2");
  EXPECT_EQ(r.at("gridLines"), std::to_string(kGridLines));
  EXPECT_EQ(r.at("entities"), GetParam().entities);
  EXPECT_EQ(r.at("dialogShown"), GetParam().dialog ? "1" : "0");
  EXPECT_EQ(r.at("missingUnderDialog"), "0");
  EXPECT_EQ(r.at("missing"), "0");
}

INSTANTIATE_TEST_SUITE_P(Commands, PictureKeptRun, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
