#pragma once
// File > Save As > Sub-Drawing and File > Open > Sub-Drawing through the
// file command group, each dialog answered as a user answers it.
#include <string>

#include "console/prompt_form.h"
#include "files/tests/file_group_call.h"
#include "gui/dialog_script.h"

namespace yv::test {
inline constexpr int kSubDrawingPreset = 2;

// Saves the drawing into a new entry of the store; the group's status.
inline int saveSubDrawingAs(const std::string& store, const std::string& name) {
  yv::test::answerInDialog(store);                // the store
  yv::test::clickInDialog(yv::prompt_form::kOk);  // write into it: yes
  yv::test::chooseInDialog(1);                    // the first free entry
  yv::test::answerInDialog(name);
  return callFileGroup(1, 2, 1, kSubDrawingPreset);
}

// Opens entry 1 of the store (item: the group's item, 1 Open); the
// group's status.
inline int openSubDrawing(const std::string& store, int item = 1) {
  yv::test::answerInDialog(store);
  yv::test::chooseInDialog(1);
  return callFileGroup(1, item, 1, kSubDrawingPreset);
}
}  // namespace yv::test
