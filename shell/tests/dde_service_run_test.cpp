// The DDE service "Yorvane" in the running program, headless, on a bus
// folder of the test's own: a drawing whose points are named PUMP and VALVE
// is opened from the File menu, and yvdde processes started by the test
// list the names, poke a description into PUMP, read it back, see it
// arrive at a running advise, add a named point and redraw it, and have
// bad commands answered not processed; Edit > Undo takes the point away.
// While Line > Add waits for a point, a poke is answered busy and changes
// nothing. Each run ends the process, so it runs in a death test.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "attributes/dde_attribute_text.h"
#include "attributes/nga.h"
#include "base/dde_service.h"
#include "console/drawing_counts.h"
#include "console/prompt_form.h"
#include "database/entity_class.h"
#include "database/point_store.h"
#include "database/records.h"
#include "files/drawing_entities.h"
#include "graphics/tests/golden_images.h"
#include "gui/application_dialogs.h"
#include "gui/file_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "links/dde_commands.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"
#include "shell/tests/text_run_steps.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kOpenSubDrawing = 101, kSaveAsSubDrawing = 107, kExitCommand = 185;
constexpr int kEditUndo = 186, kLineAdd = 283, kRightButton = 2;
constexpr int kDescription = 5;

std::string& folder() {
  static std::string f;
  return f;
}
std::string store() { return folder() + "/NAMED.DTA"; }

std::string fileText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A yvdde process of the run: its output goes to a file of its own.
struct Client {
  pid_t pid = -1;
  std::string output;
  int status = -1;
};

// The installed yvdde beside the test program, and its argument vector.
struct Yvdde_Command {
  std::string program = fs::read_symlink("/proc/self/exe").parent_path() / "yvdde";
  std::vector<std::string> words;
  std::vector<char*> argv;
  explicit Yvdde_Command(const std::vector<std::string>& args) : words{program} {
    words.insert(words.end(), args.begin(), args.end());
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
  }
};

Client startYvdde(const std::vector<std::string>& args, const std::string& name) {
  Yvdde_Command command(args);
  const std::string& program = command.program;
  auto& argv = command.argv;
  Client c;
  c.output = folder() + "/" + name + ".out";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, c.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  if (::posix_spawn(&c.pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0)
    c.pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return c;
}

// The same as a process of another user (the program runs as root): it
// drops to user nobody before yvdde starts.
Client startYvddeAsAnotherUser(const std::vector<std::string>& args, const std::string& name) {
  Yvdde_Command command(args);
  const std::string& program = command.program;
  auto& argv = command.argv;
  Client c;
  c.output = folder() + "/" + name + ".out";
  const int out = ::open(c.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  c.pid = ::fork();
  if (c.pid == 0) {
    if (::dup2(out, 1) < 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(99);
    ::execv(program.c_str(), argv.data());
    ::_exit(98);
  }
  ::close(out);
  return c;
}

// Whether the client has ended; its exit status is then kept.
bool ended(Client& c) {
  if (c.pid <= 0) return true;
  int status = 0;
  if (::waitpid(c.pid, &status, WNOHANG) != c.pid) return false;
  c.status = WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
  c.pid = -1;
  return true;
}

// Ends a client that still runs (never a process id of 0 or below, which
// would signal a whole group or every process).
void stop(Client& c) {
  if (c.pid > 0) ::kill(c.pid, SIGTERM);
}

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

// The first run: two named points and an unnamed one, saved into entry
// NAMED of a new store.
void drawAndSave() {
  yv::test::runWhenIdle([] {
    int st = 0;
    const int pump = yv::drawing::newPointRecord(40, 40, 0, st);
    const int valve = yv::drawing::newPointRecord(120, 60, 0, st);
    yv::drawing::newPointRecord(80, 70, 0, st);
    Put_NGA(yv::kPointClass, pump, 1, "PUMP", 4);
    Put_NGA(yv::kPointClass, valve, 1, "VALVE", 5);
    yv::test::answerInDialog(store());
    yv::test::clickInDialog(yv::prompt_form::kOk);  // a new store: create it
    yv::test::chooseInDialog(1);                    // the first free entry
    yv::test::answerInDialog("NAMED");
    yv::test::postMenuCommand(kSaveAsSubDrawing);
    frametest::runWhen([] { return yv::test::dialogStepsLeft() == 0; },
                       [] { yv::test::runWhenIdle(leave); });
  });
}

// The steps of the second run, one client at a time (the advise runs
// beside them).
struct Step {
  const char* key;
  std::vector<std::string> args;
  bool beside = false;       // runs on beside the steps after it (the advise)
  bool anotherUser = false;  // runs as another user
};
const std::vector<Step>& steps() {
  static const std::vector<Step> s = {
      {"topics", {"System", "request", "Topics"}},
      {"poke", {"PUMP", "poke", "DESCRPTN", "Main pump"}},
      {"request", {"PUMP", "request", "DESCRPTN"}},
      {"advise", {"PUMP", "advise", "DESCRPTN"}, true},
      {"pokeNoLineEnd", {"-n", "PUMP", "poke", "DESCRPTN", "Other pump"}},
      {"pokeAgain", {"PUMP", "poke", "DESCRPTN", "Spare pump"}},
      {"itemList", {"PUMP", "request", "TopicItemList"}},
      {"unknownTopic", {"NOBODY", "request", "DESCRPTN"}},
      {"add", {"command", "execute", "[point_add(\"NEW\", 50, 45, 0)]"}},
      {"addB", {"command", "execute", "[point_add(\"B\",110, 45,0)]"}},
      {"addC", {"command", "execute", "[point_add(\"C\", 110,  90, 0)]"}},
      {"addD", {"command", "execute", "[point_add(\"D\", 50, 90, 0)]"}},
      {"boxMissing", {"command", "execute", "[box_add(\"NEW\",\"B\",\"C\",\"NOBODY\")]"}},
      {"box", {"command", "execute", "[box_add(\"NEW\",\"B\",\"C\",\"D\")]"}},
      {"move", {"command", "execute", "[point_move(\"C\",118,96,0)]"}},
      {"redraw", {"command", "execute", "[redraw]"}},
      {"addOpenQuote", {"command", "execute", "[point_add(\"BAD, 1, 2, 3)]"}},
      {"addTooFew", {"command", "execute", "[point_add(\"BAD\", 1, 2)]"}},
      {"moveMissing", {"command", "execute", "[point_move(\"NOBODY\", 1, 2, 3)]"}},
      {"unknownCommand", {"command", "execute", "[erase_all]"}},
      {"anotherUser", {"PUMP", "poke", "DESCRPTN", "Theirs"}, false, true},
      {"afterAnotherUser", {"PUMP", "request", "DESCRPTN"}},
  };
  return s;
}

Client g_advise, g_client;
std::size_t g_step = 0;

void nextStep();

// A client's output on one report line.
std::string oneLine(std::string text) {
  for (char& c : text)
    if (c == '\n') c = '|';
  return text;
}

void reportStep() {
  const Step& s = steps()[g_step];
  report(std::string(s.key) + ".exit", g_client.status);
  report(std::string(s.key) + ".out", oneLine(fileText(g_client.output)));
  if (std::string(s.key) == "redraw") {
    report("newPoint", dde_find_point_id("NEW") > 0 ? 1 : 0);
    report("lines", Drawing_Counts.inUse(yv::kLineClass));
    report("picture",
           yv::test::drawingWindowDifference(std::string(YV_TEST_DATA) + "/dde_point_add.png"));
  }
  ++g_step;
  yv::test::runWhenIdle(nextStep);
}

// What each Edit > Undo took back: the move, the box, the last point.
int g_undos = 0;

void undoOnce(void (*then)()) {
  static void (*s_then)() = nullptr;
  s_then = then;
  yv::test::postMenuCommand(kEditUndo);
  frametest::runWhen(frametest::commandIdle, [] { yv::test::runWhenIdle(s_then); });
}

void busyDuringPointWait();

void afterUndo() {
  ++g_undos;
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(dde_find_point_id("C"), x, y, z);
  report("undo" + std::to_string(g_undos),
         std::to_string(std::lround(x)) + "," +
             std::to_string(Drawing_Counts.inUse(yv::kLineClass)) + "," +
             std::to_string(dde_find_point_id("D") > 0 ? 1 : 0));
  if (g_undos < 3) return undoOnce(afterUndo);
  busyDuringPointWait();
}

void busyDuringPointWait() {
  // Line > Add waits for its first point: a poke now must wait.
  yv::test::postMenuCommand(kLineAdd);
  frametest::runWhen(frametest::pointerWaitsAlone, [] {
    g_client = startYvdde({"PUMP", "poke", "DESCRPTN", "Changed"}, "busy");
    frametest::runWhen(
        [] { return ended(g_client); },
        [] {
          report("busy.exit", g_client.status);
          report("busyValue",
                 ddeAttributeText(yv::kPointClass, dde_find_point_id("PUMP"), kDescription));
          yv::test::clickInDrawingWindow(300, 200, kRightButton);
          frametest::runWhen(frametest::commandIdle, [] { yv::test::runWhenIdle(leave); });
        });
  });
}

void nextStep() {
  if (g_step == steps().size()) {
    stop(g_advise);
    frametest::runWhen([] { return ended(g_advise); },
                       [] {
                         report("advise.exit", g_advise.status);
                         report("advise.out", oneLine(fileText(g_advise.output)));
                         undoOnce(afterUndo);
                       });
    return;
  }
  const Step& s = steps()[g_step];
  if (s.beside) {
    g_advise = startYvdde(s.args, s.key);
    ++g_step;
    frametest::runWhen([] { return yv::dde::adviseLinkCount() == 1 || ended(g_advise); },
                       [] { yv::test::runWhenIdle(nextStep); });
    return;
  }
  g_client = s.anotherUser ? startYvddeAsAnotherUser(s.args, s.key) : startYvdde(s.args, s.key);
  frametest::runWhen([] { return ended(g_client); }, reportStep);
}

void openAndTalk() {
  yv::test::runWhenIdle([] {
    yv::test::answerInDialog(store());
    yv::test::chooseInDialog(1);
    yv::test::postMenuCommand(kOpenSubDrawing);
    frametest::runWhen([] { return Drawing_Counts.inUse(yv::kPointClass) == 3; },
                       [] { yv::test::runWhenIdle(nextStep); });
  });
}

// The road through Options > Non Graphics Attributes > Attach: the point at
// (80, 70) of the drawing has no name until the user gives it one.
constexpr int kAttach = 556, kNameAttributeEntry = 1, kPointKindEntry = 1;
constexpr double kUnnamed[2] = {80, 70};

void attachThenTalk() {
  // While Attach waits for its pick, a poke waits too.
  g_client = startYvdde({"PUMP", "poke", "DESCRPTN", "During the pick"}, "attachBusy");
  frametest::runWhen(
      [] { return ended(g_client); },
      [] {
        report("attachBusy.exit", g_client.status);
        int cx = 0, cy = 0;
        frametest::modelToClient(kUnnamed[0], kUnnamed[1], cx, cy);
        yv::test::answerInDialog("PUMP2");
        yv::test::clickInDrawingWindow(cx, cy);
        frametest::runWhen(
            [] {
              return ddeAttributeText(yv::kPointClass, 3, 1) == "PUMP2" &&
                     frametest::pointerWaitsAlone();
            },
            [] {
              // The next pick is cancelled, and so are the kind and the list.
              yv::test::clickInDialog(yv::prompt_form::kCancel);
              yv::test::clickInDialog(yv::prompt_form::kCancel);
              yv::test::clickInDrawingWindow(300, 200, kRightButton);
              frametest::runWhen(frametest::commandIdle, [] {
                g_client = startYvdde({"PUMP2", "poke", "DESCRPTN", "Attached"}, "attachedPoke");
                frametest::runWhen(
                    [] { return ended(g_client); },
                    [] {
                      report("attachedPoke.exit", g_client.status);
                      g_client = startYvdde({"PUMP2", "request", "DESCRPTN"}, "attachedRequest");
                      frametest::runWhen([] { return ended(g_client); },
                                         [] {
                                           report("attachedRequest.exit", g_client.status);
                                           report("attachedRequest.out",
                                                  oneLine(fileText(g_client.output)));
                                           yv::test::runWhenIdle(leave);
                                         });
                    });
              });
            });
      });
}

void openAndAttach() {
  yv::test::runWhenIdle([] {
    yv::test::answerInDialog(store());
    yv::test::chooseInDialog(1);
    yv::test::postMenuCommand(kOpenSubDrawing);
    frametest::runWhen([] { return Drawing_Counts.inUse(yv::kPointClass) == 3; },
                       [] {
                         // Attach reads the control file first: its name
                         // prompt's Browse button, the file chosen.
                         const std::string control = folder() + "/NGACONT.YVA";
                         std::ofstream(control) << "ENT-NAME\n\n";
                         yv::test::answerFileChooser(control);
                         yv::test::clickInDialog(yv::prompt_form::kBrowse);
                         yv::test::chooseInDialog(kNameAttributeEntry);
                         yv::test::chooseInDialog(kPointKindEntry);
                         yv::test::postMenuCommand(kAttach);
                         frametest::runWhen(frametest::pointerWaitsAlone, attachThenTalk);
                       });
  });
}

class DdeServiceRun : public frametest::ProgramRunBase {
 protected:
  void SetUp() override {
    ProgramRunBase::SetUp();
    folder() = root();
    bus_ = root() + "/bus";
    fs::create_directory(bus_);
    fs::permissions(bus_, fs::perms::owner_all);
    ::setenv("YV_BUS_DIR", bus_.c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("YV_BUS_DIR");
    ProgramRunBase::TearDown();
  }
  std::string bus_;
};

TEST_F(DdeServiceRun, OtherProgramsReadPokeAdviseAndDrawNamedPoints) {
  ASSERT_EQ(::getuid(), 0u) << "runs as root, to start a client as another user";
  EXPECT_EXIT(run({"yorvane"}, drawAndSave), ExitedWithCode(0), "");
  ASSERT_TRUE(fs::exists(store()));
  EXPECT_EXIT(run({"yorvane"}, openAndTalk), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("topics.exit")) << "the run did not reach the clients";
  const struct {
    const char* key;
    int exit;
    const char* out;
  } expected[] = {
      {"topics", 0, "PUMP\tVALVE|"},
      {"poke", 0, ""},
      {"request", 0, "Main pump|"},
      {"pokeNoLineEnd", 1, ""},
      {"pokeAgain", 0, ""},
      {"itemList", 0, "DESCRPTN|"},
      {"unknownTopic", 3, ""},
      {"add", 0, ""},
      {"addB", 0, ""},
      {"addC", 0, ""},
      {"addD", 0, ""},
      {"boxMissing", 1, ""},
      {"box", 0, ""},
      {"move", 0, ""},
      {"redraw", 0, ""},
      {"addOpenQuote", 1, ""},
      {"addTooFew", 1, ""},
      {"moveMissing", 1, ""},
      {"unknownCommand", 1, ""},
      {"anotherUser", 3, ""},
      {"afterAnotherUser", 0, "Spare pump|"},
  };
  for (const auto& e : expected) {
    SCOPED_TRACE(e.key);
    ASSERT_TRUE(r.count(std::string(e.key) + ".exit"));
    EXPECT_EQ(r.at(std::string(e.key) + ".exit"), std::to_string(e.exit));
    EXPECT_EQ(r.at(std::string(e.key) + ".out"), e.out);
  }
  EXPECT_EQ(r.at("newPoint"), "1");
  EXPECT_EQ(r.at("lines"), "4") << "the box of four named points";
  EXPECT_EQ(r.at("picture"), "");
  EXPECT_EQ(r.at("advise.out"), "Spare pump|") << "the advise saw the poke after it started";
  EXPECT_EQ(r.at("advise.exit"), std::to_string(100 + SIGTERM)) << "the advise ran until ended";
  // x of C, the lines, whether D is there, after each Edit > Undo.
  EXPECT_EQ(r.at("undo1"), "110,4,1") << "the move was taken back";
  EXPECT_EQ(r.at("undo2"), "110,0,1") << "the box was taken back";
  EXPECT_EQ(r.at("undo3"), "110,0,0") << "the last point added was taken away";
  EXPECT_EQ(r.at("busy.exit"), "2");
  EXPECT_EQ(r.at("busyValue"), "Spare pump") << "the busy poke changed nothing";
}

}  // namespace

namespace {

// The drawing of the desktop road is the first run's store.
TEST_F(DdeServiceRun, TheDesktopRoadDrawingIsSavedByTheProgram) {
  EXPECT_EXIT(run({"yorvane"}, drawAndSave), ExitedWithCode(0), "");
  ASSERT_TRUE(fs::exists(store()));
  if (devicetest::updating())
    fs::copy_file(store(), std::string(YV_SOURCE_DIR) + "/desktop/tests/data/NAMED.DTA",
                  fs::copy_options::overwrite_existing);
}

// The point named through Options > Non Graphics Attributes > Attach.
TEST_F(DdeServiceRun, APointNamedThroughAttachIsServed) {
  EXPECT_EXIT(run({"yorvane"}, drawAndSave), ExitedWithCode(0), "");
  ASSERT_TRUE(fs::exists(store()));
  // A road that stops does so in half a minute, not two.
  frametest::runWatchdogLimits().stepHeldMs = 30000;
  EXPECT_EXIT(run({"yorvane"}, openAndAttach), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("attachBusy.exit")) << "Attach did not wait for a pick";
  EXPECT_EQ(r.at("attachBusy.exit"), "2");
  ASSERT_TRUE(r.count("attachedRequest.exit")) << "the point was not named";
  EXPECT_EQ(r.at("attachedPoke.exit"), "0");
  EXPECT_EQ(r.at("attachedRequest.exit"), "0");
  EXPECT_EQ(r.at("attachedRequest.out"), "Attached|");
}

}  // namespace
