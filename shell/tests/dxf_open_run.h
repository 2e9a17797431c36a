#pragma once
// The steps of a run test that opens a DXF file through File > Open > DXF
// in the running program: the file written, its name typed into the file
// prompt, OK in the import options dialog; once its lines are in the
// drawing, what the test looks at, then the program is left.
#include <fstream>
#include <string>

#include "database/entity_class.h"
#include "database/records.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/dwg_option_dialogs.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/message_boxes.h"
#include "shell/tests/run_when.h"

namespace frametest::dxf_open {

inline constexpr int kOpenDxf = 103, kExitCommand = 185;

// Lines are in the drawing and every answer the test gave was taken.
inline bool linesImported() {
  return Drawing_Counts.inUse(yv::kLineClass) > 0 && yv::test::dialogStepsLeft() == 0;
}

// The imported drawing is left unsaved and the program ends.
inline void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

struct Open_Request {
  std::string path, text;
  void (*seen)() = nullptr;
};
inline Open_Request& request() {
  static Open_Request r;
  return r;
}

// Writes text into path and opens it; seen() runs once the drawing holds
// its lines, then the program is left.
inline void openThen(const std::string& path, const std::string& text, void (*seen)()) {
  request() = {path, text, seen};
  yv::test::runWhenIdle([] {
    std::ofstream(request().path, std::ios::binary) << request().text;
    yv::test::answerInDialog(request().path);
    yv::test::clickInDialog(yv::dwg_options::kOkId);
    yv::test::postMenuCommand(kOpenDxf);
    frametest::runWhen(linesImported, [] {
      yv::test::runWhenIdle([] {
        request().seen();
        leave();
      });
    });
  });
}

}  // namespace frametest::dxf_open
