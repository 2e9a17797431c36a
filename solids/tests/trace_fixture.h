#pragma once
// A fresh drawing on the headless drawing window (one pixel per world unit,
// world (0, 0) at device (10, 10)) with its journal and the installed
// messages: the trace command is run with the user's clicks and answers,
// and the outline words of what it stored are read back.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "base/text_window.h"
#include "console/drawing_counts.h"
#include "console/messages.h"
#include "console/prompt_form.h"
#include "database/chains.h"
#include "database/entity_class.h"
#include "database/layers.h"
#include "database/tests/drawing_state_reset.h"
#include "database/tests/entity_makers.h"
#include "geometry/view_records.h"
#include "database/tests/journal_fixture.h"
#include "database/tests/pick_messages.h"
#include "graphics/tests/headless_drawing.h"
#include "gui/dialog_script.h"
#include "solids/trace_boundary.h"

namespace tracetest {

using yv::test::clickStep;
using yv::test::Pick_Step;

// The answers of the dialogs, in order.
inline void yes() { yv::test::clickInDialog(yv::prompt_form::kOk); }
inline void no() { yv::test::clickInDialog(yv::prompt_form::kNo); }
inline void cancel() { yv::test::clickInDialog(yv::prompt_form::kCancel); }

class TraceTest : public yv::test::FreshJournal {
 protected:
  static constexpr int kRight = yv::test::Headless_Drawing::kRight;
  void SetUp() override {
    FreshJournal::SetUp();
    yv::resetLayerTable();
    yv::test::usePromptFile();
    ASSERT_TRUE(drawing_.open());
    yv::clearTextWindowLines();
  }
  void TearDown() override {
    drawing_.close();
    yv::test::clearDialogScript();
    yv::resetMessageCatalogue();
    FreshJournal::TearDown();
  }
  // The command run with the clicks given (a wait beyond them ends it).
  void trace(std::deque<Pick_Step> clicks, int subItem = yv::trace_boundary::kTrace,
             int mode = yv::trace_boundary::kPlaneMode) {
    drawing_.clicks(std::move(clicks));
    Trace_Boundary_Command(subItem, mode);
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << "every answer was asked for";
  }
  // An empty 2D drawing again, for the next case of a table.
  static void fresh() {
    yv::test::clearDrawingState();
    View3D_State.drawing3D = 0;
  }
  static int planes() { return Drawing_Counts.highest(yv::kPlaneClass); }
  static int curves() { return Drawing_Counts.highest(yv::kCurveClass); }
  // The chain words of plane or curve n, without the closing zeros.
  static std::vector<int> planeWords(int n) { return wordsOf(Chains.planeOffset + n); }
  static std::vector<int> curveWords(int n) { return wordsOf(Chains.curveOffset + n); }
  static std::vector<int> wordsOf(int node) {
    std::vector<int> w = yv::chainWords(node);
    while (!w.empty() && w.back() == 0) w.pop_back();
    return w;
  }
  yv::test::Headless_Drawing drawing_;
};

}  // namespace tracetest
