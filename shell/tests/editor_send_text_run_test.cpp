// The editor's Send Text in the running program, headless: Options >
// Yorvane Editor > Open Editor starts the installed yve with a scripted run
// (editor/test_run.h) that types two lines, gives them a single border
// through Spacing and Border and chooses Insert into Yorvane. The program
// takes the request from the editor it started, runs command 579, and the
// user places the block with a click: two texts and four border lines with
// their block records, the Group Information the editor wrote down, and the
// drawing area against a reference picture and the SVG of its redraw. A
// Send Text that another process posts, even with the editor's id in it,
// changes nothing. Each run ends the process, so it runs in a death test.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/watched_program.h"
#include "console/drawing_counts.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/point_store.h"
#include "database/symbol_text.h"
#include "geometry/drawing_scale.h"
#include "graphics/input_state.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/main_window_proc.h"
#include "gui/message_boxes.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/live_lines.h"
#include "shell/tests/editor_program_run.h"
#include "shell/tests/run_when.h"
#include "shell/tests/svg_check.h"
#include "shell/tests/text_run_steps.h"
#include "symbols/editor_block_records.h"
#include "symbols/editor_blocks.h"
#include "symbols/editor_bridge.h"
#include "symbols/editor_exchange_files.h"

namespace {

namespace fs = std::filesystem;
using frametest::report;
using frametest::Stage;
using ::testing::ExitedWithCode;

constexpr int kExitCommand = 185, kOpenEditor = 579;
constexpr int kEndMillis = 30000;
constexpr int kCorner[2] = {120, 100};  // where the user places the block
constexpr const char* kLines[2] = {"Two lines", "in a border"};
// The border list is the eleventh field of Spacing and Border; one step
// down chooses a single border, and Enter is OK.
constexpr const char* kScript =
    "answer:{TAB}{TAB}{TAB}{TAB}{TAB}{TAB}{TAB}{TAB}{TAB}{TAB}{DOWN}{ENTER};"
    "Spacing and Border...;Insert into Yorvane";

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

std::string fileText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string& editorRecord() {
  static std::string path;
  return path;
}
std::string& workFolder() {
  static std::string path;
  return path;
}

void reportEditorEnd() {
  const int editor = yv::editorProcess();
  const auto code = editor > 0 ? yv::watchedProgramExit(editor, kEndMillis) : std::nullopt;
  report("editorExit", code ? *code : -1);
}

void leave() {
  std::atexit(reportEditorEnd);
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void openEditor() { yv::test::postMenuCommand(kOpenEditor); }

// The editor writes down its choice before the command it posted has run:
// it has sent once the output file it writes for the program is whole.
bool editorHasSent() {
  if (fileText(editorRecord()).find("chose 1401") == std::string::npos) return false;
  Editor_Exchange_Record r;
  Read_Exchange_File((workFolder() + "/yveout.yve").c_str(), &r);
  const bool whole = r.valid;
  Free_Exchange_Record(&r);
  return whole;
}

// The output file the editor wrote for its Send Text, as the program reads
// it: "text|" per line, then the border count.
void reportSentBlock() {
  Editor_Exchange_Record r;
  Read_Exchange_File((workFolder() + "/yveout.yve").c_str(), &r);
  std::string lines;
  for (const Exchange_Line& l : r.lines) lines += l.text + "|";
  report("sentValid", r.valid ? 1 : 0);
  report("sentLines", lines);
  report("sentBorder", r.border);
  Free_Exchange_Record(&r);
}

// The block's texts and border lines by their block records: "line:text|"
// per text, and per border line "index:x1,y1>x2,y2;" relative to the click
// in hundredths of millimetres.
void reportBlock() {
  const std::vector<int> texts = Find_Marked_Texts();
  const std::vector<int> lines = Find_Marked_Lines();
  report("blockTexts", static_cast<int>(texts.size()));
  report("blockLines", static_cast<int>(lines.size()));
  std::string textRecords;
  int group = -1;
  double x0 = 0, y0 = 0;
  for (int symbol : texts) {
    Text_Record r;
    Read_Text_Record(&r, symbol);
    textRecords += std::to_string(r.line) + ":" + yv::symbolText(symbol) + "|";
    if (r.line == 0) {
      group = r.group;
      x0 = r.x;
      y0 = r.y;
      report("headGroup", r.group);
      report("headBox",
             frametest::hundredths(r.box_width) + "x" + frametest::hundredths(r.box_height));
    }
  }
  report("textRecords", textRecords);
  double cx = 0, cy = 0;
  frametest::clientToModel(kCorner[0], kCorner[1], cx, cy);
  report("headAtClick", std::lround(x0 - cx) == 0 && std::lround(y0 - cy) == 0 ? 1 : 0);
  std::string borderRecords;
  for (int line : lines) {
    Border_Record b;
    Read_Border_Record(&b, line);
    int p1 = 0, p2 = 0;
    Get_Line_Points(line, p1, p2);
    double x1, y1, z1, x2, y2, z2;
    Get_Point_Xyz(std::abs(p1), x1, y1, z1);
    Get_Point_Xyz(std::abs(p2), x2, y2, z2);
    const double k = Drawing_Scale_Common.baseScale;
    const auto mm = [&](double v) { return frametest::hundredths(v / k); };
    borderRecords += std::to_string(b.index) + (b.group == group ? "" : "!group") + ":" +
                     mm(x1 - x0) + "," + mm(y1 - y0) + ">" + mm(x2 - x0) + "," + mm(y2 - y0) + ";";
    if (b.index == 0) report("borderCount", b.count);
  }
  report("borderRecords", borderRecords);
  report("picture", yv::test::drawingWindowDifference(reference("editor_send_text.png")));
  report("svg", frametest::svgAgainstScreen("editor_send_text.svg"));
}

bool blockInserted() {
  return Find_Marked_Texts().size() == 2 && frametest::commandIdle() &&
         fileText(editorRecord()).find("done") != std::string::npos;
}

void placeBlock() { yv::test::clickInDrawingWindow(kCorner[0], kCorner[1]); }

void sendTextRun() {
  static constexpr Stage kStages[] = {
      {frametest::always, openEditor},
      {frametest::pointerWaitsAlone, placeBlock},
      {blockInserted,
       [] {
         reportSentBlock();
         reportBlock();
         leave();
       }},
  };
  frametest::runStages(kStages);
}

void sentOnlyRun() {
  static constexpr Stage kStages[] = {
      {frametest::always, openEditor},
      {editorHasSent,
       [] {
         reportSentBlock();
         leave();
       }},
  };
  frametest::runStages(kStages);
}

// Another process of the user posts Send Text to the program: once plainly,
// once with the editor's process id as the editor puts it.
void strangerPosts() {
  const int program = static_cast<int>(::getpid());
  const int editor = yv::editorProcess();
  const std::uint32_t send = gxEditorMessage(kEditorSendText);
  const pid_t stranger = ::fork();
  if (stranger == 0) {
    const bool plain = yv::postToProgram(program, "", send, 0, 0);
    const bool forged = yv::postToProgram(program, "", send, 0, editor);
    ::_exit(plain && forged ? 0 : 1);
  }
  int status = 0;
  ::waitpid(stranger, &status, 0);
  report("strangerPosted", WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 1 : 0);
}

bool editorOnBus() { return yv::programWindowOnBus(yv::editorProcess(), kEditorWindowClass); }

int g_polls = 0;
// A few polls later, with the program idle again.
bool aWhileLater() { return ++g_polls > 10 && frametest::commandIdle(); }

void strangerRun() {
  static constexpr Stage kStages[] = {
      {frametest::always, openEditor},
      {editorOnBus, strangerPosts},
      {aWhileLater,
       [] {
         report("waitsForPoint", Input_State.waitingForLocator != 0 ? 1 : 0);
         report("texts", static_cast<int>(Find_Marked_Texts().size()));
         report("lines", static_cast<int>(Find_Marked_Lines().size()));
         report("boxes", static_cast<int>(yv::test::messageBoxTextsShown().size()));
         report("pendingAction", yv::editorPendingAction());
         leave();
       }},
  };
  frametest::runStages(kStages);
}

class EditorSendTextRun : public frametest::EditorProgramRun {
 protected:
  void SetUp() override {
    EditorProgramRun::SetUp();
    workFolder() = work();
    editorRecord() = root() + "/yve_record.txt";
  }
  void TearDown() override {
    for (const char* name : {"YVE_TEST_TEXT", "YVE_TEST_COMMANDS", "YVE_TEST_RECORD"})
      ::unsetenv(name);
    EditorProgramRun::TearDown();
  }
  // The editor the program starts types the two lines and plays the script.
  void scriptTheEditor() {
    const std::string text = root() + "/yve_text.txt";
    std::ofstream(text) << kLines[0] << "\n" << kLines[1] << "\n";
    ::setenv("YVE_TEST_TEXT", text.c_str(), 1);
    ::setenv("YVE_TEST_COMMANDS", kScript, 1);
    ::setenv("YVE_TEST_RECORD", editorRecord().c_str(), 1);
  }
  void expectSentBlock(const std::map<std::string, std::string>& r) {
    EXPECT_EQ(r.at("sentValid"), "1");
    EXPECT_EQ(r.at("sentLines"), "Two lines|in a border|");
    EXPECT_EQ(r.at("sentBorder"), "1");
  }
};

// What already holds while the program's insertion is not in the tree: the
// editor the program started sends a two-line block with a border.
TEST_F(EditorSendTextRun, TheStartedEditorSendsItsBlockToTheProgram) {
  scriptTheEditor();
  EXPECT_EXIT(run({"yorvane"}, sentOnlyRun), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("editorExit")) << "the run did not reach its end";
  expectSentBlock(r);
  EXPECT_EQ(r.at("editorExit"), "0");
  EXPECT_NE(fileText(editorRecord()).find("typed text\nanswer armed\nchose 1302\nchose 1401\n"),
            std::string::npos)
      << fileText(editorRecord());
}

// The block the editor sent placed by the user's click: its texts, border
// lines and records, the Group Information the editor wrote down, and the
// drawing area.
TEST_F(EditorSendTextRun, SendTextInsertsTheBlockWhereTheUserPlacesIt) {
  scriptTheEditor();
  EXPECT_EXIT(run({"yorvane"}, sendTextRun), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("editorExit")) << "the run did not reach its end";
  expectSentBlock(r);
  EXPECT_EQ(r.at("blockTexts"), "2");
  EXPECT_EQ(r.at("textRecords"), "0:Two lines|1:in a border|");
  EXPECT_EQ(r.at("headAtClick"), "1");
  EXPECT_EQ(r.at("headBox"), "10000x5000");
  // A single border: top, left, right and bottom of the 100 by 50 mm box
  // from the insertion point, y downwards.
  EXPECT_EQ(r.at("blockLines"), "4");
  EXPECT_EQ(r.at("borderCount"), "1");
  EXPECT_EQ(r.at("borderRecords"),
            "0:0,0>10000,0;1:0,0>0,-5000;2:10000,0>10000,-5000;3:0,-5000>10000,-5000;");
  EXPECT_EQ(r.at("picture"), "");
  frametest::expectSvgOfRun(r, "svg", "editor_send_text.svg", 20);
  // The editor wrote down the program's answer: the block's group at its
  // insertion point, scale 1, and a layer.
  const std::string record = fileText(editorRecord());
  const std::string head = "group_information group " + r.at("headGroup") + " ";
  EXPECT_NE(record.find(head), std::string::npos) << record;
  EXPECT_NE(record.find(" scale 1.000000 layer "), std::string::npos) << record;
  EXPECT_EQ(record.find("layer none"), std::string::npos) << record;
  EXPECT_EQ(record.find("no answer"), std::string::npos) << record;
  EXPECT_EQ(r.at("editorExit"), "0");
}

TEST_F(EditorSendTextRun, ASendTextFromAnotherProcessChangesNothing) {
  g_polls = 0;
  EXPECT_EXIT(run({"yorvane"}, strangerRun), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("editorExit")) << "the run did not reach its end";
  EXPECT_EQ(r.at("strangerPosted"), "1") << "the posts did not reach the program";
  EXPECT_EQ(r.at("waitsForPoint"), "0") << "a block is being placed";
  EXPECT_EQ(r.at("texts"), "0");
  EXPECT_EQ(r.at("lines"), "0");
  EXPECT_EQ(r.at("boxes"), "0") << "something was inserted or refused";
  EXPECT_EQ(r.at("pendingAction"), "0");
  EXPECT_EQ(r.at("editorExit"), "0");
}

}  // namespace
