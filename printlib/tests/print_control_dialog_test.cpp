/*
 * Drives the print control dialog through its exported entry with a callback that records events
 * and returns prepared replies. Event 11 reports the opening, and 12 to 15 report the setup,
 * options, preview and print buttons. A reply's first four fields enable those buttons in the same
 * order, the fifth ends the dialog and the sixth is the result it then returns.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/controls/button.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/dialog_test.h"
#include "platform/window/test.h"
#include "platform/window/window.h"
#include "printlib/tests/library_fixture.h"
#include "printlib/yvdll_records.h"

namespace {

enum : int { kOk = 1, kSetup = 3, kOptions = 4, kPreview = 5, kPrint = 6 };

// What the callback is told and what it answers, per event.
std::vector<int>& events() {
  static std::vector<int> e;
  return e;
}
// The mask keeps the index inside the array: 11 to 15 have slots of their own, while an event such
// as 27 would share slot 11.
PrintControlReply& answerFor(int event) {
  static PrintControlReply replies[16];
  return replies[event & 15];
}
// The library takes a plain function pointer, so the events and replies live in function statics
// instead of the fixture.
void callback(int event, PrintControlReply* reply) {
  events().push_back(event);
  *reply = answerFor(event);
}

class PrintControl : public printlibtest::Library {
 public:
  void SetUp() override {
    Library::SetUp();
    events().clear();
    // The statics outlast a test, so each one starts with four enabled buttons and no end word.
    for (int e = 0; e < 16; ++e) answerFor(e) = PrintControlReply{1, 1, 1, 1, 0, 0};
    dialog = entry<PrintControlDialogEntry>("dlg_yv_print_control");
    ASSERT_NE(dialog, nullptr);
  }
  // The action is queued first because dialog() returns only when the dialog has ended. It has to
  // close the dialog itself unless a reply does.
  int run(std::function<void(pl::Window)> action) {
    pl::test::answerDialog(std::move(action));
    return dialog(nullptr, callback);
  }
  PrintControlDialogEntry dialog = nullptr;
};

void click(pl::Window d, int id) { pl::sendDialogItemMessage(d, id, pl::bm::click, 0, 0); }
std::vector<bool> enabled(pl::Window d) {
  std::vector<bool> e;
  for (int id : {kSetup, kOptions, kPreview, kPrint})
    e.push_back(pl::isEnabled(pl::dialogItem(d, id)));
  return e;
}

// The opening reply enables setup and preview only, and the reply to setup swaps that for options
// and print. Clicks on disabled buttons leave no event, so five events remain, and OK adds none.
TEST_F(PrintControl, EachButtonIsReportedAndTheReplyEnablesTheButtons) {
  answerFor(11) = {1, 0, 1, 0, 0, 0};
  answerFor(12) = {0, 1, 0, 1, 0, 0};
  std::vector<bool> opened, afterSetup;
  EXPECT_EQ(run([&](pl::Window d) {
              opened = enabled(d);
              click(d, kOptions);  // disabled: nobody is told
              click(d, kSetup);
              afterSetup = enabled(d);
              click(d, kPreview);  // disabled now
              click(d, kOptions);
              click(d, kPreview);
              click(d, kPrint);
              click(d, kOk);
            }),
            0);
  EXPECT_EQ(opened, (std::vector<bool>{true, false, true, false}));
  EXPECT_EQ(afterSetup, (std::vector<bool>{false, true, false, true}));
  EXPECT_EQ(events(), (std::vector<int>{11, 12, 13, 14, 15}));
}

TEST_F(PrintControl, TheEndWordEndsTheDialogWithItsResult) {
  const struct {
    int event, button, result;
  } cases[] = {{12, kSetup, 7}, {13, kOptions, -3}, {14, kPreview, 0}, {15, kPrint, 15}};
  for (const auto& c : cases) {
    events().clear();
    answerFor(c.event) = {1, 1, 1, 1, 1, c.result};
    // For result 0 the action also clicks OK, which gives 0 too and reports no event, so the same
    // two checks serve this case.
    EXPECT_EQ(run([&](pl::Window d) {
                click(d, c.button);
                if (c.result == 0) click(d, kOk);
              }),
              c.result)
        << c.event;
    EXPECT_EQ(events(), (std::vector<int>{11, c.event}));
    answerFor(c.event) = {1, 1, 1, 1, 0, 0};
  }
}

// No action is queued: the reply to event 11 alone must end the dialog with 42.
TEST_F(PrintControl, AnEndOnOpeningEndsAtOnce) {
  answerFor(11) = {1, 1, 1, 1, 1, 42};
  EXPECT_EQ(dialog(nullptr, callback), 42);
  EXPECT_EQ(events(), std::vector<int>{11});
}

TEST_F(PrintControl, OkAndClosingEndWithZeroWithoutAsking) {
  // The cast gives both list elements the type int; a braced list of an enumerator and an int has
  // no common type to deduce.
  for (int id : {static_cast<int>(kOk), 2}) {
    events().clear();
    EXPECT_EQ(run([&](pl::Window d) { click(d, id); }), 0);
    EXPECT_EQ(events(), std::vector<int>{11});
  }
  EXPECT_EQ(dialog(nullptr, nullptr), -1) << "no callback: not shown";
}

TEST_F(PrintControl, LooksAsItsReference) {
  answerFor(11) = {1, 0, 1, 1, 0, 0};
  // An empty text means a match, so the start value makes the test fail if the action never runs.
  std::string difference = "not drawn";
  run([&](pl::Window d) {
    difference = printlibtest::pictureDifference(d, "print_control.png");
    click(d, kOk);
  });
  EXPECT_EQ(difference, "");
}

}  // namespace
