// The reference-symbol commands in the running program, headless. Each run
// first saves a small cross as PART of PARTS.DTA (File > Save As >
// Sub-Drawing) and clears the drawing; the reference symbol shows PART. Set
// > User View Port > Associate RefSym to Rectangle as View Port: the
// reference symbol is clicked, then the two corners of the box; the symbol
// is clipped to the box, and the drawing area shows the cross cut off by
// it. Symbol > Unpack Reference Symbol: its options confirmed as they stand
// and the symbol clicked; with no reference symbol left to pick the command
// ends. The symbol is gone and the cross's lines stand in the drawing;
// Edit > Undo gives the symbol back as it was and takes the lines away.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <iostream>
#include <string>

#include "base/text_window.h"
#include "console/drawing_counts.h"
#include "console/prompt_form.h"
#include "console/prompt_line.h"
#include "database/clear_drawing.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/journal.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/tests/entity_makers.h"
#include "database/tests/symbol_makers.h"
#include "display/entity_drawing.h"
#include "files/drawing_entities.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"
#include "shell/tests/text_run_steps.h"

namespace {

using frametest::report;
using frametest::runStages;
using frametest::Stage;
using ::testing::ExitedWithCode;
namespace sym = yv::symbol;
constexpr auto always = frametest::always;
constexpr auto idle = frametest::commandIdle;
constexpr auto pointerWaits = frametest::pointerWaitsAlone;

constexpr int kAssociateRectangle = 656, kUnpackReference = 463;
constexpr int kEditUndo = 186, kExitCommand = 185, kSaveAsSubDrawing = 107;
constexpr int kSymbolAt[2] = {150, 120}, kCorner1[2] = {60, 200}, kCorner2[2] = {260, 70};
constexpr int kPartLines = 4;

std::string& folder() {
  static std::string f;
  return f;
}
std::string partsStore() { return folder() + "/PARTS.DTA"; }

// The part: a cross of two lines through its origin in a frame of two,
// 240 wide and 140 high (wider and higher than the box the clicks give),
// saved as PART of PARTS.DTA.
void savePart() {
  int st = 0;
  auto point = [&st](double x, double y) { return yv::drawing::newPointRecord(x, y, 0, st); };
  const double ends[kPartLines][4] = {
      {-120, 0, 120, 0}, {0, -70, 0, 70}, {-120, -70, 120, -70}, {-120, 70, 120, 70}};
  for (const auto& e : ends)
    yv::drawing::newLineRecord(point(e[0], e[1]), point(e[2], e[3]), 3, 1, st);
  yv::test::answerInDialog(partsStore());         // the store's name
  yv::test::clickInDialog(yv::prompt_form::kOk);  // a new store: create it
  yv::test::chooseInDialog(1);                    // the first free entry
  yv::test::answerInDialog("PART");               // its name
  yv::test::postMenuCommand(kSaveAsSubDrawing);
}
bool saved() { return frametest::commandIdle() && std::filesystem::exists(partsStore()); }

// The reference symbol the drawing holds, at the client point, showing
// PART in a drawing otherwise cleared but for one line; it is picked at its
// insertion point, the middle of the cross.
void buildReference() {
  Clear_Drawing(0);
  yv::resetPromptLine();
  yv::clearTextWindowLines();
  double x = 0, y = 0;
  frametest::clientToModel(kSymbolAt[0], kSymbolAt[1], x, y);
  Journal_Step(0);
  const int n = yv::test::symbolAt(x, y, yv::test::kReferenceCode);
  yv::test::giveSymbolText(n, folder() + "/PARTS|PART");
  Load_Symbol(n);
  Symbol_Record& r = Current.symbol.rec;
  r.w[sym::kLayer] = 1;
  r.setDbl(sym::kHeight, 1.0);
  r.setDbl(sym::kWidthRatio, 1.0);
  r.resetExtents(sym::kExtents);
  Put_Symbol(n);
  const int a = yv::test::makePoint(x - 50, y), b = yv::test::makePoint(x + 50, y);
  yv::test::makeLine(a, b);
}

int live(int cls) {
  int count = 0;
  for (int n = 1; n <= Drawing_Counts.highest(cls); ++n) {
    if (cls == yv::kSymbolClass) {
      Load_Symbol(n);
      count += Current.symbol.rec.w[sym::kCode] != 0 ? 1 : 0;
    } else {
      int p1 = 0, p2 = 0;
      Get_Line_Points(n, p1, p2);
      count += p1 != 0 ? 1 : 0;
    }
  }
  return count;
}

// "symbols/lines" standing in the drawing.
std::string counts() {
  return std::to_string(live(yv::kSymbolClass)) + "/" + std::to_string(live(yv::kLineClass));
}

// Symbol 1 as "code|text|boundary|x,y" in whole hundredths.
std::string symbolOne() {
  if (Drawing_Counts.highest(yv::kSymbolClass) < 1) return "none";
  Load_Symbol(1);
  const Symbol_Record r = Current.symbol.rec;
  return std::to_string(r.w[sym::kCode]) + "|" + yv::symbolText(1) + "|" +
         std::to_string(r.w[sym::kTie2]) + "|" +
         std::to_string(std::lround(r.dbl(sym::kPosition) * 100)) + "," +
         std::to_string(std::lround(r.dbl(sym::kPosition + 2) * 100));
}

int boundaryWord() {
  if (Drawing_Counts.highest(yv::kSymbolClass) < 1) return -1;
  Load_Symbol(1);
  return Current.symbol.rec.w[sym::kTie2];
}

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

class ReferenceSymbolCommandsRun : public frametest::ProgramRunBase {
 protected:
  void SetUp() override {
    frametest::ProgramRunBase::SetUp();
    folder() = root() + "/run";
    std::filesystem::create_directories(folder());
  }
};

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

// Associate RefSym to Rectangle as View Port.

void associate() {
  buildReference();
  report("built", std::to_string(boundaryWord()));
  yv::test::postMenuCommand(kAssociateRectangle);
}
void pickSymbol() { yv::test::clickInDrawingWindow(kSymbolAt[0], kSymbolAt[1]); }
void firstCorner() { yv::test::clickInDrawingWindow(kCorner1[0], kCorner1[1]); }
void secondCorner() { yv::test::clickInDrawingWindow(kCorner2[0], kCorner2[1]); }
bool clipped() { return boundaryWord() == sym::kClipRectangle && idle(); }

// The clip words against the box the corners give, widened by 0.001.
void reportClip() {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  frametest::clientToModel(kCorner1[0], kCorner1[1], x1, y1);
  frametest::clientToModel(kCorner2[0], kCorner2[1], x2, y2);
  const double expected[4] = {std::max(x1, x2) + 0.001, std::min(x1, x2) - 0.001,
                              std::max(y1, y2) + 0.001, std::min(y1, y2) - 0.001};
  Load_Symbol(1);
  double worst = 0.0;
  for (int i = 0; i < 4; ++i)
    worst = std::max(worst, std::fabs(Current.symbol.rec.dbl(30 + 2 * i) - expected[i]));
  report("clipped", std::to_string(boundaryWord()));
  report("clipError", worst < 1e-4 ? "small" : std::to_string(worst));
  Redraw_Picture();
  yv::test::runWhenIdle([] {
    report("picture", yv::test::drawingWindowDifference(reference("reference_clipped.png")));
    leave();
  });
}

void associateRun() {
  static constexpr Stage kStages[] = {
      {always, savePart},          {saved, associate},           {pointerWaits, pickSymbol},
      {pointerWaits, firstCorner}, {pointerWaits, secondCorner}, {clipped, reportClip},
  };
  yv::test::runWhenIdle([] { runStages(kStages); });
}

TEST_F(ReferenceSymbolCommandsRun, AReferenceSymbolIsClippedToTheBoxOfTwoClicks) {
  EXPECT_EXIT(run({"yorvane"}, associateRun), ExitedWithCode(0), "");
  const auto r = reported();
  for (const auto& [key, value] : r) std::cout << key << "=" << value << "\n";
  ASSERT_TRUE(r.count("built"));
  EXPECT_EQ(r.at("built"), "0");
  ASSERT_TRUE(r.count("clipped")) << "the symbol was not clipped";
  EXPECT_EQ(r.at("clipped"), "50000000");
  EXPECT_EQ(r.at("clipError"), "small");
  ASSERT_TRUE(r.count("picture"));
  EXPECT_EQ(r.at("picture"), "") << "the cross cut off by the box";
}

// Unpack Reference Symbol, then Edit > Undo.

void unpack() {
  buildReference();
  report("built", counts());
  report("builtSymbol", symbolOne());
  yv::test::clickInDialog(kDlgOkId);  // the unpack options as they stand
  yv::test::postMenuCommand(kUnpackReference);
}
bool unpacked() { return live(yv::kSymbolClass) == 0 && idle(); }
void undo() {
  report("unpacked", counts());
  yv::test::postMenuCommand(kEditUndo);
}
bool restored() { return live(yv::kSymbolClass) == 1 && idle(); }
void undone() {
  report("undone", counts());
  report("undoneSymbol", symbolOne());
  leave();
}

void unpackRun() {
  static constexpr Stage kStages[] = {
      {always, savePart}, {saved, unpack},    {pointerWaits, pickSymbol},
      {unpacked, undo},   {restored, undone},
  };
  yv::test::runWhenIdle([] { runStages(kStages); });
}

TEST_F(ReferenceSymbolCommandsRun, AnUnpackedReferenceSymbolComesBackWithEditUndo) {
  EXPECT_EXIT(run({"yorvane"}, unpackRun), ExitedWithCode(0), "");
  const auto r = reported();
  for (const auto& [key, value] : r) std::cout << key << "=" << value << "\n";
  ASSERT_TRUE(r.count("built"));
  EXPECT_EQ(r.at("built"), "1/1");
  ASSERT_TRUE(r.count("unpacked")) << "the unpacking did not end";
  EXPECT_EQ(r.at("unpacked"), "0/" + std::to_string(1 + kPartLines)) << "the cross unpacked";
  ASSERT_TRUE(r.count("undone")) << "the undo did not give the symbol back";
  EXPECT_EQ(r.at("undone"), "1/1");
  EXPECT_EQ(r.at("undoneSymbol"), r.at("builtSymbol"));
}

}  // namespace
