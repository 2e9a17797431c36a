// Hot-link mode in the running program, headless: a store of two drawings
// is made in a first run; in the second the first drawing is opened from
// the File menu, given its links, and File > Options > Hot Link is chosen.
// A click on the drawing link opens the second drawing, a layer link there
// toggles a layer, a document link starts the desktop's opener with the
// document, a program link outside the program's folders asks first and a
// No starts nothing, a GO_BACK1 link returns to the first drawing in its
// view and a right click leaves the mode.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "attributes/attribute_values.h"
#include "attributes/nga.h"
#include "base/fixed_text.h"
#include "database/entity_class.h"
#include "database/layers.h"
#include "database/records.h"
#include "database/entities.h"
#include "database/symbol_record.h"
#include "files/drawing_names.h"
#include "files/link_history.h"
#include "graphics/input_state.h"
#include "graphics/tests/screen_pixels.h"
#include "graphics/world_coordinates.h"
#include "console/prompt_form.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/repeated_test_step.h"
#include "gui/tests/recording_program.h"
#include "links/hot_link_state.h"
#include "links/link_actions.h"
#include "links/tests/virtual_transition_clock.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"
#include "database/store_chain.h"
#include "database/store_directory.h"
#include "database/store_file.h"
#include "database/store_open.h"
#include "files/drawing_chain.h"
#include "shell/tests/sub_drawing_save.h"
#include "shell/tests/text_picks.h"

namespace {

using frametest::report;
using linktest::Virtual_Transition_Clock;
using ::testing::ExitedWithCode;

constexpr int kOpenSubDrawing = 101, kSaveAsSubDrawing = 107, kHotLink = 124, kHotLinkSet = 125,
              kExitCommand = 185;
// The link dialog's Drawing action and its three fields: the option, the
// effect (7: the push upwards) and the speed (1: a second).
constexpr int kDrawingButton = 1, kOptionField = 17, kEffectField = 18, kSpeedField = 19;
constexpr int kLeft = 1, kRight = 2;

constexpr frametest::Client_Rect kFirstLink = {40, 40, 200, 80};
// The links of SECOND, saved with it: texts {x, y, x, y + height} between
// its lines, where the whole drawing in the window shows them.
// The drawing links and the GO_BACK1 link are large, under the middle of
// the drawings: the desktop road clicks there.
constexpr double kLayerLink[4] = {12, 11, 0, 14};
constexpr double kSavedFirstLink[4] = {25, 10, 0, 15};
constexpr double kBackLink[4] = {25, 12, 0, 17};
constexpr double kDocumentLink[4] = {12, 16, 0, 19};
constexpr double kProgramLink[4] = {50, 11, 0, 14};

std::string& folder() {
  static std::string f;
  return f;
}
std::string storeFile() { return folder() + "/HOTLINKS.DTA"; }

std::string drawingName() {
  return std::string(yv::trimmedRight(Current_Drawing_Names.nameInStore.view()));
}

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void put(int n, int attribute, const std::string& text) {
  Put_NGA(yv::kSymbolClass, n, attribute, text, static_cast<int>(text.size()));
}

// A text link saved with the drawing: its box comes back when it is drawn.
int linkOver(const double* box, int attribute, const std::string& text) {
  const int n = yv::test::symbolAt(box[0], box[1]);
  yv::test::giveSymbolText(n, "LINK");
  Load_Symbol(n);
  Current.symbol.rec.setDbl(yv::symbol::kHeight, box[3] - box[1]);
  Put_Symbol(n);
  put(n, attribute, text);
  return n;
}
void addSecondLinks() {
  std::string walls = "WALLS";
  Find_Or_Add_Layer(walls, 0);
  linkOver(kLayerLink, yv::link_action::kActionAttribute, "TOGGLE_LAYERS:-WALLS");
  linkOver(kBackLink, yv::link_action::kActionAttribute, "GO_BACK1");
  linkOver(kDocumentLink, yv::link_action::kTargetAttribute, "NOTE.PDF");
  linkOver(kProgramLink, yv::link_action::kTargetAttribute, folder() + "/elsewhere/TOOL.EXE");
}

// Two lines saved as FIRST, then three more as SECOND, through File > Save
// As Sub-Drawing.
void saveAs(const char* entry, int freeEntry, void (*then)()) {
  static void (*s_then)() = nullptr;
  s_then = then;
  yv::test::answerInDialog(storeFile());
  // A new store: create it; the store there: add to it.
  yv::test::clickInDialog(yv::prompt_form::kOk);
  yv::test::chooseInDialog(freeEntry);
  yv::test::answerInDialog(entry);
  yv::test::postMenuCommand(kSaveAsSubDrawing);
  frametest::runWhen([] { return yv::test::dialogStepsLeft() == 0; },
                     [] { yv::test::runWhenIdle(s_then); });
}

void makeStore() {
  yv::test::runWhenIdle([] {
    frametest::drawLines(2);
    linkOver(kSavedFirstLink, yv::link_action::kTargetAttribute, "HOTLINKS|SECOND");
    saveAs("FIRST", 1, [] {
      frametest::drawLines(3);
      addSecondLinks();
      saveAs("SECOND", 2, leave);
    });
  });
}

int wallsOn() {
  const int n = Layer_Number_Of("WALLS");
  return n > 0 ? Layer_State(n) & 1 : -1;
}

// The push that shows SECOND: each sleep of its pacing is a frame, the one
// half way through shows both drawings.
struct Push_Frames {
  int count = 0;
  std::int64_t start = 0, midAt = 0;
  pl::Surface mid;
};
Push_Frames& pushFrames() {
  static Push_Frames f;
  return f;
}
std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

void watchThePush() {
  pushFrames() = Push_Frames{};
  Virtual_Transition_Clock::start();
  pushFrames().start = Virtual_Transition_Clock::now;
  Virtual_Transition_Clock::atSleep = [] {
    Push_Frames& f = pushFrames();
    ++f.count;
    if (f.midAt == 0 && Virtual_Transition_Clock::now - f.start >= 500) {
      f.mid = yv::test::drawingWindowShot();
      f.midAt = Virtual_Transition_Clock::now - f.start;
    }
  };
}

void reportThePush() {
  Virtual_Transition_Clock::stop();
  const Push_Frames& f = pushFrames();
  report("push.frames", f.count);
  report("push.took", static_cast<int>(Virtual_Transition_Clock::now - f.start));
  report("push.mid",
         f.midAt != 0 ? yv::test::differenceFromReference(f.mid, reference("hot_link_push_mid.png"))
                      : std::string("no frame half way"));
  report("push.end", yv::test::drawingWindowDifference(reference("hot_link_push_end.png")));
}

// The clicks of the road, each given once hot-link mode waits for the
// pointer again, with what the click before it led to reported first.
struct Road_Step {
  const char* key;    // the report of the state before the click
  int symbol;         // the link clicked: its symbol, else
  const int* client;  // its client rectangle
  int button;
  void (*before)();
};
void reportState(const char* key) {
  report(std::string(key) + ".drawing", drawingName());
  report(std::string(key) + ".word", Hot_Link_State.word);
  report(std::string(key) + ".history", Link_History.index);
  report(std::string(key) + ".walls", wallsOn());
  report(std::string(key) + ".answersLeft", yv::test::dialogStepsLeft());
  char view[96];
  std::snprintf(view, sizeof view, "%.4f %.4f %.4f", View_Transform.xScale, View_Transform.xOrigin,
                View_Transform.yOrigin);
  report(std::string(key) + ".view", view);
}
const Road_Step kRoad[] = {
    // The link symbol was added to the drawing: its loss is agreed to.
    {"start", 0, kFirstLink, kLeft, [] { yv::test::clickInDialog(yv::prompt_form::kOk); }},
    {"followed", 1, nullptr, kLeft, reportThePush},
    {"toggled", 3, nullptr, kLeft, nullptr},
    // The program lies outside the program's folders: the user says No.
    {"document", 4, nullptr, kLeft, [] { yv::test::clickInDialog(yv::prompt_form::kNo); }},
    {"asked", 2, nullptr, kLeft, nullptr},
    {"back", 0, kFirstLink, kRight, nullptr},
};
std::size_t g_step = 0;
int g_firstLink = 0;

bool walkTheRoad() {
  if (g_step == std::size(kRoad)) {
    if (Hot_Link_State.word != yv::hot_link::kOff) return false;
    reportState("left");
    yv::test::runWhenIdle(leave);
    return true;
  }
  if (Input_State.waitingForLocator == 0) return false;
  const Road_Step& s = kRoad[g_step++];
  if (s.before != nullptr) s.before();
  reportState(s.key);
  int x = 0, y = 0;
  if (s.symbol != 0) {
    // The middle of the link's box as the drawing shows it.
    Load_Symbol(s.symbol);
    const yv::Extents_Block e = Current.symbol.rec.extents(yv::symbol::kExtents);
    frametest::modelToClient((e.v[0] + e.v[1]) / 2, (e.v[2] + e.v[3]) / 2, x, y);
  } else
    x = (s.client[0] + s.client[2]) / 2, y = (s.client[1] + s.client[3]) / 2;
  yv::test::clickInDrawingWindow(x, y, s.button);
  return false;
}

// File > Options > Hot Link Options > Hot Link Set: the text clicked, the
// Drawing action with the push upwards, the store typed and SECOND chosen,
// and a right click ends the command. Then File > Options > Hot Link.
void followTheLinks() {
  report("firstLinkCode", Link_Action_Code(g_firstLink));
  report("firstLinkOption",
         yv::attributeText(yv::link_action::kOptionAttribute, g_firstLink, yv::kSymbolClass));
  g_step = 0;
  watchThePush();
  yv::test::postMenuCommand(kHotLink);
  yv::test::runUntilDone(5, walkTheRoad);
}

void linkTheFirstText() {
  frametest::textsOverClientRects(&kFirstLink, 1, &g_firstLink);
  yv::test::typeInDialog(kOptionField, "1");
  yv::test::typeInDialog(kEffectField, "7");
  yv::test::typeInDialog(kSpeedField, "1");
  yv::test::clickInDialog(kDrawingButton);
  yv::test::answerInDialog(storeFile());
  yv::test::chooseInDialog(2);  // SECOND
  yv::test::postMenuCommand(kHotLinkSet);
  frametest::pickTextMiddlesAndEnd(&kFirstLink, 1);
  frametest::runWhen(
      [] {
        return yv::test::dialogStepsLeft() == 0 &&
               frametest::textPicks().next >= frametest::textPicks().count;
      },
      [] { yv::test::runWhenIdle(followTheLinks); });
}

void openFirstAndFollow() {
  yv::test::runWhenIdle([] {
    yv::test::answerInDialog(storeFile());
    yv::test::chooseInDialog(1);
    yv::test::postMenuCommand(kOpenSubDrawing);
    frametest::runWhen([] { return Drawing_Counts.inUse(yv::kLineClass) > 0; },
                       [] { yv::test::runWhenIdle(linkTheFirstText); });
  });
}

// A desktop that opens PDF documents with a viewer, and stand-ins for its
// opener and for the program a link names, which record how they started.
class HotLinkRoad : public frametest::ProgramRunBase {
 protected:
  void SetUp() override {
    ProgramRunBase::SetUp();
    const std::string home = root() + "/home";
    write(home + "/mime/globs2", "50:application/pdf:*.pdf\n");
    write(home + "/applications/viewer.desktop",
          "[Desktop Entry]\nType=Application\nName=Viewer\nExec=viewer %f\n");
    write(root() + "/xdgconfig/mimeapps.list",
          "[Default Applications]\napplication/pdf=viewer.desktop\n");
    ::setenv("XDG_DATA_DIRS", home.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (root() + "/xdgconfig").c_str(), 1);
    ::setenv("XDG_CONFIG_DIRS", (root() + "/xdgconfig").c_str(), 1);
    {
      const helptest::Recording_Programs outside(root() + "/elsewhere");
      outside.add("tool");
    }
    programs_ = std::make_unique<helptest::Recording_Programs>(root() + "/bin");
    programs_->add("xdg-open");
  }
  void TearDown() override {
    programs_.reset();
    for (const char* v : {"XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"}) ::unsetenv(v);
    ProgramRunBase::TearDown();
  }
  static void write(const std::string& file, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    std::ofstream(file) << text;
  }
  std::unique_ptr<helptest::Recording_Programs> programs_;
};

TEST_F(HotLinkRoad, EachLinkOfTheRoadDoesItsActionAndBackReturnsWithTheView) {
  folder() = root();
  frametest::runWatchdogLimits().stepHeldMs = 20000;
  EXPECT_EXIT(run({"yorvane"}, makeStore), ExitedWithCode(0), "");
  ASSERT_TRUE(std::filesystem::exists(storeFile()));
  // The desktop road opens the same store.
  if (const char* update = std::getenv("YV_UPDATE_REFERENCES"); update && *update == '1')
    std::filesystem::copy_file(storeFile(),
                               std::string(YV_SOURCE_DIR) + "/desktop/tests/data/HOTLINKS.DTA",
                               std::filesystem::copy_options::overwrite_existing);
  write(root() + "/NOTE.PDF", "%PDF");
  EXPECT_EXIT(run({"yorvane"}, openFirstAndFollow), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("left.word")) << "the run did not leave hot-link mode";
  EXPECT_EQ(r.at("start.drawing"), "FIRST");
  EXPECT_EQ(r.at("start.word"), "1");
  EXPECT_EQ(r.at("firstLinkCode"), "1") << "a drawing link";
  EXPECT_EQ(r.at("firstLinkOption"), "501") << "the push upwards, its option 1";
  EXPECT_EQ(r.at("followed.drawing"), "SECOND");
  EXPECT_GT(std::stoi(r.at("push.frames")), 15) << "paced in groups of about 50 ms";
  EXPECT_GE(std::stoi(r.at("push.took")), 900);
  EXPECT_LE(std::stoi(r.at("push.took")), 1200);
  EXPECT_EQ(r.at("push.mid"), "") << "half way the push shows both drawings";
  EXPECT_EQ(r.at("push.end"), "") << "the push ends on SECOND";
  EXPECT_EQ(r.at("followed.walls"), "1");
  EXPECT_EQ(r.at("toggled.drawing"), "SECOND");
  EXPECT_EQ(r.at("toggled.walls"), "0");
  const auto opened = programs_->waitForRuns("xdg-open");
  ASSERT_EQ(opened.size(), 1u) << "the document link starts the desktop's opener once";
  ASSERT_EQ(opened[0].size(), 1u);
  EXPECT_EQ(std::filesystem::path(opened[0][0]), std::filesystem::path(root()) / "NOTE.PDF");
  EXPECT_TRUE(programs_->runs("tool").empty() &&
              !std::filesystem::exists(root() + "/elsewhere/tool.args"))
      << "the program link answered No starts nothing";
  EXPECT_EQ(r.at("asked.drawing"), "SECOND");
  EXPECT_EQ(r.at("asked.answersLeft"), "0") << "the program link asked";
  EXPECT_EQ(r.at("back.drawing"), "FIRST");
  EXPECT_EQ(r.at("back.history"), r.at("start.history"));
  EXPECT_EQ(r.at("back.view"), r.at("start.view"));
  EXPECT_EQ(r.at("left.word"), "0");
  EXPECT_EQ(r.at("left.drawing"), "FIRST");
}

}  // namespace
