// Opcodes 211-231: references tested by kind and entity numbers encoded as
// references, with the stack each leaves.
#include <string>

#include "kirn/tests/kirn_run.h"

namespace yv::test {
namespace {

constexpr int kEmpty = 9;

std::string withGlobals(const std::string& body) { return "reserve 10\n" + body + "end\n"; }

// 211-217 in order (point, line, circle, curve, symbol, plane, point): the
// flag replaces the reference. A dimension is none of them.
TEST_F(KirnRun, ReferenceTestsAnswerByBand) {
  const struct {
    int reference;
    int flags[7];
  } cases[] = {
      {5, {1, 0, 0, 0, 0, 0, 1}},         {39999999, {1, 0, 0, 0, 0, 0, 1}},
      {-5, {0, 1, 0, 0, 0, 0, 0}},        {-39999999, {0, 1, 0, 0, 0, 0, 0}},
      {-40000005, {0, 0, 0, 1, 0, 0, 0}}, {-50000005, {0, 0, 1, 0, 0, 0, 0}},
      {-60000005, {0, 0, 0, 0, 1, 0, 0}}, {-70000005, {0, 0, 0, 0, 0, 1, 0}},
      {-80000005, {0, 0, 0, 0, 0, 0, 0}}, {0, {0, 0, 0, 0, 0, 0, 0}},
  };
  int serial = 0;
  for (const auto& c : cases)
    for (int op = 211; op <= 217; ++op) {
      SCOPED_TRACE(std::to_string(c.reference) + " by " + std::to_string(op));
      ASSERT_EQ(run(withGlobals("push " + std::to_string(c.reference) + "\nop " +
                                std::to_string(op) + " 0\n"),
                    "TEST" + std::to_string(++serial)),
                1)
          << allShown();
      EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
      EXPECT_EQ(cellInt(Kirn_Machine.sp), c.flags[op - 211]);
    }
}

// 218-231 with n = 7: v := the reference; both arguments popped.
TEST_F(KirnRun, EncodingsGiveTheReferenceOfEachKind) {
  const struct {
    int op, reference;
  } cases[] = {{218, 7},         {219, -7},        {220, -7},        {221, -50000007},
               {222, -60000007}, {223, -70000007}, {224, -80000007}, {225, 7},
               {226, -7},        {227, -50000007}, {228, -40000007}, {229, -60000007},
               {230, -70000007}, {231, -80000007}};
  int serial = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.op);
    ASSERT_EQ(run(withGlobals("leag 0\npush 99\nsti\npush 7\nleag 0\nop " + std::to_string(c.op) +
                              " 0\n"),
                  "CODE" + std::to_string(++serial)),
              1)
        << allShown();
    EXPECT_EQ(cellInt(0), c.reference);
    EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  }
}

}  // namespace
}  // namespace yv::test
