// The print preview entry point: its window is not built yet, so it says so
// on the standard error stream and ends as if the preview had been closed.
#include <cstdio>

#include "printlib/yvdll_exports.h"

#define YVDLL_EXPORT extern "C" __attribute__((visibility("default")))

namespace {
void notBuilt(const char* what) {
  std::fprintf(stderr, "YVDLL: %s is not built yet.\n", what);
  std::fflush(stderr);
}
}  // namespace

YVDLL_EXPORT int print_preview_win(void* /*printer*/, void* /*deviceMode*/,
                                   DrawPageCallback /*callback*/) {
  notBuilt("The print preview");
  return yvdll::kPreviewClosed;
}
