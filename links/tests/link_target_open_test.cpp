// Link targets opened by their kind: each start is an argument vector (a
// stand-in program records what it was given), a document goes to the
// program of its association or the desktop's opener, a web address gets
// "http://", programs are found by their name without ".EXE", and words
// that a shell would read are passed on as they are.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "bridge/bridge.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "gui/message_boxes.h"
#include "links/link_targets.h"
#include "links/tests/sounds_played.h"
#include "links/tests/link_target_fixture.h"

namespace {

namespace fs = std::filesystem;
using Args = std::vector<std::string>;

class LinkTargetOpen : public linktest::Link_Target_Folders {
 protected:
  void SetUp() override {
    Link_Target_Folders::SetUp();
    write("work/DOCS/PLAN.PDF", "%PDF");
    write("work/DOCS/NOTE.DOC", "doc");
    write("work/DOCS/R;$(X)`Y` &.PDF", "%PDF");
    addProgram("install/tool");
    addProgram("elsewhere/prog");
    write("work/ASSOCIAT.YVA", "1\n.DOC \n" + yv::fixedField(path("bin/viewer"), 256) + "\n");
    Read_Associations();
  }
};

TEST_F(LinkTargetOpen, EachKindStartsItsProgramWithTheTargetAsOneArgument) {
  const struct Case {
    std::string target;
    std::string program;  // the stand-in that is to run
    Args args;
  } cases[] = {
      {"DOCS\\PLAN.PDF", "bin/xdg-open", {path("work/DOCS/PLAN.PDF")}},
      {"DOCS\\NOTE.DOC", "bin/viewer", {path("work/DOCS/NOTE.DOC")}},
      {"WWW.EXAMPLE.COM", "bin/xdg-open", {"http://WWW.EXAMPLE.COM"}},
      {"http://example.com/a?b=1;c=$(d)", "bin/xdg-open", {"http://example.com/a?b=1;c=$(d)"}},
      {"TOOL.EXE", "install/tool", {}},
      {"TOOL.EXE PLAN.TXT 2", "install/tool", {"PLAN.TXT", "2"}},
      {"TOOL.EXE ; rm -rf x $(touch y) `z` | w",
       "install/tool",
       {";", "rm", "-rf", "x", "$(touch", "y)", "`z`", "|", "w"}},
      {"DOCS\\R;$(X)`Y` &.PDF", "bin/xdg-open", {path("work/DOCS/R;$(X)`Y` &.PDF")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    fs::remove(path(c.program + ".args"));
    {
      yv::test::Unanswered_Questions nobody;
      Open_Link_File(c.target);
      EXPECT_EQ(nobody.count(), 0);
    }
    const std::vector<Args> runs = runsOf(c.program);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0], c.args);
  }
  EXPECT_FALSE(fs::exists(path("work/y")));  // nothing read "$(touch y)"
}

TEST_F(LinkTargetOpen, AMissingFileOrProgramIsToldAndNothingStarts) {
  for (const std::string target : {"DOCS\\GONE.PDF", "NOSUCH.EXE", "NOSUCH.EXE A"}) {
    SCOPED_TRACE(target);
    yv::resetPromptLine();
    Open_Link_File(target);
    EXPECT_TRUE(shown("File not found"));
    EXPECT_TRUE(shown(target.substr(0, target.find(' '))));
  }
  EXPECT_TRUE(programs().runs("xdg-open").empty());
}

TEST_F(LinkTargetOpen, ATargetHoldingADoubleQuoteIsRefused) {
  write("work/DOCS/A\"B.PDF", "%PDF");
  for (const std::string target : {"DOCS\\A\"B.PDF", "TOOL.EXE \"; rm -rf x\"", "WWW.A\".COM"}) {
    SCOPED_TRACE(target);
    yv::resetPromptLine();
    Open_Link_File(target);
    EXPECT_TRUE(shown("A link target holding a double quote is not opened:"));
  }
  EXPECT_TRUE(programs().runs("xdg-open").empty());
  EXPECT_FALSE(fs::exists(path("install/tool.args")));
}

// A program outside the installation, work and KIRN folders runs only once
// the user agrees; one in the installation starts without a question.
TEST_F(LinkTargetOpen, AProgramOutsideTheProgramsFoldersRunsOnlyWhenTheUserAgrees) {
  const std::string outside = path("elsewhere/PROG.EXE") + " X";
  yv::test::clickInDialog(yv::prompt_form::kNo);
  Open_Link_File(outside);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_FALSE(fs::exists(path("elsewhere/prog.args")));

  yv::test::clickInDialog(yv::prompt_form::kOk);
  Open_Link_File(outside);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_EQ(runsOf("elsewhere/prog"), std::vector<Args>({{"X"}}));
}

TEST_F(LinkTargetOpen, MacrosAndKirnProgramsOutsideAreAskedForAndANoRunsNothing) {
  write("elsewhere/RUN.MEX", "");
  write("elsewhere/RUN.Y2X", "");
  write("elsewhere/RUN.MSY", "");
  for (const char* name : {"elsewhere/RUN.MEX", "elsewhere/RUN.Y2X", "elsewhere/RUN.MSY"}) {
    SCOPED_TRACE(name);
    std::string question;
    yv::test::lookAtDialog([&](int row) {
      for (const std::string& text : yv::test::textsShown(row)) question += text + "\n";
    });
    yv::test::clickInDialog(yv::prompt_form::kNo);
    Open_Link_File(path(name));
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
    EXPECT_NE(question.find("Run this program, macro or KIRN program named by the link"),
              std::string::npos)
        << question;
    EXPECT_NE(question.find(path(name)), std::string::npos) << question;
  }
}

// Each sound option as the player sees it: the file alone, once; a loop
// (LOOP, BG) started again each time the player ends, until it is stopped.
TEST_F(LinkTargetOpen, ASoundTargetPlaysItsFileWithItsOptions) {
  const struct Case {
    const char* target;
    const char* file;
    bool loops;
  } cases[] = {
      {"SND\\A.WAV", "work/SND/A.WAV", false},
      {"SND\\B##NOSTOP.WAV", "work/SND/B.WAV", false},
      {"SND\\C##LOOP[30].WAV", "work/SND/C.WAV", true},
      {"SND\\D##BG NOSTOP.WAV", "work/SND/D.WAV", true},
  };
  // The player is the desktop's (here the stand-in): a run without the
  // headless switch plays.
  const yv::test::Without_Headless playing;
  Sound_Switch = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    write(c.file, "RIFF");
    fs::remove(path("bin/paplay.args"));
    Open_Link_File(c.target);
    const auto runs = programs().waitForRuns("paplay", c.loops ? 3 : 1);
    Play_Sound("", -1, 0);
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs[0], Args({path(c.file)}));
    if (c.loops) {
      EXPECT_GE(runs.size(), 3u);
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      EXPECT_EQ(programs().runs("paplay").size(), 1u);
    }
  }
}

}  // namespace
