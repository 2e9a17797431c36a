#include <string>

#include "database/point_operations.h"
#include "kirn/tests/kirn_input_fixture.h"

namespace yv::test {
namespace {

class PointPrompt : public KirnInputTest {};

// Opcode 160 with a click on a free position: the point is stored there,
// the variable gets its number, and the OK flag stands in the prompt's cell.
TEST_F(PointPrompt, AClickOnAFreePositionStoresThePoint) {
  clicks({clickStep(40, 30)});
  ASSERT_EQ(run(".string P \"Where?\"\nreserve 10\npush P\nleag 0\nop 160 0\nend\n"), 1)
      << allShown();
  EXPECT_TRUE(inputUsedUp());
  const int n = cellInt(0);
  ASSERT_GT(n, 0);
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(n, x, y, z);
  EXPECT_NEAR(x, 40.0, 1.0);
  EXPECT_NEAR(y, 30.0, 1.0);
  EXPECT_EQ(Kirn_Machine.sp, 10);
  EXPECT_EQ(cellInt(10), 1);
}

}  // namespace
}  // namespace yv::test
