#pragma once
// The entity reports' tests: a fresh drawing on the headless drawing window
// with the dialogs up, entities built as the commands build them, and the
// report's window answered as the user answers it. The lines the user was
// shown are what the tests read.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "console/prompt_line.h"
#include "database/entities.h"
#include "database/paged_store.h"
#include "database/tests/entity_makers.h"
#include "database/tests/scripted_picks.h"
#include "gui/dialog_script.h"

namespace yv::test {

class EntityReportTest : public ScriptedDialogPickTest {
 protected:
  // The lines shown by the report, its window closed without an action.
  static std::vector<std::string> reportLines(const std::function<void()>& report) {
    const std::size_t before = shownMessageLines().size();
    chooseInDialog(0);
    report();
    const std::vector<std::string>& all = shownMessageLines();
    return {all.begin() + static_cast<std::ptrdiff_t>(before), all.end()};
  }
  // A line from (x1, y1, z1) to (x2, y2, z2) with the attribute pair given.
  static int line(double x1, double y1, double z1, double x2, double y2, double z2, int style,
                  int layerWord) {
    const int n = makeLine(makePoint(x1, y1, z1), makePoint(x2, y2, z2));
    const std::int32_t pair[2] = {style, layerWord};
    Put_Store_Pair(Stores.lineAttrs, n, pair);
    return n;
  }
};

// Pen p with pen-width code w, as a style word holds them.
inline int styleWord(int pen, int widthCode) { return pen | (widthCode << 11); }

}  // namespace yv::test
