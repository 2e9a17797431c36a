#pragma once
// Programs run on a fresh empty drawing, whose entities a test makes with
// the database makers before the run.
#include "database/tests/drawing_state_reset.h"
#include "database/tests/entity_makers.h"
#include "kirn/tests/kirn_run.h"

namespace yv::test {

class KirnDrawingRun : public KirnRun {
 protected:
  void SetUp() override {
    KirnRun::SetUp();
    clearDrawingState();
  }
};

}  // namespace yv::test
