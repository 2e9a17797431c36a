// Building a selection from an area on a drawing window, where the user
// picks the entities the area is to leave out.
#include <gtest/gtest.h>

#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "database/entities.h"
#include "database/selection.h"
#include "database/selection_state.h"
#include "database/tests/entity_makers.h"
#include "database/tests/pick_fixture.h"
#include "graphics/tests/pick_script.h"

namespace {

using namespace yv;
using namespace yv::test;

constexpr int kOwner = 100;

class SelectingWithPicks : public PickTest {
 protected:
  void SetUp() override {
    PickTest::SetUp();
    startDialogs();  // the selection's lists are dialogs beside the drawing
    resetSelectionState();
  }
  void TearDown() override {
    Pick_Script::stop();
    yv::test::clearDialogScript();
    resetSelectionState();
    PickTest::TearDown();
  }
};

TEST_F(SelectingWithPicks, PickedEntitiesAreLeftOutOfTheArea) {
  const int a = makePoint(10, 10), b = makePoint(40, 10), c = makePoint(70, 10);
  const int ab = makeLine(a, b), bc = makeLine(b, c);
  // The user draws the window from (0, 0) to (100, 100) and confirms it,
  // clicks bc, then ends the picking with the right button.
  Pick_Script::start(window, kHeight,
                     {clickStep(0, 0), clickStep(100, 100), clickStep(50, 50), clickStep(55, 10),
                      clickStep(0, 100, kRight)});
  yv::test::chooseInDialog(2);  // selection method: window
  yv::test::chooseInDialog(2);  // leave picked entities out
  int active = 0, status = 0;
  Begin_Selection(active, status, 0, 0, kOwner);
  ASSERT_EQ(status, 1);
  EXPECT_EQ(Pick_Script::stepsLeft(), 0);
  EXPECT_EQ(Entity_Passes_Filter(2, ab), 0);
  EXPECT_EQ(Entity_Passes_Filter(2, bc), 1);
  int p1 = 0, p2 = 0;
  Get_Line_Points(bc, p1, p2);
  EXPECT_GT(p1, 0) << "bc is not left marked";
  End_Highlight(active);
  EXPECT_EQ(active, 0);
}

}  // namespace
