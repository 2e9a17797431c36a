#pragma once
// Steps of the runs that print a drawing in the running program: the
// three-pen drawing built and shown, the dialogs of a print into the "PDF
// file" printer answered as a user answers them, and the program left.
#include <string>

#include "gui/application_dialogs.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/message_boxes.h"
#include "gui/typed_dialog_answer.h"
#include "printlib/print_options_lists.h"
#include "shell/tests/three_pen_lines.h"

namespace frametest {

inline constexpr int kExitMenuCommand = 185, kDrawAllMenuCommand = 663;
inline constexpr int kPrinterListEntry = 951, kFileNameEntry = 1005, kDialogOkButton = 1;

// File > Exit, with the question whether to leave answered Leave.
inline void leaveProgram() {
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitMenuCommand);
}

// Builds the three-pen drawing and draws it (Draw > All); the step runs
// once the screen shows it.
inline void onThreePenDrawing(void (*step)()) {
  static void (*s_step)() = nullptr;
  s_step = step;
  yv::test::runWhenIdle([] {
    buildThreePenLines();
    yv::test::postMenuCommand(kDrawAllMenuCommand);
    yv::test::runWhenIdle(s_step);
  });
}

// The next print's dialogs answered: "PDF file" typed into the print
// dialog's printer list, the options dialog's Print, the file's name typed
// into the file dialog.
inline void answerPrintIntoPdfFile(const std::string& pdf) {
  yv::test::answerNextDialogTyping(kPrinterListEntry, "PDF file", kDialogOkButton);
  yv::test::answerNextDialogClicking(yvdll::print_options::kPrintButton);
  yv::test::answerNextDialogTyping(kFileNameEntry, pdf, kDialogOkButton);
}

}  // namespace frametest
