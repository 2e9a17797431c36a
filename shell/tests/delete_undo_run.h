#pragma once
// A delete command in the running program, headless: a drawing is built,
// the command is chosen from the menu, the given client points are clicked
// and the right button ends the command; then Edit > Undo is chosen twice.
// What the drawing holds after each stage is reported as "built",
// "deleted", "undoOnce" and "undoTwice" (the run ends the process, so it
// runs in a death test).
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "graphics/viewports.h"
#include "graphics/world_coordinates.h"
#include "gui/application_dialogs.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "shell/tests/program_run.h"

namespace frametest {

// The model point shown at client point (cx, cy) of the drawing window.
inline void modelAtClient(int cx, int cy, double& x, double& y) {
  int vx = 0, vy = 0, w = 0, h = 0;
  get_viewport_rect(1, vx, vy, w, h);
  Device_To_World(cx - vx, h - 1 - cy, x, y);
}

struct Delete_Undo_Run {
  int deleteCommand = 0;                   // the menu command of the delete item
  std::function<void()> build;             // makes the drawing
  std::function<std::string()> live;       // what the drawing holds now
  std::vector<std::pair<int, int>> picks;  // client points clicked
};

inline constexpr int kRunStep = 300, kEditUndo = 186, kExitCommand = 185, kRightButton = 2;

// The run being played (the steps are plain functions).
inline Delete_Undo_Run& deleteUndoRun() {
  static Delete_Undo_Run r;
  return r;
}

inline void runDeleteThenUndoTwice(const Delete_Undo_Run& run) {
  deleteUndoRun() = run;
  yv::test::runLater(kRunStep, [] {
    const Delete_Undo_Run& r = deleteUndoRun();
    r.build();
    report("built", r.live());
    yv::test::postMenuCommand(r.deleteCommand);
    yv::test::runLater(kRunStep, [] {
      for (const auto& [cx, cy] : deleteUndoRun().picks) yv::test::clickInDrawingWindow(cx, cy);
      yv::test::clickInDrawingWindow(150, 150, kRightButton);
      yv::test::runLater(kRunStep, [] {
        report("deleted", deleteUndoRun().live());
        yv::test::postMenuCommand(kEditUndo);
        yv::test::runLater(kRunStep, [] {
          report("undoOnce", deleteUndoRun().live());
          yv::test::postMenuCommand(kEditUndo);
          yv::test::runLater(kRunStep, [] {
            report("undoTwice", deleteUndoRun().live());
            yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
            yv::test::postMenuCommand(kExitCommand);
          });
        });
      });
    });
  });
}

}  // namespace frametest
