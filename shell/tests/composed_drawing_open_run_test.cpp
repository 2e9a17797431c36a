// File > Open > Drawing of a composed drawing whose placements lie outside
// its folder, in the running program, headless. The run saves a sub-drawing
// into two stores with File > Save As > Sub-Drawing, composes a drawing
// that places them as "..\PARTS.DTA" and by the absolute path of the other,
// and saves it into SITE\COMP.DTA with File > Save As > Drawing. File > Open
// > Drawing then asks once, in the yes/no dialog, whether the drawing may
// open files outside its folder. No: neither store is opened, the placements
// stay as they were and the message window names the file. Yes: both are
// opened, to be read only, and found. Each run ends the process, so it runs
// in a death test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <fcntl.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "base/file_reading.h"
#include "base/fixed_text.h"
#include "console/prompt_form.h"
#include "console/prompt_line.h"
#include "database/clear_drawing.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/sub_drawing_table.h"
#include "files/drawing_entities.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kOpenDrawing = 105, kSaveAsSubDrawing = 107, kSaveAsDrawing = 111;
constexpr int kExitCommand = 185;

struct Run_Files {
  std::string folder;  // the test's folder
  bool agree = false;  // the answer to the question
};
Run_Files& files() {
  static Run_Files f;
  return f;
}
std::string nearStore() { return files().folder + "/PARTS.DTA"; }
std::string farStore() { return files().folder + "/OTHER/FAR.DTA"; }
std::string drawingStore() { return files().folder + "/SITE/COMP.DTA"; }

std::string contents(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

bool dialogsDone() { return yv::test::dialogStepsLeft() == 0; }

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

// A sub-drawing of two lines saved as GROUND into a new store.
void saveGround(const std::string& store) {
  int st = 0;
  auto point = [&st](double x, double y) { return yv::drawing::newPointRecord(x, y, 0, st); };
  const int a = point(10, 10), b = point(40, 30), c = point(10, 40);
  yv::drawing::newLineRecord(a, b, 3, 1, st);
  yv::drawing::newLineRecord(b, c, 3, 1, st);
  yv::test::answerInDialog(store);                // the store's name
  yv::test::clickInDialog(yv::prompt_form::kOk);  // a new store: create it
  yv::test::chooseInDialog(1);                    // the first free entry
  yv::test::answerInDialog("GROUND");             // its name
  yv::test::postMenuCommand(kSaveAsSubDrawing);
}

void place(int k, const std::string& store) {
  using namespace yv::composition;
  Sub_Drawing_Placement& p = Sub_Drawing_Table.placements[k];
  p.storePath = yv::fixedField(store, kPathChars);
  p.name = yv::fixedField("GROUND", kNameChars);
  p.placementCode = 0;
  p.values[kScale] = 1.0;
  p.values[kOffsetX] = 50.0 * k;
  p.values[kOffsetY] = 20.0;
}

void reportOpen() {
  std::string said;
  for (const std::string& line : yv::shownMessageLines()) said += line + "/";
  report("said", said);
  report("lines", Drawing_Counts.inUse(yv::kLineClass));
  report("count", Sub_Drawing_Table.count);
  for (int k = 1; k <= 2; ++k) {
    const Sub_Drawing_Placement& p = Sub_Drawing_Table.placements[k];
    report("found" + std::to_string(k), p.firstRecord > 0 ? 1 : 0);
    report("active" + std::to_string(k), std::signbit(p.values[yv::composition::kOffsetX]) ? 0 : 1);
  }
  // How the stores were opened since the drawing's own store: "r" read
  // only, "w" to be written (an open repeated at once counts once).
  std::string opens;
  for (const yv::OpenRecord& o : yv::recentFileOpens()) {
    const std::filesystem::path file = std::filesystem::weakly_canonical(o.path);
    if (file == drawingStore()) opens.clear();
    if (file != nearStore() && file != farStore() && file != drawingStore()) continue;
    const std::string seen =
        file.filename().string() + ((o.flags & O_ACCMODE) == O_RDONLY ? ":r;" : ":w;");
    if (!opens.ends_with(seen)) opens += seen;
  }
  report("opens", opens);
  report("nearSame", contents(nearStore()) == contents(nearStore() + ".before") ? 1 : 0);
  report("drawingSame", contents(drawingStore()) == contents(drawingStore() + ".before") ? 1 : 0);
}

void openTheDrawing() {
  // What the stores hold before the open.
  for (const std::string& f : {nearStore(), drawingStore()})
    std::filesystem::copy_file(f, f + ".before");
  yv::composition::resetTable();
  yv::composition::markComposition(false);
  Clear_Drawing(0);
  yv::resetPromptLine();
  yv::test::answerInDialog(drawingStore());  // the store
  yv::test::chooseInDialog(1);               // its drawing
  // The question naming the file outside the drawing's folder.
  yv::test::clickInDialog(files().agree ? yv::prompt_form::kOk : yv::prompt_form::kThird);
  yv::test::postMenuCommand(kOpenDrawing);
  frametest::runWhen(dialogsDone, [] {
    yv::test::runWhenIdle([] {
      reportOpen();
      leave();
    });
  });
}

void composeAndSave() {
  Clear_Drawing(0);
  yv::composition::resetTable();
  yv::composition::markComposition(true);
  Sub_Drawing_Table.paperCode = "A3  ";
  Sub_Drawing_Table.sheetWidth = 420.0;
  Sub_Drawing_Table.sheetHeight = 297.0;
  place(1, "..\\PARTS.DTA");
  place(2, farStore());
  Sub_Drawing_Table.count = 2;
  yv::test::answerInDialog(drawingStore());       // the store
  yv::test::clickInDialog(yv::prompt_form::kOk);  // a new store: create it
  yv::test::chooseInDialog(1);                    // the first free drawing entry
  yv::test::answerInDialog("PLAN");               // its name
  yv::test::postMenuCommand(kSaveAsDrawing);
  frametest::runWhen(dialogsDone, [] {
    yv::test::runWhenIdle([] {
      report("composed", std::filesystem::exists(drawingStore()) ? 1 : 0);
      openTheDrawing();
    });
  });
}

void buildAndOpen() {
  std::filesystem::create_directories(files().folder + "/SITE");
  std::filesystem::create_directories(files().folder + "/OTHER");
  yv::test::runWhenIdle([] {
    saveGround(nearStore());
    frametest::runWhen(dialogsDone, [] {
      yv::test::runWhenIdle([] {
        Clear_Drawing(0);
        saveGround(farStore());
        frametest::runWhen(dialogsDone, [] { yv::test::runWhenIdle(composeAndSave); });
      });
    });
  });
}

class ComposedDrawingOpenRun : public frametest::ProgramRunBase {};

TEST_F(ComposedDrawingOpenRun, PlacementsOutsideTheFolderOpenOnlyWhenTheUserAgrees) {
  for (bool agree : {false, true}) {
    SCOPED_TRACE(agree ? "Yes" : "No");
    std::filesystem::remove_all(root() + "/run");
    files() = {root() + "/run", agree};
    std::filesystem::remove(frametest::reportFile());
    EXPECT_EXIT(run({"yorvane"}, buildAndOpen), ExitedWithCode(0), "");
    const auto r = reported();
    ASSERT_TRUE(r.count("composed")) << "the run did not come back from the saves";
    EXPECT_EQ(r.at("composed"), "1");
    ASSERT_TRUE(r.count("said")) << "the run did not come back from the open";
    EXPECT_EQ(r.at("count"), "2");
    EXPECT_EQ(r.at("lines"), "0");
    EXPECT_EQ(r.at("nearSame"), "1");
    EXPECT_EQ(r.at("drawingSame"), "1");
    // The placements stay active either way: a refused one is not marked
    // missing.
    EXPECT_EQ(r.at("active1"), "1");
    EXPECT_EQ(r.at("active2"), "1");
    const std::string& said = r.at("said");
    if (agree) {
      EXPECT_EQ(r.at("found1"), "1");
      EXPECT_EQ(r.at("found2"), "1");
      EXPECT_EQ(r.at("opens"), "COMP.DTA:r;PARTS.DTA:r;FAR.DTA:r;");
      EXPECT_EQ(said.find("Not opened"), std::string::npos) << said;
    } else {
      EXPECT_EQ(r.at("found1"), "0");
      EXPECT_EQ(r.at("found2"), "0");
      EXPECT_EQ(r.at("opens"), "COMP.DTA:r;");
      EXPECT_NE(said.find("Not opened, outside the drawing's folder:"), std::string::npos) << said;
      EXPECT_NE(said.find(std::filesystem::weakly_canonical(nearStore()).string()),
                std::string::npos)
          << said;
    }
  }
}

}  // namespace
