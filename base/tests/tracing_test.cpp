/*
 * Drives the program's tracing channels and checks what each leaves behind: the trace file and
 * debug window, the ctrace file, error lines, counters, elapsed times, the ring dump and the
 * viewer's blocks. Their state is global to the process, so a channel is initialised from its
 * variable or ini key, used, and closed before its file is read. The fixture closes the main
 * channels again after each of its tests so that a failure in one does not spill into the next.
 */
#include "base/tracing.h"

#include <gtest/gtest.h>

#include "bridge/bridge_hooks.h"
#include "bridge/message_box.h"
#include "base/pending.h"
#include "base/host_path.h"
#include "base/tests/base_fixture.h"
#include "platform/window/test.h"
#include "platform/window/window.h"

namespace {

class Tracing : public basetest::TempFolder {
 protected:
  // Boxes and the debug window are the system's, as in the program.
  void SetUp() override {
    TempFolder::SetUp();
    yv::installBridgeHooks();
  }
  // Each channel is closed whether or not the test opened it, so closing an unopened one has to be
  // harmless. This comes before the folder is removed, because the trace file lies in it.
  void TearDown() override {
    trcClose();
    ctraceClose();
    errClose();
    errVerbose(0);
    ::unsetenv("_YVDEB");
    TempFolder::TearDown();
  }
  // The variable has to be set before trcInit, which is given its name and takes the mode from its
  // value.
  void startTrace(const char* value) {
    ::setenv("_YVDEB", value, 1);
    trcInit("_YVDEB");
  }
};

TEST_F(Tracing, TheVariableSwitchesTheTraceFile) {
  // Only 1 and 2 switch the trace on; another number or an empty value gives mode 0 and no file.
  struct Case {
    const char* value;
    int mode;
  } cases[] = {{"1", 1}, {"2", 2}, {"3", 0}, {"", 0}};
  for (const auto& c : cases) {
    // The file of the previous case is removed first, or the check that mode 0 writes none would
    // find the old one.
    std::filesystem::remove(path("trace"));
    startTrace(c.value);
    EXPECT_EQ(trcGetMode(), c.mode) << c.value;
    trcPrintf("line %d\n", 7);
    trcClose();
    if (c.mode == 0) {
      EXPECT_FALSE(exists("trace")) << c.value;
    } else {
      EXPECT_EQ(read("trace"), "Starting Trace>...\nline 7\n") << c.value;
    }
  }
  trcPrintf("not written\n");
  EXPECT_FALSE(exists("trace") && read("trace").find("not written") != std::string::npos);
}

TEST_F(Tracing, DebugWindowMenuSwitchesAndPause) {
  startTrace("2");
  // After 101 lines are dropped, and after 100 they are written again. Command 102 does not hold
  // lines back: "paused" still reaches the file, ahead of the <<>> line.
  trcMenuCommand(101);
  trcPrintf("hidden\n");
  trcMenuCommand(100);
  // The percent sign arrives as an argument and must not be read as a format again. The echo adds
  // no line end, so the next text joins it as "shown 100%paused".
  trcEcho("shown %s", "100%");
  yv::test::clearShownBoxes();
  trcMenuCommand(102);
  trcPrintf("paused\n");
  trcMenuCommand(103);
  ASSERT_EQ(yv::test::shownBoxes().size(), 1u);
  EXPECT_EQ(yv::test::shownBoxes()[0].caption, "<<>>");
  trcClose();
  EXPECT_EQ(read("trace"), "Starting Trace>...\nshown 100%paused\n<<>> paused\n\n");
}

TEST_F(Tracing, ModeTwoOpensTheDebugWindowWhoseMenuSwitchesTheTrace) {
  pl::test::reset();
  startTrace("2");
  ASSERT_TRUE(trcDebugWindowOpen());
  pl::Window w = pl::kNoWindow;
  // The test holds no handle to the debug window, so it looks for the title among the top-level
  // windows.
  for (pl::Window t : pl::topLevelWindows()) {
    if (pl::windowText(t) == "Yorvane Debug Window") w = t;
  }
  ASSERT_NE(w, pl::kNoWindow);
  EXPECT_EQ(pl::classNameOf(w), "y6debug");
  // The queue is emptied after the choice so that a posted command is handled before the next
  // trace line is printed. A failed ASSERT_TRUE in here leaves only the lambda, not the test.
  auto choose = [w](int id) {
    ASSERT_TRUE(pl::test::chooseMenuItem(w, id));
    pl::Message m;
    while (pl::peekMessage(m)) pl::dispatchMessage(m);
  };
  // The lines are drawn: the client area is no longer all one colour.
  trcPrintf("a line of trace text\n");
  // Painting is forced now; the pixels copied next would otherwise not be sure to hold the new
  // line.
  pl::updateWindow(w);
  const pl::Surface shown = pl::test::windowPixels(w);
  ASSERT_GT(shown.width(), 0);
  bool inked = false;
  for (int y = 0; y < shown.height() && !inked; ++y) {
    for (int x = 0; x < shown.width() && !inked; ++x)
      inked = shown.pixel(x, y) != shown.pixel(0, 0);
  }
  EXPECT_TRUE(inked);
  choose(101);
  trcPrintf("hidden\n");
  choose(100);
  trcPrintf("shown\n");
  trcClose();
  EXPECT_FALSE(trcDebugWindowOpen());
  EXPECT_EQ(read("trace"), "Starting Trace>...\na line of trace text\nshown\n");
  pl::test::reset();
}

TEST_F(Tracing, WindowLinesAreNumberedWithoutLineFeeds) {
  startTrace("2");
  // One call makes one window line, however many line feeds it holds; each becomes a blank. The
  // numbers start at 0 with the opening line.
  trcPrintf("a\nb\n");
  ASSERT_EQ(trcWindowLines().size(), 2u);
  EXPECT_EQ(trcWindowLines()[0], "0: Starting Trace>... ");
  EXPECT_EQ(trcWindowLines()[1], "1: a b ");
}

TEST_F(Tracing, PendingBodiesReachTheTrace) {
  startTrace("1");
  yv::pendingCall("Some_Service", "x.cpp", 12);
  trcClose();
  EXPECT_NE(read("trace").find("pending> Some_Service (x.cpp:12)"), std::string::npos);
}

TEST_F(Tracing, CTraceFollowsTheMiscellaneousKey) {
  struct Case {
    const char* value;
    bool written;
  } cases[] = {{"2", false}, {"3", true}, {"0", false}};
  for (const auto& c : cases) {
    write("main.ini", std::string("[miscellaneous]\nctrace=") + c.value + "\n");
    setMainIniFile(path("main.ini").c_str());
    const std::string ctrace = yv::hostFileName(yv::workDir() + "ctrace.txt");
    std::filesystem::remove(ctrace);
    char where[512] = "";
    // The result is the trace level when the file is opened and 0 otherwise, so 2 in the ini file
    // gives 0 as well.
    EXPECT_EQ(ctraceInit(where, sizeof where), c.written ? 3 : 0);
    ctracePrintf("value %d\n", 5);
    ctraceClose();
    EXPECT_EQ(std::filesystem::exists(ctrace), c.written) << c.value;
    if (c.written) {
      // The caller gets the program's own spelling of the path, while the test opens the file
      // through its host spelling.
      EXPECT_EQ(std::string(where), yv::workDir() + "ctrace.txt");
      std::ifstream in(ctrace);
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "value 5\n");
    }
  }
  setMainIniFile("");
}

TEST_F(Tracing, ErrorLinesLoseTheirPrefixUnlessVerbose) {
  // The lambda captures nothing, so the list must be static for it to be reachable; clear() then
  // allows the test to run more than once.
  static std::vector<std::string> hooked;
  hooked.clear();
  errSetHook([](const char* line) { hooked.emplace_back(line); });
  EXPECT_FALSE(errLine("scFree> size 0"));  // disabled
  errEnable(1);
  EXPECT_TRUE(errLine("scFree> size 0"));
  EXPECT_FALSE(errMsg("quiet> only when verbose"));
  errVerbose(1);
  EXPECT_TRUE(errLine("scFree> size 0"));
  errPrintf1("count> %ld", 42);
  errSetHook(nullptr);
  // The first errLine came before errEnable and errMsg before errVerbose, so neither reached the
  // hook. Without verbose the text up to and including '>' is cut, leaving " size 0".
  EXPECT_EQ(hooked, (std::vector<std::string>{" size 0", "scFree> size 0", "count> 42"}));
  errSetCount(4);
  EXPECT_EQ(errGetCount(), 4);
  errClose();
  EXPECT_EQ(errGetCount(), 0);
  EXPECT_FALSE(errSetStream(nullptr));
}

TEST(PerformanceCounters, LapStopsThePreviousSlot) {
  qpInit();
  qpStart(5);
  // The lap ends slot 5 and starts slot 6, which is why slot 5 has no stop of its own.
  qpLap(6);
  qpStop(6);
  EXPECT_GE(qpTotal(5), 0);
  EXPECT_EQ(qpTotal(250), 0);
}

TEST_F(Tracing, RingKeepsTheNewest99AndNamesThemFromTheMap) {
  write("PROG.MAP", "0 0 start\n100 1 skipped\n200 0 middle\n300 0 end\n");
  ktrSetProgram(path("PROG").c_str());
  EXPECT_EQ(ktrDumpFile(), root() + "/ST.DUM");
  // The numbers pushed are 2 to 300 in steps of 2; the newest 99 reach down to 300 - 98 * 2 = 104.
  for (int i = 1; i <= 150; ++i) ktrPush(i * 2);
  ktrDump();
  std::ifstream in(path("ST.DUM"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 99u);
  EXPECT_EQ(lines.front(), "300 0 ");      // at the last start: no name
  EXPECT_EQ(lines[1], "298 10 middle");    // (298 - 200) / 100 * 10 rounded
  // The line marked 1 is skipped, so start runs from 0 to 200 and 104 / 200 * 10 = 5.2 gives 5.
  EXPECT_EQ(lines.back(), "104 5 start");  // the 99th newest
  ktrPop();
  ktrDump();
  std::ifstream again(path("ST.DUM"));
  std::string first;
  std::getline(again, first);
  EXPECT_EQ(first, "298 10 middle");
}

}  // namespace

namespace {
TEST(ElapsedTime, ReportOnlyWhileSwitchedOn) {
  std::FILE* out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(elapsedMark(0), 0);
  EXPECT_GE(elapsedMark(1), 0);
  elapsedSetReport(0);
  elapsedReport(out, "quiet", 5);
  // The call returns the setting it replaces, here the 0 from before.
  EXPECT_EQ(elapsedSetReport(1), 0);
  elapsedReport(out, "Regen", 3725);
  elapsedSetReport(0);
  std::rewind(out);
  char line[128] = "";
  ASSERT_NE(std::fgets(line, sizeof line, out), nullptr);
  // 3725 seconds are 1 * 3600 + 2 * 60 + 5, written without leading zeros. As this is the first
  // line, the "quiet" report left nothing.
  EXPECT_STREQ(line, "Elapsed-time (3725)  Regen >> 1:2:5\n");
  EXPECT_EQ(std::fgets(line, sizeof line, out), nullptr);
  std::fclose(out);
}
}  // namespace

// The blocks sent to the trace viewer are kept only as far as the newest
// ten thousand: a long session's traces do not grow without end.
TEST(TraceViewerBlocks, KeepOnlyTheNewest) {
  for (int i = 0; i < 25000; ++i) viewerWindowSend(std::to_string(i).c_str());
  const auto& sent = viewerWindowSent();
  // The two bounds leave room for dropping old blocks in batches: the count may fall after a cut,
  // but not below 5000.
  EXPECT_LE(sent.size(), 10000u);
  EXPECT_GE(sent.size(), 5000u);
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back(), "24999");
}
