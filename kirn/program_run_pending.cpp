#include "base/engine_reset.h"
#include "base/pending.h"
#include "kirn/program_run.h"

namespace yv {
KirnRunRequest& lastKirnRun() {
  static KirnRunRequest request;
  return request;
}
YV_ENGINE_RESET_HOOK([] { lastKirnRun() = KirnRunRequest{}; });
}  // namespace yv

// The interpreter does not run programs yet: the request is kept.
void Exe_Kirn(std::string_view program, std::string_view arguments, int, int) {
  YV_PENDING();
  auto& request = yv::lastKirnRun();
  request.program = program;
  request.arguments = arguments;
  ++request.calls;
}
