// Point > Extract Points From Symbol in the running program, headless: the
// text "Yorvane" in the shipped font is clicked, then a position a little
// off the fork of its "Y"; the stroke end there (where the arms of the "Y"
// meet) is taken, the first of the candidates offered nearest first, and
// stored as a point. Right clicks end the positions and the command.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "database/entities.h"
#include "database/entity_class.h"
#include "database/packed_pairs.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/tests/symbol_makers.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/program_run.h"
#include "shell/tests/text_picks.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kDrawAll = 663, kExtractPoints = 280, kExitCommand = 185;
constexpr int kLeftButton = 1, kRightButton = 2;

// The text is inserted at client (30, 60), model (20, 806), twenty pixels
// high; the arms of its "Y" meet at model (28.57, 816.475), which a click
// at client (39, 50) lies within the snap radius of.
constexpr int kInsertion[2] = {30, 60}, kNearFork[2] = {39, 50}, kOnText[2] = {60, 52};

std::string number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", v);
  return text;
}

void placeText() {
  double x = 0, y = 0, x1 = 0, y1 = 0;
  frametest::clientToModel(kInsertion[0], kInsertion[1], x, y);
  frametest::clientToModel(kInsertion[0] + 20, kInsertion[1], x1, y1);
  const int n = yv::test::symbolAt(x, y);
  yv::test::giveSymbolText(n, "Yorvane");
  Load_Symbol(n);
  Symbol_Record& r = Current.symbol.rec;
  r.w[yv::symbol::kCode] = (1 << 16) | 0;
  r.w[yv::symbol::kLayer] = 1;
  r.w[yv::symbol::kStyle] = 1;
  r.setDbl(yv::symbol::kHeight, std::abs(x1 - x));
  r.setDbl(yv::symbol::kWidthRatio, 1.0);
  Pack_Scale_Pair(r.w[yv::symbol::kDirection], 1.0, 0.0);
  r.w[yv::symbol::kSlantSpacing] = 0;
  r.resetExtents(yv::symbol::kExtents);
  Put_Symbol(n);
}

int liveHighestPoint(int& count) {
  int last = 0;
  count = 0;
  for (int p = 1; p <= Drawing_Counts.highest(yv::kPointClass); ++p)
    if (Point_Exists(p) == 0) {
      ++count;
      last = p;
    }
  return last;
}

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void extractTheFork() {
  yv::test::runWhenIdle([] {
    placeText();
    yv::test::postMenuCommand(kDrawAll);
    yv::test::runWhenIdle([] {
      int before = 0;
      liveHighestPoint(before);
      report("pointsBefore", before);
      // Of several candidates the first offered, the nearest, is taken.
      yv::test::chooseInDialog(1);
      yv::test::postMenuCommand(kExtractPoints);
      frametest::Text_Picks& p = frametest::textPicks();
      p.count = 0;
      p.clicks[p.count++] = {kOnText[0], kOnText[1], kLeftButton};
      p.clicks[p.count++] = {kNearFork[0], kNearFork[1], kLeftButton};
      p.clicks[p.count++] = {150, 300, kRightButton};
      p.clicks[p.count++] = {150, 300, kRightButton};
      p.next = 0;
      yv::test::runUntilDone(5, frametest::giveTextPickWhenWaiting);
      yv::test::runWhenIdle([] {
        int count = 0;
        const int last = liveHighestPoint(count);
        report("pointsAfter", count);
        double x = 0, y = 0, z = 0;
        if (last > 0) Get_Point_Xyz(last, x, y, z);
        report("x", number(x));
        report("y", number(y));
        leave();
      });
    });
  });
}

class SymbolStrokePointRun : public frametest::ProgramRunBase {};

TEST_F(SymbolStrokePointRun, TheStrokeEndNearTheClickIsStoredAsAPoint) {
  EXPECT_EXIT(run({"yorvane"}, extractTheFork), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("pointsAfter")) << "the run did not reach the end of the command";
  EXPECT_EQ(r.at("pointsBefore"), "0");
  EXPECT_EQ(r.at("pointsAfter"), "1");
  EXPECT_EQ(r.at("x"), "28.57");
  EXPECT_EQ(r.at("y"), "816.48");
}

}  // namespace
