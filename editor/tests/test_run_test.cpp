// The editor's scripted run: the steps of a command list, the text typed
// first, dialogs answered by keys, and a display's editor that ignores it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "editor/document.h"
#include "editor/test_run.h"
#include "editor/tests/window_fixture.h"

namespace {

namespace fs = std::filesystem;
using yve::TestStep;

std::string file_text(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct TestRun : yve::testing_support::EditorTest {
  void SetUp() override {
    EditorTest::SetUp();
    char pattern[] = "/tmp/yve-run-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    for (const char* name : {"YVE_TEST_COMMANDS", "YVE_TEST_TEXT", "YVE_TEST_RECORD"})
      ::unsetenv(name);
    ::setenv("YV_HEADLESS", "1", 1);
    EditorTest::TearDown();
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  std::string write(const std::string& name, const std::string& text) {
    const std::string path = folder_ + "/" + name;
    std::ofstream(path) << text;
    return path;
  }
  // Starts the run with the text and steps, and lets it go to its end.
  bool play(const std::string& text, const std::string& commands) {
    yve::startup_settings().output_path = folder_ + "/output.yve";
    ::setenv("YVE_TEST_TEXT", write("text.txt", text).c_str(), 1);
    ::setenv("YVE_TEST_COMMANDS", commands.c_str(), 1);
    ::setenv("YVE_TEST_RECORD", record().c_str(), 1);
    if (!yve::start_test_run()) return false;
    yve::testing_support::run_for(2000);
    return true;
  }
  std::string record() const { return folder_ + "/record.txt"; }
  std::string folder_;
};

TEST_F(TestRun, StepsAreMenuIdsNamesKeysAndAnswers) {
  const auto steps = yve::parse_test_steps(
      "1401; Spacing and Border... ;\nINSERT INTO YORVANE;keys:ab{ENTER};answer:{TAB};Nonesuch;;");
  ASSERT_EQ(steps.size(), 6u);
  const struct {
    TestStep::Kind kind;
    int command;
    const char* text;
  } expected[] = {{TestStep::command, 1401, "1401"},
                  {TestStep::command, 1302, "Spacing and Border..."},
                  {TestStep::command, 1401, "INSERT INTO YORVANE"},
                  {TestStep::keys, 0, "ab{ENTER}"},
                  {TestStep::answer, 0, "{TAB}"},
                  {TestStep::command, 0, "Nonesuch"}};
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(steps[i].kind, expected[i].kind);
    EXPECT_EQ(steps[i].command_id, expected[i].command);
    EXPECT_EQ(steps[i].text, expected[i].text);
  }
  // Shortcuts after a tab are not part of a name.
  EXPECT_EQ(yve::menu_command_named("Undo"), 1100);
  EXPECT_EQ(yve::menu_command_named("Select All"), 1106);
}

// The text is typed into the text window, each line a paragraph; a dialog
// answered by keys takes them as the user's (the border list is the
// eleventh field of Spacing and Border); a greyed item is not chosen.
TEST_F(TestRun, TextIsTypedAndDialogsAreAnsweredByKeys) {
  ASSERT_TRUE(play("First line\nSecond line\n",
                   "Replace in Yorvane (Overwrite);"
                   "answer:{TAB}{TAB}{TAB}{TAB}{TAB}{TAB}{TAB}{TAB}{TAB}{TAB}{DOWN}{ENTER};"
                   "Spacing and Border...;Nonesuch"));
  const yve::Document& d = yve::doc();
  ASSERT_EQ(d.paragraphs.size(), 2u);
  EXPECT_EQ(d.paragraphs[0], "First line");
  EXPECT_EQ(d.paragraphs[1], "Second line");
  EXPECT_EQ(d.border.kind, 1);
  EXPECT_EQ(file_text(record()),
            "typed text\ngreyed 1402\nanswer armed\nchose 1302\nno item Nonesuch\ndone\n");
  // The border came as a user's change: it can be undone.
  command(1100);
  EXPECT_EQ(yve::doc().border.kind, 0);
}

// Without a main program nothing is waited for: Send Text writes the output
// file and the run goes on.
TEST_F(TestRun, SendTextWithoutAMainProgramDoesNotWait) {
  ASSERT_TRUE(play("Hello", "keys: world{LEFT}{BACKSPACE}L;Insert into Yorvane"));
  EXPECT_EQ(yve::doc().paragraphs.at(0), "Hello worLd");
  EXPECT_EQ(file_text(record()), "typed text\ntyped keys\nchose 1401\ndone\n");
}

// A text file that does not open is written down; the commands still run.
TEST_F(TestRun, AMissingTextFileIsWrittenDown) {
  yve::startup_settings().output_path = folder_ + "/output.yve";
  const std::string missing = folder_ + "/none.txt";
  ::setenv("YVE_TEST_TEXT", missing.c_str(), 1);
  ::setenv("YVE_TEST_COMMANDS", "Insert into Yorvane", 1);
  ::setenv("YVE_TEST_RECORD", record().c_str(), 1);
  ASSERT_TRUE(yve::start_test_run());
  yve::testing_support::run_for(1000);
  EXPECT_EQ(file_text(record()), "no text in " + missing + "\ngreyed 1401\ndone\n");
}

// The option is for tests of a headless editor only: on a display (or
// without the setting) the editor does what its user does.
TEST_F(TestRun, ARunNeedsTheHeadlessSetting) {
  ::setenv("YVE_TEST_COMMANDS", "1401", 1);
  for (const char* headless : {"0", ""}) {
    SCOPED_TRACE(headless);
    ::setenv("YV_HEADLESS", headless, 1);
    EXPECT_FALSE(yve::start_test_run());
  }
  ::unsetenv("YV_HEADLESS");
  EXPECT_FALSE(yve::start_test_run());
  ::setenv("YV_HEADLESS", "1", 1);
  ::unsetenv("YVE_TEST_COMMANDS");
  EXPECT_FALSE(yve::start_test_run()) << "nothing to play";
}

}  // namespace
