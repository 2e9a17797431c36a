// The library's entry points behind its print control and print preview
// windows. Their windows are not built
// yet: each says so on the standard error stream and ends as its Cancel does.
#include <cstdio>

#include "printlib/yvdll_exports.h"

#define YVDLL_EXPORT extern "C" __attribute__((visibility("default")))

namespace {
void notBuilt(const char* what) {
  std::fprintf(stderr, "YVDLL: %s is not built yet.\n", what);
  std::fflush(stderr);
}
}  // namespace

YVDLL_EXPORT int dlg_yv_print_control(void* /*owner*/, PrintControlCallback /*callback*/) {
  notBuilt("The printing control dialog");
  return yvdll::kPrintControlClosed;
}

YVDLL_EXPORT int print_preview_win(void* /*printer*/, void* /*deviceMode*/,
                                   DrawPageCallback /*callback*/) {
  notBuilt("The print preview");
  return yvdll::kPreviewClosed;
}
