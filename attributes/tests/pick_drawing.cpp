// The drawing part of the pick fixture (database/tests/pick_fixture.h), kept
// apart from the display headers it cannot be compiled with.
#include "database/tests/drawing_state_reset.h"

namespace yv::test {
void clearPickDrawing();
void clearPickDrawing() { clearDrawingState(); }
}  // namespace yv::test
