// The shipped album program run in the running program headless, every
// question answered as the user answers it: Options > Kirn, the type USER
// and ALBUM chosen in the picker; the page options with the time label
// clicked on; the folder of three pictures reached by clicking through the
// folder chooser from the drive's root; the page layout as preset. The
// page is built: three pictures with their name and time labels, the
// frame, the title block, the title and the slide-show link, and Edit >
// Undo takes it back in one step.
//
// Each run ends the process, so it runs in a death test; what it saw goes
// to a report file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "attributes/nga.h"
#include "console/drawing_counts.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/symbol_text.h"
#include "graphics/input_state.h"
#include "graphics/tests/jpeg_writer.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/directory_chooser.h"
#include "gui/dlg_table.h"
#include "gui/idle_test_step.h"
#include "gui/menu_test_input.h"
#include "gui/message_boxes.h"
#include "shell/program_run_state.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

namespace fs = std::filesystem;
namespace chooser = yv::directory_chooser;
using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kOptionsKirn = 571, kEditUndo = 186, kExitCommand = 185;
constexpr int kUser = 1, kAlbum = 1, kTimeLabel = 2;

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// "kind count;" of the live symbols by attribute 5 (by text without one).
std::string kindsText() {
  std::map<std::string, int> counts;
  int first = 0, last = 0;
  Kind_Number_Range(yv::kSymbolClass, first, last);
  for (int n = first; n <= last; ++n) {
    Load_Symbol(n);
    if (Current.symbol.rec.w[yv::symbol::kCode] == 0) continue;
    std::string kind;
    int length = 0;
    Get_NGA(yv::kSymbolClass, n, 5, kind, length);
    ++counts[length > 0 ? kind.substr(0, static_cast<std::size_t>(length)) : yv::symbolText(n)];
  }
  std::string text;
  for (const auto& [kind, count] : counts) text += kind + " " + std::to_string(count) + ";";
  return text;
}

// The folders from the root to the pictures, one a click.
struct Folder_Walk {
  std::vector<std::string> way;
  std::size_t next = 0;
};
Folder_Walk& walk() {
  static Folder_Walk w;
  return w;
}

void walkStep(int row) {
  Folder_Walk& w = walk();
  if (w.next == w.way.size()) {
    yv::test::clickInDialog(chooser::kOkButton);
    yv::test::clickInDialog(kDlgOkId);  // the page layout as preset
    yv::test::chooseInDialog(0);        // the picker again after the run
    return;
  }
  const std::vector<std::string> lines = yv::test::linesShown(row, kDlgList, chooser::kFolderList);
  const auto at =
      std::find_if(lines.begin() + (lines.empty() ? 0 : 1), lines.end(),
                   [&](const std::string& l) { return upper(l) == upper(w.way[w.next]); });
  if (at == lines.end()) {
    report("lost", w.way[w.next]);
    yv::test::clickInDialog(chooser::kCancelButton);
    yv::test::chooseInDialog(0);
    return;
  }
  yv::test::selectInDialog(chooser::kFolderList, static_cast<int>(at - lines.begin()));
  ++w.next;
  yv::test::lookAtDialog(walkStep);
}

bool answered() { return yv::test::dialogStepsLeft() == 0; }
bool ringEmpty() { return Input_State.eventRead == Input_State.eventWrite; }
bool idleAfterRun() {
  return Program_Run_State.state == 0 && Input_State.waitingForLocator == 0 && answered() &&
         ringEmpty();
}

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void startTheProgram() {
  yv::test::chooseInDialog(kUser);
  yv::test::chooseInDialog(kAlbum);
  yv::test::clickInDialog(kTimeLabel);
  yv::test::clickInDialog(kDlgOkId);
  yv::test::lookAtDialog(walkStep);
  report("chosen", yv::test::chooseMainMenuItem(kOptionsKirn));
}

int& undoPolls() {
  static int polls = 0;
  return polls;
}

void runTheAlbum() {
  static constexpr frametest::Stage kStages[] = {
      {[] { return true; }, startTheProgram},
      {idleAfterRun,
       [] {
         report("made", kindsText());
         yv::test::postMenuCommand(kEditUndo);
       }},
      {[] { return idleAfterRun() && (kindsText().empty() || ++undoPolls() > 20); },
       [] {
         report("undone", kindsText());
         report("reached", "end");
         leave();
       }},
  };
  frametest::runStages(kStages);
}

class KirnAlbumRun : public frametest::ProgramRunBase {
 protected:
  void SetUp() override {
    ProgramRunBase::SetUp();
    fs::create_directories(work());
    for (const char* file : {"KIRN/DEMO/ALBUM.Y2X", "KIRN/DEMO/ALBUM.MAP"})
      fs::copy_file(std::string(YV_INSTALL_DIR) + "/" + file,
                    fs::path(work()) / fs::path(file).filename());
    for (const char* store : {"PH_FRAME.DTA", "LINK_SYM.DTA"})
      fs::copy_file(std::string(YV_INSTALL_DIR) + "/" + store, installFile(store));
    const fs::path pictures = fs::path(work()) / "HOLIDAY";
    fs::create_directories(pictures);
    for (const char* name : {"BEACH.JPG", "HILLS.JPG", "TOWN.JPG"})
      devicetest::writeJpeg((pictures / name).string(), 60, 40);
    walk() = Folder_Walk{};
    for (const fs::path& p : pictures.relative_path()) walk().way.push_back(p.string());
  }
};

TEST_F(KirnAlbumRun, TheUserAnswersEveryQuestionThePageIsMadeAndOneUndoTakesItBack) {
  EXPECT_EXIT(run({"yorvane"}, [] { yv::test::runWhenIdle(runTheAlbum); }), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("made")) << "the program did not end; reported: "
                               << ::testing::PrintToString(r);
  EXPECT_EQ(r.count("lost"), 0u) << r.at("lost");
  EXPECT_EQ(r.at("chosen"), "1");
  // The back arrow is two glyphs, its shadow and the arrow over it.
  EXPECT_EQ(r.at("made"),
            "% 2;IMAGE 3;IM_NAME 3;IM_TIME 3;LINK_SYM|SLIDESHOW 1;PH_FRAME|FRAME 1;"
            "PH_FRAME|TBLOCK2 1;TITLE 1;");
  ASSERT_EQ(r.count("reached"), 1u) << ::testing::PrintToString(r);
  EXPECT_EQ(r.at("undone"), "");
}

}  // namespace
