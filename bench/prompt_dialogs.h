// The dialog layer the commands' questions come up in, for the benchmarks
// that answer them as a user does (dialog steps queued before the command).
#pragma once

#include <cstdio>
#include <cstdlib>

#include "base/directories.h"
#include "console/messages.h"
#include "gui/dialog_script.h"

namespace benchdrawing {

// Brings the dialog layer up once for the run, on a headless window system,
// with the installed catalogue: the dialogs show their texts from it, and
// an option list its entries, which the user chooses among.
inline void startPromptDialogs() {
  static const bool up = yv::test::startDialogsWithoutLayout() &&
                         yv::setPromptFile(yv::installDir() + "INIFILES\\YVDATA.970");
  if (!up) {
    std::fprintf(stderr, "the dialogs or their catalogue could not be brought up\n");
    std::abort();
  }
}

// After a command: every answer queued for it was taken. One left means a
// question did not come, and the command was measured doing other work
// than the benchmark says: the run stops.
inline void expectAnswersTaken(const char* command) {
  if (yv::test::dialogStepsLeft() == 0) return;
  std::fprintf(stderr, "%s did not ask what its answers were for\n", command);
  std::abort();
}

}  // namespace benchdrawing
