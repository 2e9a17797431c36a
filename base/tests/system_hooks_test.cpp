/*
 * Checks how calls from the bottom layer reach the installed functions, and what they answer when
 * none is installed. The hooks are one set for the whole process: setSystemHooks fills it and
 * clearSystemHooks brings the defaults back, so a test that installs hooks also clears them. The
 * lambdas capture nothing and note their arguments in the file-scope seen, which is emptied first.
 */
#include "base/system_hooks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/temp_files.h"
#include "base/tests/base_fixture.h"

namespace {

TEST(SystemHooks, UninstalledBoxesAreAnsweredAsIfDismissed) {
  yv::clearSystemHooks();
  struct Case {
    unsigned style;
    int answer;
  } cases[] = {
      {yv::box::Ok | yv::box::IconStop, yv::answer::Ok},
      {yv::box::OkCancel | yv::box::TaskModal, yv::answer::Cancel},
      {yv::box::YesNoCancel, yv::answer::Cancel},
      {yv::box::YesNo | yv::box::IconQuestion, yv::answer::No},
      {yv::box::RetryCancel | yv::box::IconExclamation, yv::answer::Cancel},
  };
  // A box with a Cancel button answers Cancel, YesNo has none and answers No, and a lone Ok
  // answers Ok. The icon and modal bits in the styles must not change that.
  for (const Case& c : cases) {
    EXPECT_EQ(yv::above::showBox("text", "caption", c.style), c.answer) << c.style;
  }
}

TEST(SystemHooks, UninstalledSlotsReadBlankAndWindowsStayShut) {
  yv::clearSystemHooks();
  yv::above::setTextSlot(1, "NAME", 4);
  // The x's and the 7 make sure that the blanks and the 0 were written by the call.
  std::string field(8, 'x');
  int length = 7;
  yv::above::getTextSlot(1, field, length);
  EXPECT_EQ(field, std::string(8, ' '));
  EXPECT_EQ(length, 0);
  yv::above::debugWindowOpen();
  EXPECT_FALSE(yv::above::debugWindowIsOpen());
  yv::above::textWindowAdd("nothing to show it");
  yv::above::reportOpenError(2, "C:\\NONE.DAT", 99);
}

// What the installed hooks were asked.
struct Seen {
  std::vector<std::string> boxes, lines, slots;
};
Seen seen;

TEST(SystemHooks, InstalledHooksReceiveTheBottomLayersCalls) {
  seen = {};
  yv::System_Hooks hooks;
  hooks.showBox = [](const std::string& text, const std::string& caption, unsigned) {
    seen.boxes.push_back(caption + "|" + text);
    return yv::answer::Cancel;
  };
  hooks.textWindowAdd = [](const char* text) { seen.lines.emplace_back(text); };
  hooks.setTextSlot = [](int n, const std::string& text, int length) {
    seen.slots.push_back(std::to_string(n) + ":" + text.substr(0, length));
  };
  yv::setSystemHooks(hooks);
  // Cancel can only come from the hook, since the default for YesNo is No, as the call after the
  // clear shows.
  EXPECT_EQ(yv::above::showBox("asked", "Box", yv::box::YesNo), yv::answer::Cancel);
  yv::above::textWindowAdd("a line");
  yv::above::setTextSlot(3, "ABCDEF", 3);
  // A member left null keeps its default.
  EXPECT_FALSE(yv::above::debugWindowIsOpen());
  yv::clearSystemHooks();
  EXPECT_EQ(yv::above::showBox("again", "Box", yv::box::YesNo), yv::answer::No);
  // One entry and not two: the box shown after the clear no longer reached the lambda.
  EXPECT_EQ(seen.boxes, std::vector<std::string>{"Box|asked"});
  EXPECT_EQ(seen.lines, std::vector<std::string>{"a line"});
  EXPECT_EQ(seen.slots, std::vector<std::string>{"3:ABC"});
}

class SystemHooksTemp : public basetest::TempFolder {};

TEST_F(SystemHooksTemp, TempFileNameReachesTheInstalledSlot) {
  seen = {};
  yv::System_Hooks hooks;
  hooks.setTextSlot = [](int n, const std::string& text, int length) {
    seen.slots.push_back(std::to_string(n) + ":" + text.substr(0, length));
  };
  yv::setSystemHooks(hooks);
  makeTempPTA();
  // Cleared before the checks, because a failing ASSERT leaves the test at once and would skip a
  // later clear.
  yv::clearSystemHooks();
  ASSERT_EQ(seen.slots.size(), 1u);
  EXPECT_EQ(seen.slots[0], "1:" + yv::lastTempName());
}

}  // namespace
