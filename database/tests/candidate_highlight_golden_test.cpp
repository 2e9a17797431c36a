// The highlight of a flashed candidate as the drawing window shows it on a
// high-colour display: drawn into the off-screen area and laid over the
// picture in the first phase of a blink, taken off in the second, the
// picture as it was once the user has answered. Compared with reference
// pictures (YV_UPDATE_REFERENCES=1 writes them anew).
#include <gtest/gtest.h>

#include <string>

#include "console/output_areas.h"
#include "database/candidate_flash.h"
#include "database/candidate_highlight.h"
#include "database/entity_class.h"
#include "database/pens.h"
#include "database/tests/entity_makers.h"
#include "database/tests/flash_clock.h"
#include "database/tests/pick_fixture.h"
#include "display/entity_drawing.h"
#include "graphics/device_records.h"
#include "graphics/colour_list.h"
#include "graphics/device_primitives.h"
#include "graphics/tests/kernel_view.h"

namespace {

using namespace yv;
using namespace yv::test;

// Readings of the flash clock (10 ms each) inside the first and the second
// phase of the first blink, and the click that answers after both.
constexpr int kInFirstPhase = 5, kInSecondPhase = 45, kAnswerAt = 50;

class HighlightGolden : public PickTest {
 protected:
  void SetUp() override {
    PickTest::SetUp();
    Device_State.colourDepth = 24;
    useBuiltInLineTypes();
    onePixelPerUnitView(kWidth, kHeight);
    Draw_Switches.entityVisible = 1;
    plainPenState();
    resetPenTables();
    // The lines' pen in a colour of its own, apart from the highlight's.
    for (int n = 1; n <= 8; ++n) set_pen_rgb_bytes(n, 64, 160, 255);
    useFlashClock(true);
    candidate_ = makeLine(makePoint(10, 10), makePoint(150, 90));
    other_ = makeLine(makePoint(20, 80), makePoint(170, 20));
    Redraw_Line(candidate_);
    Redraw_Line(other_);
    flush_polyline();
  }
  void TearDown() override {
    useFlashClock(false);
    PickTest::TearDown();
  }
  pl::Surface shown() const { return pl::test::windowPixels(window); }
  static std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }
  int candidate_ = 0, other_ = 0;
};

TEST_F(HighlightGolden, TheCandidateBlinksOverThePictureAndThePictureComesBack) {
  const pl::Surface before = shown();
  pl::Surface firstPhase = before, secondPhase = before;
  int areaWhileWaiting = -1;
  int answer = -5;
  const int list[2] = {0, candidate_};
  // Both phases are captured, then the left button accepts.
  atFlashReading(0, [&] {
    if (flashClock().readings == kInFirstPhase) {
      firstPhase = shown();
      areaWhileWaiting = Get_Output_Area();
    } else if (flashClock().readings == kInSecondPhase) {
      secondPhase = shown();
    } else if (flashClock().readings == kAnswerAt) {
      pl::test::mouseDown(kLeft, screen(50, 60));
      pl::test::mouseUp(kLeft, screen(50, 60));
    }
  });
  Flash_Candidate_Entities(list, 1, 1, 1, pick::kChoosePrompt, answer);
  EXPECT_EQ(answer, pick::kAccept);
  EXPECT_EQ(areaWhileWaiting, area::kOffscreen) << "the highlight is drawn off screen";

  EXPECT_EQ(pl::test::differenceFromReference(before, reference("flash_picture.png")), "");
  EXPECT_EQ(pl::test::differenceFromReference(firstPhase, reference("flash_highlighted.png")), "");
  EXPECT_EQ(pl::test::differenceFromReference(secondPhase, reference("flash_dark.png")), "");
  EXPECT_GT(pl::test::differingPixels(before, firstPhase), 0) << "the highlight shows";
  flush_polyline();
  EXPECT_EQ(pl::test::differingPixels(before, shown()), 0) << "the picture comes back";
}

}  // namespace
