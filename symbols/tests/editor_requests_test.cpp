// The editor's requests: each waits for its own command 579 in the order it
// came, with the group it came with; a command 579 with none waiting opens
// the editor; and only the editor the program started is heard, whatever
// another program of the user writes into its message.
#include <sys/wait.h>
#include <unistd.h>

#include "gui/event_reader.h"
#include "symbols/tests/editor_fixture.h"

namespace {

using editortest::EditorBridge;

TEST_F(EditorBridge, RequestsThatArriveWhileOneWaitsAreTakenInTurn) {
  struct Request {
    int group;  // -1: none sent with it
    int action;
  } const requests[] = {{-1, 1}, {12, 3}, {-1, 6}, {-1, 3}};
  for (const Request& r : requests) {
    if (r.group >= 0) Editor_Set_Pending_Group(r.group);
    Editor_Set_Pending_Action(r.action);
  }
  for (const Request& r : requests) {
    EXPECT_EQ(yv::editorPendingAction(), r.action);
    EXPECT_EQ(yv::editorPendingGroup(), r.group < 0 ? 0 : r.group) << r.action;
    Editor_Dispatch();
  }
  EXPECT_EQ(yv::editorPendingAction(), 0);
  EXPECT_EQ(yv::editorProcess(), 0) << "a request opened the editor";
  // The command that finds none waiting is the user's Open Editor.
  Editor_Dispatch();
  EXPECT_GT(Editor_Process_Id(), 0);
  EXPECT_EQ(yv::editorPendingAction(), 0);
  EXPECT_EQ(yv::editorPendingGroup(), 0);
}

TEST_F(EditorBridge, ABoxOrBlockAskedForUnderGroupZeroDoesNothing) {
  for (int action : {4, 5}) {
    Editor_Set_Pending_Group(0);
    Editor_Set_Pending_Action(action);
    Editor_Dispatch();
    EXPECT_EQ(yv::editorProcess(), 0) << action;
    EXPECT_EQ(yv::editorPendingAction(), 0);
  }
}

// Sends Send Text over the bus to this process's windows from a child
// process that writes the editor's id into the message.
bool strangerPosts(int editor) {
  const pid_t stranger = ::fork();
  if (stranger == 0)
    ::_exit(yv::postToProgram(static_cast<int>(::getppid()), "", gxEditorMessage(kEditorSendText),
                              0, editor)
                ? 0
                : 1);
  int status = 0;
  return ::waitpid(stranger, &status, 0) == stranger && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

void drainFor(int millis) {
  for (int i = 0; i < millis / 10; ++i) {
    gxFlushMessages();
    ::usleep(10000);
  }
}

TEST_F(EditorBridge, ARequestFromAnotherProgramOfTheUserIsIgnored) {
  Editor_Open();
  const int editor = Editor_Process_Id();
  ASSERT_GT(editor, 0);
  ASSERT_TRUE(strangerPosts(editor));
  drainFor(500);
  EXPECT_EQ(yv::editorPendingAction(), 0) << "a stranger passed for the editor";
  // The same message from a sender the program trusts is taken.
  ASSERT_TRUE(yv::postToProgram(static_cast<int>(::getpid()), "", gxEditorMessage(kEditorSendText),
                                0, editor));
  drainFor(500);
  EXPECT_EQ(yv::editorPendingAction(), 3);
}

}  // namespace
