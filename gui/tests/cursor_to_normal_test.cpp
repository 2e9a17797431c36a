// The drawing cursor back to normal between commands.
#include "graphics/rubber_band.h"
#include "gui/frame_services.h"
#include "gui/tests/toolkit_fixture.h"

namespace {

// Checks that gxCursorToNormal takes the global rubber band record from echo mode back to normal
// with no band, for a line and a box. The record outlives a test, so TearDown resets it as well.
class CursorToNormal : public guitest::Toolkit {
 protected:
  void TearDown() override {
    Rubber_Band_State = Rubber_Band_State_Record{};
    Toolkit::TearDown();
  }
};

TEST_F(CursorToNormal, TheEchoCursorAndTheRubberBandGoBackToNormal) {
  for (int kind : {yv::echo::kRubberLine, yv::echo::kRubberBox}) {
    Rubber_Band_State = Rubber_Band_State_Record{};
    Rubber_Band_State.cursorMode = yv::echo::kModeEcho;
    Rubber_Band_State.kind = kind;
    gxCursorToNormal();
    EXPECT_EQ(Rubber_Band_State.cursorMode, yv::echo::kModeNormal) << kind;
    EXPECT_EQ(Rubber_Band_State.kind, yv::echo::kNoBand) << kind;
  }
}

}  // namespace
