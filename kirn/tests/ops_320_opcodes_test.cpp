// Opcodes 319-325 run in programs: a key handed to the point input's snap
// and view keys, the view control, the whole drawing and the viewports in
// view, and 322's prompt followed by the user's click in the drawing
// window, whose locator code goes into the variable.
#include <string>

#include "console/output_areas.h"
#include "gui/message_boxes.h"
#include "kirn/tests/kirn_input_fixture.h"

namespace yv::test {
namespace {

constexpr int kEmpty = 9;

class ViewAndWaitOpcodes : public KirnInputTest {};

TEST_F(ViewAndWaitOpcodes, PromptIsShownAndEachClickGivesItsCode) {
  clicks({clickStep(40, 30, 1), clickStep(60, 20, 2)});
  ASSERT_EQ(run("reserve 10\n.string P \"Click anywhere\"\n.string E \"\"\n"
                "push P\nleag 0\nop 322 0\npush E\nleag 1\nop 322 0\nend\n"),
            1)
      << allShown();
  EXPECT_TRUE(inputUsedUp());
  EXPECT_TRUE(shownAnywhere("Click anywhere"));
  EXPECT_NE(cellInt(0), 0);
  EXPECT_NE(cellInt(1), 0);
  EXPECT_NE(cellInt(0), cellInt(1));
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
}

// The dialog each opcode shows (none for those that only change the view);
// the pick mode is 0 after 319.
TEST_F(ViewAndWaitOpcodes, ViewOpcodesShowTheirDialogs) {
  const struct {
    const char* body;
    const char* title;
    bool pickModeCleared;
  } cases[] = {
      {".string T \"zoom\"\npush T\nop 319 0\n", "Zoom", true},
      {".string T \"\"\npush T\nop 319 0\n", nullptr, false},
      {"op 324 0\n", "View control", false},
      {"op 320 0\n", nullptr, false},
      {"op 325 0\n", nullptr, false},
  };
  int serial = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    Output_Area_State.pickMode = 5;
    Unanswered_Questions asked;
    ASSERT_EQ(
        run(std::string("reserve 10\n") + c.body + "end\n", "VIEW" + std::to_string(++serial)), 1)
        << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty);
    ASSERT_EQ(asked.count(), c.title != nullptr ? 1 : 0);
    if (c.title != nullptr) { EXPECT_EQ(asked.titles().front(), c.title); }
    if (c.pickModeCleared) { EXPECT_EQ(Output_Area_State.pickMode, 0); }
  }
}

}  // namespace
}  // namespace yv::test
