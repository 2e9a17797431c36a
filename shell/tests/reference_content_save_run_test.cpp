// A drawing whose reference symbols show the line-number blocks of
// LINE_NUM.DTA, in the running program, headless: opened from the File
// menu, saved with File > Save As into a new store, cleared and opened
// again, twice. What the blocks draw is read for their picture and taken
// out again: the drawing keeps its own eight symbols (the two blocks, the
// devices' texts), their count says so, and no save or open makes it grow.
// Edit > Delete Block over a window across a block takes the drawing's own
// entities inside and leaves the block; a click on a line number that a
// block draws takes the block: the texts it draws are never taken.
//
// Each run ends the process, so it runs in a death test; what it saw goes
// to a report file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "attributes/attribute_values.h"
#include "attributes/tests/schematic_sheet.h"
#include "console/drawing_counts.h"
#include "console/prompt_form.h"
#include "database/clear_drawing.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/symbol_text.h"
#include "graphics/input_state.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/menu_test_input.h"
#include "gui/status_box.h"
#include "shell/program_run_state.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace x9refsave {

namespace fs = std::filesystem;
namespace sheet = schematicsheet;
using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kOpenSubDrawing = 101, kSaveAsSubDrawing = 107, kExitCommand = 185;
constexpr int kEditUndo = 186, kDeleteBlock = 191;
constexpr int kWindowMethod = 2;

std::string& folder() {
  static std::string f;
  return f;
}
std::string opened() { return folder() + "/SCHEMA.DTA"; }
std::string savedStore(int k) { return folder() + "/SAVED" + std::to_string(k) + ".DTA"; }

// ---- the drawing as the stores hold it

bool symbolLive(int n) {
  Load_Symbol(n);
  return Current.symbol.rec.w[yv::symbol::kCode] != 0;
}
std::string attribute(int n, int code) {
  return yv::usedText(yv::attributeText(code, n, yv::kSymbolClass));
}

// The drawing's symbols, "text|kind" each, sorted.
std::string ownSymbols() {
  std::vector<std::string> found;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kSymbolClass); ++n)
    if (symbolLive(n))
      found.push_back(yv::usedText(yv::symbolText(n)) + "|" + attribute(n, sheet::kKindAttribute));
  std::sort(found.begin(), found.end());
  std::string text;
  for (const std::string& s : found) text += s + ";";
  return text;
}

// The sheet's own symbols in the same form.
std::string sheetSymbols() {
  std::vector<std::string> want;
  for (const sheet::Sheet_Block& b : sheet::kBlocks) want.push_back(std::string(b.text) + "|");
  for (const sheet::Sheet_Device& d : sheet::kDevices)
    want.push_back(std::string(d.text) + "|" + d.kind);
  std::sort(want.begin(), want.end());
  std::string text;
  for (const std::string& s : want) text += s + ";";
  return text;
}

// The symbols the drawing holds live, by number.
int liveSymbols() {
  int live = 0;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kSymbolClass); ++n) live += symbolLive(n);
  return live;
}

void reportDrawing(const std::string& when) {
  report(when + ".symbols", ownSymbols());
  report(when + ".liveSymbols", liveSymbols());
  report(when + ".symbolsInUse", Drawing_Counts.inUse(yv::kSymbolClass));
  report(when + ".statusBox", yv::statusBoxCount(yv::kSymbolClass - 1));
  report(when + ".lines", Drawing_Counts.inUse(yv::kLineClass));
  report(when + ".points", Drawing_Counts.inUse(yv::kPointClass));
}

// ---- the user's hands

bool answered() { return yv::test::dialogStepsLeft() == 0; }
bool ringEmpty() { return Input_State.eventRead == Input_State.eventWrite; }
bool idle() {
  return Program_Run_State.state == 0 && Input_State.waitingForLocator == 0 && answered() &&
         ringEmpty();
}
bool sheetShown() {
  return idle() &&
         Drawing_Counts.inUse(yv::kLineClass) == static_cast<int>(std::size(sheet::kWires));
}

// File > Open > Sub-Drawing of the store's first entry.
void openFirstEntry(const std::string& store) {
  yv::test::answerInDialog(store);
  yv::test::chooseInDialog(1);
  yv::test::postMenuCommand(kOpenSubDrawing);
}
// File > Save As > Sub-Drawing into the first entry of a new store.
void saveIntoNewStore(const std::string& store) {
  yv::test::answerInDialog(store);
  yv::test::clickInDialog(yv::prompt_form::kOk);  // a new store: create it
  yv::test::chooseInDialog(1);                    // the first free entry
  yv::test::answerInDialog("SCHEMA");
  yv::test::postMenuCommand(kSaveAsSubDrawing);
}
template <int K>
bool savedInto() {
  return idle() && fs::exists(savedStore(K));
}
void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void saveOpenRun() {
  static constexpr frametest::Stage kStages[] = {
      {[] { return true; }, [] { openFirstEntry(opened()); }},
      {sheetShown,
       [] {
         reportDrawing("opened");
         saveIntoNewStore(savedStore(1));
       }},
      {savedInto<1>,
       [] {
         reportDrawing("saved");
         Clear_Drawing(yv::clear::kFull);
         openFirstEntry(savedStore(1));
       }},
      {sheetShown,
       [] {
         reportDrawing("reopened");
         saveIntoNewStore(savedStore(2));
       }},
      {savedInto<2>,
       [] {
         Clear_Drawing(yv::clear::kFull);
         openFirstEntry(savedStore(2));
       }},
      {sheetShown,
       [] {
         reportDrawing("again");
         leave();
       }},
  };
  frametest::runStages(kStages);
}

// Edit > Delete Block over a window, the kinds as offered; then Edit >
// Undo.
// The kinds dialog comes once the window is drawn: its answer is still to
// be taken while the pointer is awaited.
bool pointerWaits() { return Input_State.waitingForLocator != 0 && ringEmpty(); }
void deleteBlockOverTheLeftBlock() {
  yv::test::answerDialogBox(kWindowMethod);  // the selection method list
  yv::test::answerDialogBox(kDlgOkId);       // the option list: a plain selection
  yv::test::clickInDialog(kDlgOkId);         // the kinds as offered
  yv::test::postMenuCommand(kDeleteBlock);
}
// The block's line numbers run beyond the top of the view: the window
// goes from the drawing window's top left corner to model (190, 20),
// across the left block, around the relay, the open contact and the
// lower terminal.
void windowOverTheLeftBlock() {
  constexpr int kTopLeft = 4;
  int right = 0, bottom = 0;
  frametest::modelToClient(190, 20, right, bottom);
  yv::test::clickInDrawingWindow(kTopLeft, kTopLeft);
  yv::test::clickInDrawingWindow(right, bottom);
  yv::test::clickInDrawingWindow((kTopLeft + right) / 2, (kTopLeft + bottom) / 2);
}
bool somethingDeleted() {
  return idle() &&
         Drawing_Counts.inUse(yv::kLineClass) < static_cast<int>(std::size(sheet::kWires));
}
int& undoPolls() {
  static int polls = 0;
  return polls;
}
bool undone() {
  return idle() &&
         (Drawing_Counts.inUse(yv::kLineClass) == static_cast<int>(std::size(sheet::kWires)) ||
          ++undoPolls() > 20);
}

void deleteBlockRun() {
  static constexpr frametest::Stage kStages[] = {
      {[] { return true; }, [] { openFirstEntry(opened()); }},
      {sheetShown,
       [] {
         reportDrawing("opened");
         deleteBlockOverTheLeftBlock();
       }},
      {pointerWaits, windowOverTheLeftBlock},
      {somethingDeleted,
       [] {
         reportDrawing("deleted");
         yv::test::postMenuCommand(kEditUndo);
       }},
      {undone,
       [] {
         reportDrawing("undone");
         leave();
       }},
  };
  frametest::runStages(kStages);
}

// Edit > Delete Entity with a click on a line number that the left block
// draws (in the middle of its column, between the left column's rungs),
// then the right button.
constexpr int kDeleteEntity = 190, kRightButton = 2;
int leftBlock() {
  for (int n = 1; n <= Drawing_Counts.highest(yv::kSymbolClass); ++n)
    if (symbolLive(n) && yv::usedText(yv::symbolText(n)) == sheet::kBlocks[0].text) return n;
  return 0;
}
void clickOnALineNumber() {
  Load_Symbol(leftBlock());
  const yv::Extents_Block e = Current.symbol.rec.extents(yv::symbol::kExtents);
  int x = 0, y = 0;
  constexpr double kBetweenTheRungs = 260;
  frametest::modelToClient((e.v[0] + e.v[1]) / 2, kBetweenTheRungs, x, y);
  report("click", std::to_string(x) + "," + std::to_string(y));
  yv::test::clickInDrawingWindow(x, y);
}
bool pickDone() {
  return idle() &&
         (Drawing_Counts.inUse(yv::kSymbolClass) != 8 ||
          Drawing_Counts.inUse(yv::kLineClass) != static_cast<int>(std::size(sheet::kWires)));
}

void pickRun() {
  static constexpr frametest::Stage kStages[] = {
      {[] { return true; }, [] { openFirstEntry(opened()); }},
      {sheetShown,
       [] {
         reportDrawing("opened");
         yv::test::postMenuCommand(kDeleteEntity);
       }},
      {pointerWaits, clickOnALineNumber},
      {pointerWaits, [] { yv::test::clickInDrawingWindow(8, 8, kRightButton); }},
      {pickDone,
       [] {
         reportDrawing("picked");
         leave();
       }},
  };
  frametest::runStages(kStages);
}

// ---- the test side

class X9RefSaveRun : public frametest::ProgramRunBase {
 protected:
  void SetUp() override {
    ProgramRunBase::SetUp();
    folder() = work();
    fs::create_directories(folder());
    fs::copy_file(std::string(YV_SOURCE_DIR) + "/desktop/tests/data/SCHEMA.DTA", opened());
    // The line-number blocks' drawing, as the installation ships it.
    fs::copy_file(fs::path(YV_INSTALL_DIR) / "LINE_NUM.DTA", installFile("LINE_NUM.DTA"));
    frametest::runWatchdogLimits().stepHeldMs = 60000;
    undoPolls() = 0;
  }
  std::map<std::string, std::string> ran(void (*script)()) {
    static void (*s_script)() = nullptr;
    s_script = script;
    EXPECT_EXIT(run({"yorvane"}, [] { yv::test::runWhenIdle(s_script); }), ExitedWithCode(0), "");
    return reported();
  }
};

TEST_F(X9RefSaveRun, SavedAndReopenedTheDrawingKeepsItsOwnSymbolsAlone) {
  const auto r = ran(saveOpenRun);
  ASSERT_TRUE(r.count("opened.symbols"))
      << "the drawing was not opened; reported: " << ::testing::PrintToString(r);
  const std::string own = sheetSymbols();
  const std::string wires = std::to_string(std::size(sheet::kWires));
  EXPECT_EQ(r.at("opened.symbols"), own);
  // The blocks' texts are drawn but are not the drawing's symbols.
  EXPECT_EQ(r.at("opened.symbolsInUse"), "8");
  EXPECT_EQ(r.at("opened.statusBox"), "8") << "the status box's Sym count";
  EXPECT_EQ(r.at("opened.lines"), wires);
  ASSERT_TRUE(r.count("saved.symbols")) << ::testing::PrintToString(r);
  EXPECT_EQ(r.at("saved.symbols"), own);
  EXPECT_EQ(r.at("saved.symbolsInUse"), "8") << "the save's redraw added nothing";
  ASSERT_TRUE(r.count("reopened.symbols")) << ::testing::PrintToString(r);
  EXPECT_EQ(r.at("reopened.symbols"), own);
  EXPECT_EQ(r.at("reopened.symbolsInUse"), "8");
  EXPECT_EQ(r.at("reopened.points"), r.at("opened.points"));
  ASSERT_TRUE(r.count("again.symbols")) << ::testing::PrintToString(r);
  EXPECT_EQ(r.at("again.symbols"), own);
  EXPECT_EQ(r.at("again.symbolsInUse"), "8");
  EXPECT_EQ(r.at("again.statusBox"), "8");
  EXPECT_EQ(r.at("again.lines"), wires);
  EXPECT_EQ(r.at("again.points"), r.at("opened.points"));
  EXPECT_EQ(fs::file_size(savedStore(2)), fs::file_size(savedStore(1)))
      << "a second save holds no more than the first";
}

TEST_F(X9RefSaveRun, DeleteBlockOverABlockTakesTheDrawingsOwnEntitiesAndUndoGivesThemBack) {
  const auto r = ran(deleteBlockRun);
  ASSERT_TRUE(r.count("deleted.symbols"))
      << "nothing was deleted; reported: " << ::testing::PrintToString(r);
  for (const char* when : {"opened", "deleted"})
    EXPECT_EQ(r.at(std::string(when) + ".symbolsInUse"), r.at(std::string(when) + ".liveSymbols"))
        << when;
  // What lies wholly inside goes; the block crosses the window's edge and
  // stays, and none of the texts it draws was taken as the drawing's.
  EXPECT_EQ(r.at("deleted.symbols"), "*|JUNC;LINE_NUM|1_50|;LINE_NUM|51_100|;O|TERM;]/[|CLOS;");
  EXPECT_EQ(r.at("deleted.symbolsInUse"), "5");
  EXPECT_EQ(r.at("deleted.statusBox"), "5");
  ASSERT_TRUE(r.count("undone.symbols")) << ::testing::PrintToString(r);
  EXPECT_EQ(r.at("undone.symbols"), sheetSymbols());
  EXPECT_EQ(r.at("undone.symbolsInUse"), "8");
  EXPECT_EQ(r.at("undone.lines"), std::to_string(std::size(sheet::kWires)));
}

TEST_F(X9RefSaveRun, APickOnALineNumberTakesTheBlockNotTheTextItDraws) {
  const auto r = ran(pickRun);
  ASSERT_TRUE(r.count("picked.symbols"))
      << "nothing was deleted; reported: " << ::testing::PrintToString(r);
  // The click falls on the block's picture: the block itself goes, the
  // user's entity that draws it; nothing else.
  std::string left = sheetSymbols();
  const std::string block = std::string(sheet::kBlocks[0].text) + "|;";
  left.erase(left.find(block), block.size());
  EXPECT_EQ(r.at("picked.symbols"), left);
  EXPECT_EQ(r.at("picked.symbolsInUse"), "7");
  EXPECT_EQ(r.at("picked.lines"), std::to_string(std::size(sheet::kWires)));
}

}  // namespace x9refsave
