#pragma once
// Shared set-up of the console tests: the installed prompt file and a new
// drawing's settings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text_window.h"
#include "console/drawing_settings.h"
#include "console/macro_state.h"
#include "console/messages.h"
#include "console/pen_settings.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "console/value_entry.h"
#include "gui/text_window_state.h"

namespace yv::test {

inline std::string installedPromptFile() {
  return std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970";
}

class ConsoleTest : public ::testing::Test {
 protected:
  // The engine starts each test clean (the test main's reset); the console
  // reads its messages from the installed prompt file, asks its questions in
  // the dialog windows (answered by the test's steps, as a user would) and
  // works on a new drawing's scale, grid and pen settings.
  void SetUp() override {
    ASSERT_TRUE(startDialogsWithoutLayout());
    ASSERT_TRUE(setPromptFile(installedPromptFile()));
    resetDrawingSettings();
    resetPenSettings();
  }

  void TearDown() override { stopDialogToolkit(); }

  // The lines collected by the message window so far.
  static std::vector<std::string> windowLines() {
    std::vector<std::string> lines;
    for (int i = 1; i <= Message_Window_State.count; ++i) lines.push_back(messageWindowLine(i));
    return lines;
  }
  static std::string lastTextWindowLine() {
    const auto& lines = textWindowLines();
    return lines.empty() ? std::string() : lines.back();
  }
  static bool textWindowHas(const std::string& text) {
    for (const auto& l : textWindowLines()) {
      if (l.find(text) != std::string::npos) return true;
    }
    return false;
  }
};

}  // namespace yv::test
