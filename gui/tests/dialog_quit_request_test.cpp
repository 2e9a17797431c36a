// A dialog answered while the program has been asked to end its loop: the
// request is the loop's, not the dialog's, and stays queued for it (taken
// by the dialog, the loop would wait for ever).
#include <gtest/gtest.h>

#include "gui/dialog_script.h"
#include "gui/tests/dialog_fixture.h"
#include "platform/window/messages.h"
#include "platform/window/window.h"

namespace {

constexpr int kOk = 1050;
constexpr int kQuitCode = 3;

using DialogQuitRequest = guitest::Dialogs;

TEST_F(DialogQuitRequest, TheRequestToEndTheLoopOutlivesTheAnswer) {
  const int row = modal("Question");
  dlgPushButton(row, "OK", 1, kOk, 30, 30, 40, 14);
  dlgShow(row, 1);
  pl::postQuitMessage(kQuitCode);
  yv::test::clickInDialog(kOk);
  int value = 0, notification = 0;
  EXPECT_EQ(yv::dialogWaitEvent(row, value, notification, kDlgCancelId), kOk);
  dlgDestroy(row);
  pl::Message m;
  ASSERT_TRUE(pl::peekMessage(m, pl::kNoWindow, 0, 0, pl::Peek::keep));
  EXPECT_EQ(m.id, pl::msg::quit);
  EXPECT_EQ(m.wparam, static_cast<pl::WParam>(kQuitCode));
}

}  // namespace
