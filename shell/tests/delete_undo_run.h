#pragma once
// The script of a delete command run through the menus (shell/tests/
// program_run.h): the drawing is built, the command chosen, the user's picks
// given, then Edit > Undo twice and the program left without saving. What
// the drawing holds is reported after each stage: "built", "deleted",
// "undoOnce", "undoTwice".
#include <array>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "graphics/viewports.h"
#include "graphics/world_coordinates.h"
#include "gui/application_dialogs.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/message_boxes.h"

namespace frametest {

// The model position under a client point of the first viewport.
inline void clientToModel(int cx, int cy, double& x, double& y) {
  int vx = 0, vy = 0, w = 0, h = 0;
  get_viewport_rect(1, vx, vy, w, h);
  Device_To_World(cx - vx, h - 1 - cy, x, y);
}

// The client point of the first viewport where the world position is
// drawn through the current view: the inverse of clientToModel.
inline void modelToClient(double x, double y, int& cx, int& cy) {
  int vx = 0, vy = 0, w = 0, h = 0;
  get_viewport_rect(1, vx, vy, w, h);
  int dx = 0, dy = 0;
  World_To_Device(x, y, dx, dy);
  cx = dx + vx;
  cy = h - 1 - dy;
}

struct Delete_Run_Steps {
  int menuCommand;
  void (*build)();  // makes the drawing's entities
  void (*picks)();  // the clicks of the command, ending it
  void (*reportLive)(const std::string& when);
};

inline const Delete_Run_Steps*& deleteRunSteps() {
  static const Delete_Run_Steps* steps = nullptr;
  return steps;
}

// Schedules the run's stages, a step of the command loop's time apart.
inline void scriptDeleteThenUndoTwice(const Delete_Run_Steps& steps) {
  constexpr int kExitCommand = 185, kEditUndo = 186;
  deleteRunSteps() = &steps;
  yv::test::runWhenIdle([] {
    deleteRunSteps()->build();
    deleteRunSteps()->reportLive("built");
    yv::test::postMenuCommand(deleteRunSteps()->menuCommand);
    yv::test::runWhenIdle([] {
      deleteRunSteps()->picks();
      yv::test::runWhenIdle([] {
        deleteRunSteps()->reportLive("deleted");
        yv::test::postMenuCommand(kEditUndo);
        yv::test::runWhenIdle([] {
          deleteRunSteps()->reportLive("undoOnce");
          yv::test::postMenuCommand(kEditUndo);
          yv::test::runWhenIdle([] {
            deleteRunSteps()->reportLive("undoTwice");
            yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
            yv::test::postMenuCommand(kExitCommand);
          });
        });
      });
    });
  });
}

// What the drawing held at each stage, in the order built, deleted,
// undoOnce, undoTwice.
inline void expectStages(const std::map<std::string, std::string>& reported,
                         const std::array<std::string, 4>& held) {
  static const char* const kStages[4] = {"built", "deleted", "undoOnce", "undoTwice"};
  ASSERT_TRUE(reported.count("undoTwice")) << "the run did not reach the second undo";
  for (int i = 0; i < 4; ++i) EXPECT_EQ(reported.at(kStages[i]), held[i]) << kStages[i];
}

}  // namespace frametest
