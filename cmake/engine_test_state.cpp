// Test programs that link the engine start every test from the engine's
// start-up state.
#include "base/engine_reset.h"

namespace yv::test {
void resetProgramState() { yv::resetEngineState(); }
}  // namespace yv::test
