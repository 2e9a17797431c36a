// A view stored by the stored views command is saved in the drawing's view
// record as the drawing files have always held it (no option words), and
// comes back whole when the drawing is read.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "database/pens.h"
#include "display/menu_view_commands.h"
#include "display/stored_views.h"
#include "display/view_history.h"
#include "files/drawing_chain.h"
#include "files/tests/drawing_fixture.h"
#include "geometry/view_records.h"

using namespace yv;
using namespace yv::test::drawing_fixture;

namespace {

// Store without the list and without asking: position 3 under the name
// offered for it.
constexpr int kStoreWithoutList = 1002;
// Name (2 words), origin, scale and angle (4 doubles), the masks (2 words),
// matrix, eye, target, up and eye distance (26 doubles), the mode word.
constexpr int kViewRecordWords = 2 + 2 * 4 + 2 + 2 * 26 + 1;

class StoredViewLayout : public DrawingChain {
 protected:
  void SetUp() override {
    DrawingChain::SetUp();
    clearStoredViews();
    clearStoredAxes();
  }
  void TearDown() override {
    clearStoredViews();
    DrawingChain::TearDown();
  }
};

TEST_F(StoredViewLayout, AStoredViewIsSavedAndReadInTheFilesLayout) {
  Set_2D_View(12.0, -3.0, 2.5, 45.0);
  Set_Pen_Off_Masks(5, 9);
  for (int i = 0; i < kViewHistoryWords; ++i) View3D_State.currentHistoryWords[i] = i + 1;
  int code = kStoreWithoutList;
  Stored_Views_Command(code);
  ASSERT_TRUE(storedViewNamed(Stored_View_Table.slots[1]));
  const Stored_View_Slot stored = Stored_View_Table.slots[1];
  EXPECT_EQ(stored.name.str(), fixedField("VIEW   3", 32));

  save("STORED", true);
  const std::vector<int> w = chainOf("STORED", 3000);
  const auto at = std::find(w.begin(), w.end(), drawing::kStoredViewsBase + 1);
  ASSERT_NE(at, w.end());
  const std::size_t i = static_cast<std::size_t>(at - w.begin());
  ASSERT_LT(i + kViewRecordWords + 1, w.size());
  EXPECT_EQ(w[i + kViewRecordWords], stored.viewMode) << "the mode word ends the record";
  EXPECT_EQ(w[i + kViewRecordWords + 1], -999) << "no option words follow";

  freshDrawing();
  clearStoredViews();
  ASSERT_EQ(readFull("STORED"), 0);
  const Stored_View_Slot& read = Stored_View_Table.slots[1];
  EXPECT_EQ(read.name.str(), stored.name.str());
  EXPECT_EQ(read.xOrigin, 12.0);
  EXPECT_EQ(read.yOrigin, -3.0);
  EXPECT_EQ(read.xScale, 2.5);
  EXPECT_EQ(read.angle, 45.0);
  EXPECT_EQ(read.penOffMasks[0], 5);
  EXPECT_EQ(read.penOffMasks[1], 9);
  EXPECT_TRUE(std::equal(stored.matrix, stored.matrix + kMatrixWords, read.matrix));
}

}  // namespace
