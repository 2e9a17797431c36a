// Opcode 322 run in a program: its prompt on the message line, then the
// user's click in the drawing window, whose locator code goes into the
// variable; each button gives its own code.
#include "kirn/tests/kirn_input_fixture.h"

namespace yv::test {
namespace {

constexpr int kEmpty = 9;

class LocatorWaitOpcode : public KirnInputTest {};

TEST_F(LocatorWaitOpcode, PromptIsShownAndEachClickGivesItsCode) {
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

}  // namespace
}  // namespace yv::test
