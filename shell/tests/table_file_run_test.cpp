// Options > Table in the running program, headless: a BOMTABLE.TXT in the
// work folder, the offered file taken, a row height of 20 typed into the
// table's dialog and the table's top left corner clicked in the drawing
// area: the store holds the six texts in their columns and the seven grid
// lines, and the drawn table is compared with a reference picture. The run
// ends the process, so it runs in a death test; what it saw goes to a
// report file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "database/entities.h"
#include "database/entity_class.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/symbol_text.h"
#include "graphics/input_state.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/live_lines.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::hundredths;
using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kTable = 570, kExitCommand = 185;
constexpr int kRowHeightItem = 6;
constexpr int kCorner[2] = {80, 90};  // client point of the table's top left corner

constexpr char kTableFile[] =
    "3 10 5 5\n"
    "-1 0 1\n"
    "ITEM      QTY  NO\n"
    "BOLT      4    12\n";

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

int liveTexts() {
  int live = 0;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kSymbolClass); ++n) {
    Load_Symbol(n);
    if (Current.symbol.rec.w[yv::symbol::kCode] != 0) ++live;
  }
  return live;
}

bool always() { return true; }
bool pointWanted() {
  return Input_State.waitingForLocator != 0 && yv::test::dialogStepsLeft() == 0;
}
bool drawnAndIdle() { return liveTexts() == 6 && Input_State.waitingForLocator == 0; }

void choose() {
  yv::test::pressKeyInDialog(yv::test::DialogKey::Enter);  // BOMTABLE.TXT, as offered
  yv::test::typeInDialog(kRowHeightItem, "20");
  yv::test::clickInDialog(kDlgOkId);
  yv::test::postMenuCommand(kTable);
}

// The texts as "text@x,y;" and the lines' fixed coordinates, from the
// table's top left corner, in hundredths.
void reportTable() {
  double left = 1e300, top = -1e300;
  std::vector<long> across, along;
  frametest::liveLinesText([&](int p1, int p2) {
    double x1, y1, z1, x2, y2, z2;
    Get_Point_Xyz(std::abs(p1), x1, y1, z1);
    Get_Point_Xyz(p2, x2, y2, z2);
    left = std::min({left, x1, x2});
    top = std::max({top, y1, y2});
  });
  frametest::liveLinesText([&](int p1, int p2) {
    double x1, y1, z1, x2, y2, z2;
    Get_Point_Xyz(std::abs(p1), x1, y1, z1);
    Get_Point_Xyz(p2, x2, y2, z2);
    if (x1 == x2) across.push_back(std::lround((x1 - left) * 100));
    if (y1 == y2) along.push_back(std::lround((top - y1) * 100));
  });
  std::sort(across.begin(), across.end());
  std::sort(along.begin(), along.end());
  std::string lines;
  for (long v : across) lines += "x" + std::to_string(v) + ";";
  for (long v : along) lines += "y" + std::to_string(v) + ";";
  report("lines", lines);
  std::string texts;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kSymbolClass); ++n) {
    Load_Symbol(n);
    if (Current.symbol.rec.w[yv::symbol::kCode] == 0) continue;
    double x = 0, y = 0, z = 0;
    Get_Symbol_Position(n, x, y, z);
    texts += yv::symbolText(n) + "@" + hundredths(x - left) + "," + hundredths(top - y) + ";";
  }
  report("texts", texts);
  double cx = 0, cy = 0;
  frametest::clientToModel(kCorner[0], kCorner[1], cx, cy);
  report("cornerAtClick", std::abs(cx - left) < 1.0 && std::abs(cy - top) < 1.0 ? "yes" : "no");
}

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void finish() {
  report("answersLeft", yv::test::dialogStepsLeft());
  reportTable();
  report("picture", yv::test::drawingWindowDifference(reference("table_file.png")));
  leave();
}

void tableRun() {
  static constexpr frametest::Stage kStages[] = {
      {always, choose},
      {pointWanted, [] { yv::test::clickInDrawingWindow(kCorner[0], kCorner[1]); }},
      {drawnAndIdle, finish},
  };
  yv::test::runWhenIdle([] { frametest::runStages(kStages); });
}

class TableFileRun : public frametest::ProgramRunBase {};

TEST_F(TableFileRun, TheTableFileIsDrawnAsTextsInItsColumnsAndGridLines) {
  std::filesystem::create_directories(work());
  std::ofstream(work() + "/BOMTABLE.TXT", std::ios::binary) << kTableFile;
  EXPECT_EXIT(run({"yorvane"}, tableRun), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("texts")) << "the run did not reach the end of the command";
  EXPECT_EQ(r.at("answersLeft"), "0");
  // Rows of 20, texts of 12 and a unit of 12: columns of 120, 60 and 60.
  EXPECT_EQ(r.at("lines"), "x0;x12000;x18000;x24000;y0;y2000;y4000;");
  EXPECT_EQ(r.at("texts"),
            "ITEM@600,1600;QTY@15000,1600;NO@23400,1600;"
            "BOLT@600,3600;4@15000,3600;12@23400,3600;");
  EXPECT_EQ(r.at("cornerAtClick"), "yes");
  EXPECT_EQ(r.at("picture"), "");
}

}  // namespace
