// The editor program as the bridge starts it: the installed yve on a fresh
// start file, the running one used again, one closed and started anew, a
// missing program told with the reason, posts skipped while none runs, and
// the close-down telling the editor to exit.
#include <unistd.h>

#include "symbols/tests/editor_fixture.h"

namespace {

using editortest::EditorBridge;
using editortest::kEndMillis;
namespace fs = std::filesystem;

TEST_F(EditorBridge, OpenStartsTheInstalledEditorOnAStartFileOfTheProgramsSettings) {
  Editor_Open();
  const int editor = Editor_Process_Id();
  ASSERT_GT(editor, 0);
  EXPECT_EQ(yv::editorRunning(), 1);
  EXPECT_EQ(Find_Editor_Window(), editor) << "the editor's window is not on the bus";
  EXPECT_TRUE(yv::test::shownBoxes().empty());

  const yve::StartupSettings s = startRecordIn(startFile());
  EXPECT_EQ(s.output_path, work() + "/yveout.yve");
  EXPECT_EQ(s.backup_path, work() + "/yvebak.yve");
  EXPECT_EQ(s.segment_limit, 128);
  ASSERT_EQ(s.message_names.size(), 8u);
  for (int i = 0; i < kEditorMessageCount; ++i)
    EXPECT_EQ(s.message_names[static_cast<std::size_t>(i)], gxEditorMessageNames[i]);
  EXPECT_TRUE(s.box_group);
  EXPECT_DOUBLE_EQ(s.box_width, 100.0);
  EXPECT_DOUBLE_EQ(s.box_height, 50.0);
  EXPECT_TRUE(s.flags_group);
  EXPECT_EQ(s.word_wrap, 1);
  EXPECT_EQ(s.show_box, 1);
  EXPECT_TRUE(s.font_group);
  EXPECT_STREQ(s.font.face, "Arial");
  EXPECT_EQ(s.font.size, 12);
  EXPECT_DOUBLE_EQ(s.font.width_factor, 1.0);
  EXPECT_EQ(s.palette.size(), 64u);
}

TEST_F(EditorBridge, OpenWhileTheEditorRunsUsesItAndKeepsItsStartFile) {
  Editor_Open();
  const int editor = Editor_Process_Id();
  ASSERT_GT(editor, 0);
  std::ofstream(startFile()) << "the first start's";
  Editor_Open();
  EXPECT_EQ(Editor_Process_Id(), editor) << "a second editor was started";
  EXPECT_EQ(read(startFile()), "the first start's");
  EXPECT_FALSE(yv::watchedProgramExit(editor, 0)) << "the running editor ended";
}

TEST_F(EditorBridge, AnEditorThatWasClosedIsStartedAgainOnAFreshStartFile) {
  Editor_Open();
  const int first = Editor_Process_Id();
  ASSERT_GT(first, 0);
  // The editor goes away while the program runs on.
  ASSERT_TRUE(tellEditor(kEditorExit));
  ASSERT_EQ(yv::watchedProgramExit(first, kEndMillis), 0);
  std::ofstream(startFile()) << "stale";
  EXPECT_EQ(Editor_Post(static_cast<int>(gxEditorMessage(kEditorReadOutput)), 0, 0), 0)
      << "a post reached an editor that has gone";

  Editor_Open();
  const int second = Editor_Process_Id();
  ASSERT_GT(second, 0);
  EXPECT_NE(second, first);
  EXPECT_EQ(Find_Editor_Window(), second);
  EXPECT_EQ(startRecordIn(startFile()).segment_limit, 128) << read(startFile());
}

TEST_F(EditorBridge, AMissingEditorIsToldWithTheReasonAndNothingIsPostedAfterwards) {
  fs::create_directories(folder("empty install"));
  place(folder("empty install"));
  Editor_Open();
  const auto boxes = yv::test::shownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Error");
  EXPECT_EQ(boxes[0].text, "Could not start Yorvane Editor\n" + folder("empty install") +
                               "/YVE/yve: No such file or directory");
  EXPECT_EQ(yv::editorRunning(), 0);
  EXPECT_EQ(Editor_Process_Id(), 0) << "requests would be taken from no editor";
  EXPECT_EQ(Find_Editor_Window(), 0);
  EXPECT_EQ(Editor_Post(static_cast<int>(gxEditorMessage(kEditorReadOutput)), 0, 0), 0);
  Editor_Close_Down();  // nothing to tell
  EXPECT_EQ(yv::editorProcess(), 0);
  EXPECT_EQ(yv::test::shownBoxes().size(), 1u);
}

TEST_F(EditorBridge, PostsAreSkippedWhileNoEditorWasStarted) {
  EXPECT_EQ(Editor_Post(static_cast<int>(gxEditorMessage(kEditorReadOutput)), 0, 0), 0);
  EXPECT_EQ(Find_Editor_Window(), 0);
  Editor_Close_Down();
  EXPECT_EQ(yv::editorProcess(), 0);
  EXPECT_EQ(yv::editorRunning(), 0);
}

TEST_F(EditorBridge, CloseDownTellsTheEditorToExitAndItLeavesItsBackup) {
  Editor_Open();
  const int editor = Editor_Process_Id();
  ASSERT_GT(editor, 0);
  ASSERT_EQ(Find_Editor_Window(), editor);
  EXPECT_EQ(Editor_Post(static_cast<int>(gxEditorMessage(kEditorGroupInformation)), 0, 7), 1)
      << "a post to the running editor was not handed over";
  Editor_Close_Down();
  EXPECT_EQ(yv::editorRunning(), 0);
  EXPECT_EQ(Editor_Process_Id(), 0) << "requests are still taken from the editor";
  EXPECT_EQ(yv::watchedProgramExit(editor, kEndMillis), 0);
  EXPECT_TRUE(fs::exists(work() + "/yvebak.yve")) << "the editor did not save its backup";
}

}  // namespace
