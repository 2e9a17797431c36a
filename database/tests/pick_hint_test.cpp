// The picks with a negative mode show the running program's hint in place
// of their prompt on the message line; a blank hint shows nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "database/entity_picking.h"
#include "database/tests/entity_makers.h"
#include "database/tests/scripted_picks.h"
#include "gui/dialog_script.h"
#include "gui/main_layout.h"
#include "kirn/kirn_running.h"

namespace {

using namespace yv::test;

struct Pick {
  const char* name;
  int (*run)();  // the pick with a negative mode; returns its status
};
// The picks that give a position: run with a negative mode, the mode comes
// back as their status.
template <void (*pick)(int&, double&, double&, double&, int&)>
int positionPick() {
  int found = 0, mode = -1;
  double x = 0, y = 0, z = 0;
  pick(found, x, y, z, mode);
  return mode;
}
const Pick kPicks[] = {
    {"circle",
     [] {
       int circle = 0, key = -1;
       Pick_Circle(circle, key, 0, 0, 0);
       return key;
     }},
    {"curve", positionPick<Pick_Curve>},
    {"plane", positionPick<Pick_Plane>},
    {"dimension", positionPick<Pick_Dimension>},
};

class PickHintText : public ScriptedPickTest {
 protected:
  void SetUp() override {
    ScriptedPickTest::SetUp();
    Kirn_Run_State.running = 'T';
    std::fill(std::begin(Kirn_Run_State.hintText), std::end(Kirn_Run_State.hintText) - 1, ' ');
    std::copy(kHint.begin(), kHint.end(), Kirn_Run_State.hintText);
  }
  void TearDown() override {
    Kirn_Run_State = Kirn_Run_State_Record{};
    Main_Layout.Toolbar_Mode = 0;
    yv::test::clearDialogScript();
    ScriptedPickTest::TearDown();
  }
  static bool hintShown() {
    const auto& lines = yv::textWindowLines();
    return std::any_of(lines.begin(), lines.end(),
                       [](const std::string& l) { return l.find(kHint) != std::string::npos; });
  }
  static inline const std::string kHint = "Point at the outline of the wall";
};

TEST_F(PickHintText, TheRunningProgramsHintIsShownOnTheMessageLine) {
  Main_Layout.Toolbar_Mode = 0;
  for (const Pick& p : kPicks) {
    yv::clearTextWindowLines();
    script({clickStep(150, 100, kRight)});
    p.run();
    EXPECT_TRUE(hintShown()) << p.name;
    EXPECT_TRUE(scriptUsedUp()) << p.name;
  }
}

TEST_F(PickHintText, ABlankHintShowsNothingAndThePickReads) {
  Kirn_Run_State = Kirn_Run_State_Record{};
  for (const Pick& p : kPicks) {
    yv::clearTextWindowLines();
    script({clickStep(150, 100, kRight)});
    p.run();
    EXPECT_FALSE(hintShown()) << p.name;
    EXPECT_TRUE(scriptUsedUp()) << p.name;
  }
}

}  // namespace
