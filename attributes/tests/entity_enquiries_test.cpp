// Inquire > Entity and Inquire > Dimension as the user runs them: clicks on
// the drawing, each report's window closed, the right button to end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "attributes/entity_report_kinds.h"
#include "attributes/tests/entity_report_fixture.h"
#include "display/snap_menu.h"
#include "graphics/world_coordinates.h"

namespace {

using namespace yv::test;

constexpr const char* kLineHeader = " Line        1";
constexpr const char* kCircleHeader = " Number held by a text        1";
constexpr const char* kDimensionHeader = " First value of a symbol's scal        1";

// A line from (0, 20) to (60, 20), a circle of radius 20 about (150, 40)
// and a dimension whose extents span (90, 80) - (130, 100).
class EntityEnquiries : public EntityReportTest {
 protected:
  void SetUp() override {
    EntityReportTest::SetUp();
    line_ = line(0, 20, 0, 60, 20, 0, styleWord(1, 0), 1);
    circle_ = makeCircle(makePoint(150, 40), makePoint(170, 40));
    dimension_ = makeDimension(makePoint(90, 80), makePoint(130, 100));
    Load_Dimension(dimension_);
    Current.dimension.rec.setExtents(yv::dimension::kExtents,
                                     yv::Extents_Block{{130, 90, 100, 80, 0, 0}});
    Put_Dimension(dimension_);
  }
  // The headers of the reports shown, in order.
  static std::vector<std::string> headersShown(std::size_t from) {
    std::vector<std::string> headers;
    const auto& lines = yv::shownMessageLines();
    for (std::size_t i = from; i < lines.size(); ++i)
      for (const char* h : {kLineHeader, kCircleHeader, kDimensionHeader})
        if (lines[i] == h) headers.push_back(lines[i]);
    return headers;
  }
  int line_ = 0, circle_ = 0, dimension_ = 0;
};

TEST_F(EntityEnquiries, EntityReportsEachPickedEntityUntilTheRightButton) {
  const std::size_t before = yv::shownMessageLines().size();
  for (int i = 0; i < 3; ++i) chooseInDialog(0);
  script({clickStep(30, 20), clickStep(150, 60), clickStep(110, 90), clickStep(0, 0, kRight)});
  Info_Entity_Command();
  EXPECT_TRUE(scriptUsedUp());
  EXPECT_EQ(dialogStepsLeft(), 0) << "each report's window was shown";
  const std::vector<std::string> expected = {" Line        1", " Number held by a text        1",
                                             " First value of a symbol's scal        1"};
  EXPECT_EQ(headersShown(before), expected);
  // Where the dimension was picked is kept for a move or copy from its report.
  EXPECT_NEAR(Current.pickX, 110, 1.0);
  EXPECT_NEAR(Current.pickY, 90, 1.0);
}

TEST_F(EntityEnquiries, APickOnNothingReportsNothingAndTheRightButtonEnds) {
  const std::size_t before = yv::shownMessageLines().size();
  script({clickStep(180, 100), clickStep(0, 0, kRight)});
  Info_Entity_Command();
  EXPECT_TRUE(scriptUsedUp());
  EXPECT_TRUE(headersShown(before).empty());
}

TEST_F(EntityEnquiries, DimensionReportsOnlyDimensions) {
  const std::size_t before = yv::shownMessageLines().size();
  chooseInDialog(0);
  script({clickStep(110, 90), clickStep(0, 0, kRight)});
  Dimension_Enquiry();
  EXPECT_TRUE(scriptUsedUp());
  EXPECT_EQ(dialogStepsLeft(), 0);
  EXPECT_EQ(headersShown(before),
            std::vector<std::string>{" First value of a symbol's scal        1"});
}

// The drawing window's enquiry at the pointer reports what lies there and
// keeps the position for a move or copy from the report.
TEST_F(EntityEnquiries, TheEnquiryAtThePointerReportsTheEntityThere) {
  const std::size_t before = yv::shownMessageLines().size();
  chooseInDialog(0);
  int dx = 0, dy = 0;
  World_To_Device(30, 20, dx, dy);
  Enquire_At_Position(dx, dy);
  EXPECT_EQ(dialogStepsLeft(), 0);
  EXPECT_EQ(headersShown(before), std::vector<std::string>{kLineHeader});
  EXPECT_NEAR(Current.pickX, 30, 1.0);
  EXPECT_NEAR(Current.pickY, 20, 1.0);
}

}  // namespace
