// The plane of a placed symbol chosen from the list: each row gives its
// three angles, and leaving the list keeps the angles as they were.
#include <gtest/gtest.h>

#include <string>

#include "console/messages.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "symbols/plane_presets.h"

using namespace yv;

namespace {

// The list is a dialog window of the installed texts, answered as a user
// does.
class PlanePresets : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(yv::test::startDialogsWithoutLayout());
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
  }
  void TearDown() override {
    yv::resetMessageCatalogue();
    yv::test::stopDialogToolkit();
  }
};

TEST_F(PlanePresets, EachRowGivesItsAngles) {
  const struct {
    int row;
    double x, y, z;
  } cases[] = {{1, 0, 0, 0},   {2, 0, 180, 0},  {3, 90, 0, 90},       {4, 90, 180, 90},
               {5, 0, -90, 0}, {6, 180, 90, 0}, {7, 60, -35.2644, 45}};
  for (const auto& c : cases) {
    yv::test::clearDialogScript();
    yv::test::chooseInDialog(c.row);
    double angles[3] = {-1, -1, -1};
    int cancel = -1;
    Choose_Plane_Preset(angles, cancel);
    EXPECT_EQ(cancel, 0) << c.row;
    EXPECT_DOUBLE_EQ(angles[0], c.x) << c.row;
    EXPECT_DOUBLE_EQ(angles[1], c.y) << c.row;
    EXPECT_DOUBLE_EQ(angles[2], c.z) << c.row;
  }
}

TEST_F(PlanePresets, LeavingTheListKeepsTheAngles) {
  yv::test::clickInDialog(yv::prompt_form::kCancel);
  double angles[3] = {1, 2, 3};
  int cancel = 0;
  Choose_Plane_Preset(angles, cancel);
  EXPECT_EQ(cancel, 1);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_DOUBLE_EQ(angles[0], 1);
  EXPECT_DOUBLE_EQ(angles[1], 2);
  EXPECT_DOUBLE_EQ(angles[2], 3);
}

}  // namespace
