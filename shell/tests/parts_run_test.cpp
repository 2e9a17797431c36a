// Symbol > Manage Parts > Copy Part to DF3 in the running program,
// headless: a part taken into the working parts file (as a DXF import hands
// one over) is shown by a "??PLATE" symbol; the user picks the symbol and
// names the new part file, and the file written holds the part's records
// exactly, linked 2, 3, ... 0. A run ends the process, so it runs in a death
// test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "console/prompt_form.h"
#include "database/clear_drawing.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/parts_files.h"
#include "database/parts_records.h"
#include "graphics/input_state.h"
#include "graphics/tests/golden_images.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"
#include "symbols/symbol_record_store.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kCopyPartToDf3 = 484, kExitCommand = 185;
constexpr int kOpenSubDrawing = 101, kSaveAsSubDrawing = 107;
constexpr int kTextCode = 1 << 16;
constexpr int kPartRecords = 3;
constexpr int kSymbolX = 200, kSymbolY = 200;
constexpr double kTextHeight = 5.0;

std::string& folder() {
  static std::string f;
  return f;
}
std::string partFile() { return folder() + "/PLATE.DF3"; }
std::string written() { return folder() + "/COPY.DF3"; }
std::string store() { return folder() + "/PLANS.DTA"; }

std::vector<char> bytesOf(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A part file of three records, each word telling record and place apart.
void writePartFile() {
  std::ofstream out(partFile(), std::ios::binary);
  for (int k = 1; k <= kPartRecords; ++k) {
    yv::parts::Record r{};
    for (int i = 0; i < 127; ++i) r[static_cast<std::size_t>(i)] = k * 1000 + i;
    yv::parts::setChainLink(r, k < kPartRecords ? k + 1 : 0);
    out.write(reinterpret_cast<const char*>(r.data()), 512);
  }
}

bool programIdle() { return Input_State.waitingForLocator == 0; }
bool pointerWaits() {
  return Input_State.waitingForLocator != 0 && yv::test::dialogStepsLeft() == 0;
}
bool copyWritten() { return std::filesystem::exists(written()) && programIdle(); }

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void partsRun() {
  static constexpr frametest::Stage kStages[] = {
      {[] { return true; },
       [] {
         writePartFile();
         Add_Part_From_DF3("PLATE", partFile());
         double x = 0, y = 0;
         frametest::clientToModel(kSymbolX, kSymbolY, x, y);
         int n = 0;
         Store_Symbol_Record(n, "??PLATE", x, y, 0.0, 1.0, 5.0, 1.0, 0.0, 0.0, 0.0, -1, kTextCode,
                             1, 0);
         report("symbol", n);
         yv::test::postMenuCommand(kCopyPartToDf3);
       }},
      {pointerWaits,
       [] {
         // The symbol is picked first, then the file is named.
         yv::test::answerInDialog(written());            // the part file's name
         yv::test::clickInDialog(yv::prompt_form::kOk);  // a new file: make it
         yv::test::clickInDrawingWindow(kSymbolX, kSymbolY);
       }},
      {copyWritten,
       [] {
         report("same", bytesOf(written()) == bytesOf(partFile()) ? "yes" : "no");
         report("size", static_cast<int>(bytesOf(written()).size()));
         leave();
       }},
  };
  yv::test::runWhenIdle([] { frametest::runStages(kStages); });
}

// The part and its symbol, as a DXF import of a block leaves them.
void placePartSymbol() {
  writePartFile();
  Add_Part_From_DF3("PLATE", partFile());
  double x = 0, y = 0;
  frametest::clientToModel(kSymbolX, kSymbolY, x, y);
  int n = 0;
  Store_Symbol_Record(n, "??PLATE", x, y, 0.0, 1.0, kTextHeight, 1.0, 0.0, 0.0, 0.0, -1, kTextCode,
                      1, 0);
  report("symbol", n);
}

bool dialogsDone() { return yv::test::dialogStepsLeft() == 0 && programIdle(); }
bool savedToStore() { return dialogsDone() && std::filesystem::exists(store()); }
bool symbolBack() { return dialogsDone() && Drawing_Counts.inUse(yv::kSymbolClass) == 1; }
std::string workPartHeld() { return Find_Work_Part("PLATE", 0) != 0 ? "yes" : "no"; }

// File > Save As > Sub-Drawing of a drawing whose symbol shows a part, a new
// drawing (which empties the working parts file), then File > Open >
// Sub-Drawing of the entry: the part is back in the working file.
void saveOpenRun() {
  static constexpr frametest::Stage kStages[] = {
      {[] { return true; },
       [] {
         placePartSymbol();
         yv::test::answerInDialog(store());              // the store's name
         yv::test::clickInDialog(yv::prompt_form::kOk);  // a new store: create it
         yv::test::chooseInDialog(1);                    // the first free entry
         yv::test::answerInDialog("BRACKET");            // its name
         yv::test::postMenuCommand(kSaveAsSubDrawing);
       }},
      {savedToStore,
       [] {
         report("savedHeld", workPartHeld());
         Clear_Drawing(0);
         report("clearedHeld", workPartHeld());
         report("clearedSymbols", Drawing_Counts.inUse(yv::kSymbolClass));
         yv::test::answerInDialog(store());
         yv::test::chooseInDialog(1);  // the entry
         yv::test::postMenuCommand(kOpenSubDrawing);
       }},
      {symbolBack,
       [] {
         report("openedHeld", workPartHeld());
         leave();
       }},
  };
  yv::test::runWhenIdle([] { frametest::runStages(kStages); });
}

// Where the reopened drawing shows its symbol, in client pixels.
int symbolClientX = 0, symbolClientY = 0;

// The sub-drawing with the part saved into a store and opened again by
// File > Open > Sub-Drawing, whose view puts the symbol elsewhere; then Copy
// Part to DF3 with a click where the symbol is drawn now.
void reopenedCopyRun() {
  static constexpr frametest::Stage kStages[] = {
      {[] { return true; },
       [] {
         placePartSymbol();
         yv::test::answerInDialog(store());
         yv::test::clickInDialog(yv::prompt_form::kOk);
         yv::test::chooseInDialog(1);
         yv::test::answerInDialog("BRACKET");
         yv::test::postMenuCommand(kSaveAsSubDrawing);
       }},
      {savedToStore,
       [] {
         Clear_Drawing(0);
         // The part file is gone too: what is written comes from the store.
         std::filesystem::rename(partFile(), folder() + "/KEPT.DF3");
         yv::test::answerInDialog(store());
         yv::test::chooseInDialog(1);
         yv::test::postMenuCommand(kOpenSubDrawing);
       }},
      {symbolBack,
       [] {
         report("openedHeld", workPartHeld());
         double x = 0, y = 0, z = 0;
         Get_Symbol_Position(1, x, y, z);
         // Half the text's height up and along from its insertion point: on
         // the symbol's first character, inside its frame.
         const double inside = kTextHeight / 2;
         frametest::modelToClient(x + inside, y + inside, symbolClientX, symbolClientY);
         report("click", std::to_string(symbolClientX) + "," + std::to_string(symbolClientY));
         yv::test::postMenuCommand(kCopyPartToDf3);
       }},
      {pointerWaits,
       [] {
         yv::test::answerInDialog(written());
         yv::test::clickInDialog(yv::prompt_form::kOk);
         yv::test::clickInDrawingWindow(symbolClientX, symbolClientY);
       }},
      {copyWritten,
       [] {
         report("same", bytesOf(written()) == bytesOf(folder() + "/KEPT.DF3") ? "yes" : "no");
         report("size", static_cast<int>(bytesOf(written()).size()));
         leave();
       }},
  };
  yv::test::runWhenIdle([] { frametest::runStages(kStages); });
}

class PartsRun : public frametest::ProgramRunBase {};

TEST_F(PartsRun, CopyPartToDf3AfterAReopenedEntryWritesThePartItBrought) {
  folder() = std::string(std::getenv("XDG_DATA_HOME"));
  EXPECT_EXIT(run({"yorvane"}, reopenedCopyRun), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("openedHeld")) << "the run did not come back from File > Open";
  EXPECT_EQ(r.at("openedHeld"), "yes");
  ASSERT_TRUE(r.count("click"));
  EXPECT_NE(r.at("click"), std::to_string(kSymbolX) + "," + std::to_string(kSymbolY))
      << "the opened drawing's view should have moved the symbol";
  ASSERT_TRUE(r.count("same")) << "the run did not write the part file; clicked " << r.at("click");
  EXPECT_EQ(r.at("same"), "yes");
  EXPECT_EQ(r.at("size"), std::to_string(kPartRecords * 512));
  // The desktop road opens this store and its library (as PARTS.DTA and
  // PARTS.PTA of its data); YV_UPDATE_REFERENCES=1 copies them there.
  if (devicetest::updating())
    for (const char* extension : {".DTA", ".PTA"})
      std::filesystem::copy_file(
          folder() + "/PLANS" + extension,
          std::string(YV_SOURCE_DIR) + "/desktop/tests/data/PARTS" + extension,
          std::filesystem::copy_options::overwrite_existing);
}

TEST_F(PartsRun, APartSavedWithItsSubDrawingComesBackWhenTheEntryIsOpened) {
  folder() = std::string(std::getenv("XDG_DATA_HOME"));
  EXPECT_EXIT(run({"yorvane"}, saveOpenRun), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("symbol")) << "the run did not start";
  ASSERT_TRUE(r.count("clearedHeld")) << "the run did not come back from File > Save As";
  EXPECT_EQ(r.at("savedHeld"), "yes");
  EXPECT_EQ(r.at("clearedHeld"), "no");
  EXPECT_EQ(r.at("clearedSymbols"), "0");
  ASSERT_TRUE(r.count("openedHeld")) << "the run did not come back from File > Open";
  EXPECT_EQ(r.at("openedHeld"), "yes");
  EXPECT_TRUE(std::filesystem::exists(folder() + "/PLANS.PTA"));
}

TEST_F(PartsRun, CopyPartToDf3WritesThePartPickedThroughItsSymbol) {
  folder() = std::string(std::getenv("XDG_DATA_HOME"));
  EXPECT_EXIT(run({"yorvane"}, partsRun), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("symbol")) << "the run did not start";
  ASSERT_TRUE(r.count("same")) << "the run did not write the part file";
  EXPECT_EQ(r.at("same"), "yes");
  EXPECT_EQ(r.at("size"), std::to_string(kPartRecords * 512));
}

}  // namespace
