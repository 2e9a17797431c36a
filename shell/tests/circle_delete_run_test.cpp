// Circle > Delete in the running program, headless: a drawing of lines and
// circles; two circles lie under the pointer, so they blink in turn; the
// middle button passes to the second, the left button deletes it and the
// right button ends the command. The run ends the process, so it runs in a
// death test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/text_window.h"
#include "console/drawing_counts.h"
#include "database/candidate_flash.h"
#include "database/candidate_highlight.h"
#include "database/entity_class.h"
#include "console/messages.h"
#include "database/circle_record.h"
#include "database/entities.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "geometry/drawing_scale.h"
#include "graphics/pen_state.h"
#include "graphics/viewports.h"
#include "graphics/world_coordinates.h"
#include "gui/application_dialogs.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/program_run.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kExitCommand = 185, kCircleDelete = 381;
constexpr int kPollMs = 20;
constexpr int kRightButton = 2, kMiddleButton = 3;
// The messages of the command: its prompt, the count of circles under the
// pointer and the prompt of the blinking choice.
constexpr int kDeletePrompt = 342, kCountMessage = 712, kChoosePrompt = 580;

// Client points: the circles' centre and the click between them; the ends
// of two lines.
constexpr int kCentre[2] = {150, 130}, kClick[2] = {190, 130};
constexpr int kLines[2][4] = {{40, 60, 250, 60}, {40, 220, 250, 220}};
int g_circles[2], g_lines[2];

// Two circles about the centre, a little inside and outside the click, so
// that both lie under it; two lines apart from them.
void buildDrawing() {
  using namespace yv::test;
  double cx = 0, cy = 0, px = 0, py = 0;
  frametest::clientToModel(kCentre[0], kCentre[1], cx, cy);
  frametest::clientToModel(kClick[0], kClick[1], px, py);
  const double d = std::hypot(px - cx, py - cy);
  const double s = Drawing_Scale_Common.displaySize;
  const int centre = makePoint(cx, cy);
  g_circles[0] = makeCircle(centre, makePoint(cx + d - 0.3 * s, cy));
  g_circles[1] = makeCircle(centre, makePoint(cx + d + 0.6 * s, cy));
  for (int i = 0; i < 2; ++i) {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    frametest::clientToModel(kLines[i][0], kLines[i][1], x1, y1);
    frametest::clientToModel(kLines[i][2], kLines[i][3], x2, y2);
    g_lines[i] = makeLine(makePoint(x1, y1), makePoint(x2, y2));
  }
}

void reportLive(const std::string& when) {
  std::string live;
  for (int n : g_circles) {
    Load_Circle(n);
    live += Current.circle.rec.w[yv::circle::kCentre] > 0 ? '1' : '0';
  }
  for (int n : g_lines) {
    int p1 = 0, p2 = 0;
    Get_Line_Points(n, p1, p2);
    live += p1 > 0 ? '1' : '0';
  }
  report(when, live);
}

int timesShown(int message) {
  const std::string text = yv::messageUsed(message);
  if (text.empty()) return -1;
  int shown = 0;
  for (const std::string& l : yv::textWindowLines()) shown += l.find(text) != std::string::npos;
  return shown;
}

void reportShown(int message) { report("shown" + std::to_string(message), timesShown(message)); }

// The step runs once the condition holds, polled from the message loop
// (the run's watchdog ends a wait that never ends): the answers must come
// while the candidates blink, not before.
bool (*g_ready)() = nullptr;
void (*g_then)() = nullptr;
void poll() {
  if (g_ready()) {
    g_then();
    return;
  }
  yv::test::runLater(kPollMs, poll);
}
void when(bool (*ready)(), void (*then)()) {
  g_ready = ready;
  g_then = then;
  yv::test::runLater(kPollMs, poll);
}

// Candidates blink, waiting for the answer.
bool blinking() {
  return Candidate_Flash_State.running != 0 && Get_Highlight_State() == yv::kHighlightColour;
}
bool notBlinking() { return Candidate_Flash_State.running == 0; }
// The second round of blinking: the first was passed over.
bool blinkingAgain() { return blinking() && Candidate_Flash_State.shown >= 2; }
bool oneDeleted() { return Drawing_Counts.inUse(yv::kCircleClass) == 1; }

// The circles in the order they are offered, as indices into g_circles.
void reportOffered() {
  std::string order;
  for (int i = 1; i <= 2; ++i)
    for (int k = 0; k < 2; ++k)
      if (Pick_Candidate_List.w[i] == yv::entityWord(yv::kCircleClass, g_circles[k]))
        order += static_cast<char>('0' + k);
  report("offered", order);
}

class CircleDeleteRun : public frametest::ProgramRunBase {};

TEST_F(CircleDeleteRun, OfTwoCirclesUnderThePointerTheMiddleButtonPassesToTheSecond) {
  EXPECT_EXIT(run({"yorvane"},
                  [] {
                    yv::test::runWhenIdle([] {
                      buildDrawing();
                      reportLive("built");
                      yv::clearTextWindowLines();
                      yv::test::postMenuCommand(kCircleDelete);
                      yv::test::runWhenIdle([] {
                        yv::test::clickInDrawingWindow(kClick[0], kClick[1]);
                        when(blinking, [] {
                          reportLive("blinking");
                          reportOffered();
                          yv::test::clickInDrawingWindow(10, 10, kMiddleButton);
                          // The second circle blinks in its turn.
                          when(blinkingAgain, [] {
                            yv::test::clickInDrawingWindow(10, 10);
                            when(notBlinking, [] {
                              reportLive("picked");
                              yv::test::clickInDrawingWindow(10, 10, kRightButton);
                              when(oneDeleted, [] {
                                reportLive("ended");
                                for (int m : {kDeletePrompt, kCountMessage, kChoosePrompt})
                                  reportShown(m);
                                yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
                                yv::test::postMenuCommand(kExitCommand);
                              });
                            });
                          });
                        });
                      });
                    });
                  }),
              ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("ended")) << "the run did not reach the end of the command";
  EXPECT_EQ(r.at("built"), "1111");
  EXPECT_EQ(r.at("blinking"), "1111") << "nothing is taken while the circles blink";
  const std::string offered = r.at("offered");
  ASSERT_TRUE(offered == "01" || offered == "10") << "both circles are offered: " << offered;
  // The first offered is passed over, the second deleted.
  const std::string left = offered == "01" ? "1011" : "0111";
  EXPECT_EQ(r.at("picked"), left) << "the second circle offered vanishes at once";
  EXPECT_EQ(r.at("ended"), left);
  EXPECT_EQ(r.at("shown342"), "1");
  EXPECT_EQ(r.at("shown712"), "1");
  EXPECT_GT(std::stoi(r.at("shown580")), 0);
}

// Two circles apart and a line: both circles are clicked and the right
// button ends the command; Edit > Undo twice gives them back one by one.
constexpr int kApart[2][3] = {{80, 100, 30}, {220, 100, 30}};  // client centre and radius

void buildCirclesApart() {
  using namespace yv::test;
  for (int i = 0; i < 2; ++i) {
    double cx = 0, cy = 0, sx = 0, sy = 0;
    frametest::clientToModel(kApart[i][0], kApart[i][1], cx, cy);
    frametest::clientToModel(kApart[i][0] + kApart[i][2], kApart[i][1], sx, sy);
    g_circles[i] = makeCircle(makePoint(cx, cy), makePoint(sx, sy));
  }
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  frametest::clientToModel(kLines[0][0], kLines[0][1], x1, y1);
  frametest::clientToModel(kLines[0][2], kLines[0][3], x2, y2);
  g_lines[0] = g_lines[1] = makeLine(makePoint(x1, y1), makePoint(x2, y2));
}

void pickBothAndEnd() {
  for (const auto& c : kApart) yv::test::clickInDrawingWindow(c[0] + c[2], c[1]);
  yv::test::clickInDrawingWindow(150, 200, kRightButton);
}

TEST_F(CircleDeleteRun, TwoClickedCirclesAreDeletedAndUndoGivesThemBack) {
  static constexpr frametest::Delete_Run_Steps kSteps{kCircleDelete, buildCirclesApart,
                                                      pickBothAndEnd, reportLive};
  EXPECT_EXIT(run({"yorvane"}, [] { frametest::scriptDeleteThenUndoTwice(kSteps); }),
              ExitedWithCode(0), "");
  // Both clicked circles are gone, the line stays; each undo gives one back.
  frametest::expectStages(reported(), {"1111", "0011", "0111", "1111"});
}

}  // namespace
