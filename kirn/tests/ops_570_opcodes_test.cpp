// Opcodes 570-579: multi-page printing switched on and off, hot-link mode
// left after a link-started program, point input with a rubber band, hot
// links held and resumed, text symbols changed (the justification codes
// and a code outside them), pick mode and drawing cursor, and the input
// that follows the pointer from the rubber-band anchor.
#include <cstdlib>
#include <string>

#include "console/prompt_form.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "graphics/input_state.h"
#include "graphics/point_wrappers.h"
#include "graphics/rubber_band.h"
#include "kirn/kirn_entity_builtins.h"
#include "kirn/kirn_input_builtins.h"
#include "kirn/kirn_track_input.h"
#include "kirn/tests/kirn_entity_run.h"
#include "kirn/tests/kirn_input_fixture.h"
#include "links/hot_link_state.h"
#include "links/link_targets.h"
#include "output/print_job_state.h"
#include "symbols/symbol_file_format.h"
#include "symbols/text_settings.h"

namespace ops570test {
namespace {

using yv::test::clickStep;
using yv::test::KirnEntityRun;
using yv::test::KirnInputTest;
using yv::test::lookStep;
using yv::test::moveStep;

// Globals are cells 0-9; the stack starts above them (sp 9 when empty).
constexpr int kEmpty = 9;

std::string withGlobals(const std::string& body) { return "reserve 10\n" + body + "end\n"; }

std::string fresh() {
  static int n = 0;
  return "P570_" + std::to_string(++n);
}

class Ops570Run : public KirnEntityRun {};

TEST_F(Ops570Run, PrintingHotLinksAndPickWordsLeaveTheirStack) {
  struct Stack_Case {
    const char* what;
    const char* body;
    int depth;
    void (*check)();
  };
  const Stack_Case cases[] = {
      {"570 on with the program-print word", "push 3\nop 570 0\n", 0,
       [] {
         EXPECT_EQ(Print_Job_State.multiPagePreset, 3);
         EXPECT_EQ(Print_Job_State.multiPageQuiet, 1);
       }},
      {"571 clears them", "push 3\nop 570 0\nop 571 0\n", 0,
       [] {
         EXPECT_EQ(Print_Job_State.multiPagePreset, 0);
         EXPECT_EQ(Print_Job_State.multiPageQuiet, 0);
       }},
      {"574 with 1 holds hot links", "push 1\nop 574 0\n", 1,
       [] {
         EXPECT_EQ(Hot_Link_State.word, 0);
         EXPECT_EQ(Hot_Link_State.suspended, 1);
       }},
      {"574 with 0 gives the word back", "push 1\nop 574 0\npush 0\nop 574 0\n", 2,
       [] {
         EXPECT_EQ(Hot_Link_State.word, yv::hot_link::kWaiting);
         EXPECT_EQ(Hot_Link_State.suspended, 0);
         EXPECT_EQ(Hot_Link_State.linkBeingFollowed, 0);
       }},
      {"576 the pick mode", "leag 0\nop 576 0\n", 1, [] { EXPECT_EQ(yv::kirn::getInt(0), -2); }},
      {"577 the drawing cursor", "leag 0\nop 577 0\n", 1,
       [] { EXPECT_EQ(yv::kirn::getInt(0), 0); }},
      {"579 sets the anchor", "leag 0\npushr 1.5\nstr\nleag 1\npushr 2.5\nstr\nleag 0\nop 579 0\n",
       0,
       [] {
         EXPECT_EQ(Kirn_Track_State.anchorSet, 1);
         EXPECT_EQ(Kirn_Track_State.anchor[0], 1.5);
         EXPECT_EQ(Kirn_Track_State.anchor[1], 2.5);
       }},
  };
  for (const Stack_Case& c : cases) {
    SCOPED_TRACE(c.what);
    Hot_Link_State = Hot_Link_State_Record{};
    Hot_Link_State.word = yv::hot_link::kWaiting;
    Hot_Link_State.linkBeingFollowed = 1;
    Set_Pick_Mode(-2);
    ASSERT_EQ(run(withGlobals(c.body), fresh()), 1) << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + c.depth);
    c.check();
  }
}

// 572: a program started by following a link leaves hot-link mode when it
// asks to; without it the mode comes back as it was.
TEST_F(Ops570Run, ALinkStartedProgramLeavesHotLinkMode) {
  const struct {
    const char* body;
    int wordAfter;
  } cases[] = {{"op 572 0\n", yv::hot_link::kOff}, {"", yv::hot_link::kFollowing}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    const std::string path = program(fresh(), withGlobals(c.body));
    Hot_Link_State.word = yv::hot_link::kFollowing;
    yv::test::clickInDialog(yv::prompt_form::kOk);  // run the program named by the link
    Open_Link_File(path + ".Y2X");
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
    EXPECT_EQ(Hot_Link_State.word, c.wordAfter);
    EXPECT_EQ(Hot_Link_State.programQuit, 0) << "the request is used up";
  }
}

// 575: the program's justification code through the map into the text's
// code (justification x 100 + c x 10 + b); text, height and angle changed.
class Ops570Text : public KirnEntityRun {
 protected:
  static int oldText() {
    std::string text = "OLD";
    int length = 3, symbol = 0;
    double x = 5, y = 6, z = 0;
    Kirn_Add_Text(text, length, x, y, z, symbol);
    return symbol;
  }
  static std::string changeProgram(int n, int j) {
    return withGlobals(".string F \"OPTIMA\"\n.string T \"NEW TEXT\"\npush " + std::to_string(n) +
                       "\npush F\npush T\npushr 2.5\npushr 0\npushr 1\npushr 0\npushr 0\npush " +
                       std::to_string(j) + "\npush 1\npush 2\npush 0\nop 575 0\n");
  }
  static std::string textOf(int n) {
    std::string stored;
    int notFound = 0;
    Symbol_Name(n, stored, notFound);
    return yv::usedText(stored);
  }
};

TEST_F(Ops570Text, JustificationCodesGoThroughTheMap) {
  const struct {
    int j, justification;
  } cases[] = {{-1, 0}, {0, 2}, {1, 1}, {2, 3}, {3, 5}, {4, 4}, {5, 6}, {6, 8}, {7, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.j);
    yv::test::clearDrawingState();
    const int n = oldText();
    ASSERT_GT(n, 0);
    ASSERT_EQ(run(changeProgram(n, c.j), fresh()), 1) << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty);
    Load_Symbol(n);
    const Symbol_Record& r = Current.symbol.rec;
    EXPECT_EQ(yv::lowHalf(r.w[yv::symbol::kCode]), c.justification * 100 + 12);
    EXPECT_EQ(r.dbl(yv::symbol::kHeight), 2.5);
    EXPECT_EQ(textOf(n), "NEW TEXT");
  }
}

// 575 with a code outside -1 to 7 would index past the map: the run faults
// with its message before the symbol changes.
TEST_F(Ops570Text, AJustificationOutsideTheMapFaultsTheRun) {
  for (const int j : {-2, 8, 1000}) {
    SCOPED_TRACE(j);
    yv::test::clearDrawingState();
    const int n = oldText();
    Load_Symbol(n);
    const int code = Current.symbol.rec.w[yv::symbol::kCode];
    ASSERT_EQ(run(changeProgram(n, j), fresh()), 1);
    EXPECT_TRUE(shown(message(4430))) << allShown();
    EXPECT_TRUE(dumpWritten());
    Load_Symbol(n);
    EXPECT_EQ(Current.symbol.rec.w[yv::symbol::kCode], code);
    EXPECT_EQ(textOf(n), "OLD");
  }
}

class Ops570Input : public KirnInputTest {
 protected:
  // The pointer rests at world (x, y) before the program follows it (no
  // script meanwhile: the move is not a wait for the user).
  void restPointerAt(double x, double y) {
    yv::test::Pick_Script::stop();
    move(static_cast<int>(x) + 10, kHeight - 11 - static_cast<int>(y));
    Clear_Input_Rings();
  }
};

// 573: the point given with the rubber band from (x, y, z): its number in
// v and ok in the slot below; a cancel gives ok 0.
TEST_F(Ops570Input, ThePointGivenWithTheRubberBand) {
  const struct {
    int button;
    int ok;
  } cases[] = {{1, 1}, {2, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    clicks({clickStep(30, 40, c.button)});
    const std::string body =
        ".string T \"Point\"\npush 5\npush T\nleag 0\npushr 10\npushr 20\n"
        "pushr 0\nop 573 0\n";
    ASSERT_EQ(run(withGlobals(body), fresh()), 1) << allShown();
    EXPECT_TRUE(inputUsedUp());
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
    EXPECT_EQ(cellInt(Kirn_Machine.sp), c.ok);
    EXPECT_EQ(Get_Pick_Mode(), 0);
    EXPECT_EQ(Rubber_Band_State.cursorMode, yv::echo::kModeNormal);
    if (c.ok == 0) continue;
    double x = 0, y = 0, z = 0;
    Get_Point_Xyz(cellInt(0), x, y, z);
    EXPECT_EQ(x, 30);
    EXPECT_EQ(y, 40);
  }
}

// 578 with e = 0: (e, d, c, r, &p); the key replaces e.
std::string trackProgram(int d, double r) {
  return withGlobals("push 0\npush " + std::to_string(d) + "\npush 0\npushr " + std::to_string(r) +
                     "\nleag 0\nop 578 0\n");
}

// While the tracking waits: what d = 21 set up.
struct Seen_During_Wait {
  int cursorType = -1, cursorMode = -1, kind = -1;
};
Seen_During_Wait g_seen;
void lookAtCursor() {
  g_seen = {Rubber_Band_State.cursorType, Rubber_Band_State.cursorMode, Rubber_Band_State.kind};
}

// e = 0 ends on the first key (the position of the click, key -999); d = 0
// leaves cursor and echo alone; d = 21 uses the marks cursor type in mode 2
// with a band of kind 1 from the anchor, and gives the type back.
TEST_F(Ops570Input, TheTrackingEndsOnTheFirstKeyWithItsCursorSetUp) {
  const struct {
    int d;
    int typeDuring, modeDuring, kindDuring;
  } cases[] = {
      {0, yv::echo::kCrosshairCursor, -2, -2},
      {21, yv::echo::kMarksCursor, yv::echo::kModeEcho, yv::echo::kRubberLine},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.d);
    Kirn_Set_Rubber_Band_Anchor(5, 5, 0);
    restPointerAt(5, 5);
    int mode = yv::echo::kModeNormal;
    set_cursor_mode(mode);
    const int modeBefore = Rubber_Band_State.cursorMode;
    g_seen = {};
    // A click a little off the anchor: a move shorter than r goes before it.
    clicks({lookStep(lookAtCursor), clickStep(12, 9)});
    ASSERT_EQ(run(trackProgram(c.d, 20), fresh()), 1) << allShown();
    EXPECT_EQ(yv::test::Pick_Script::stepsLeft(), 0);
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
    EXPECT_EQ(cellInt(Kirn_Machine.sp), yv::kirn::kNoTrackKey);
    EXPECT_EQ(cellReal(0), 12);
    EXPECT_EQ(cellReal(1), 9);
    EXPECT_EQ(g_seen.cursorType, c.typeDuring);
    if (c.d == 0) {
      EXPECT_EQ(g_seen.cursorMode, modeBefore) << "d = 0 changes no cursor";
    } else {
      EXPECT_EQ(g_seen.cursorMode, c.modeDuring);
      EXPECT_EQ(g_seen.kind, c.kindDuring);
    }
    EXPECT_EQ(Rubber_Band_State.cursorType, yv::echo::kCrosshairCursor) << "the type given back";
  }
}

// A move shorter than r in both x and y never ends the wait; the first
// that reaches r does, and becomes the start of the next tracking.
TEST_F(Ops570Input, OnlyAMoveOfTheDistanceEndsTheWait) {
  Kirn_Set_Rubber_Band_Anchor(20, 20, 0);
  restPointerAt(20, 20);
  clicks({moveStep(25, 30), moveStep(35, 10), moveStep(41, 22)});
  ASSERT_EQ(run(trackProgram(0, 20), fresh()), 1) << allShown();
  EXPECT_TRUE(inputUsedUp());
  EXPECT_EQ(cellInt(Kirn_Machine.sp), yv::kirn::kNoTrackKey);
  EXPECT_EQ(cellReal(0), 41);
  EXPECT_EQ(cellReal(1), 22);
  EXPECT_EQ(Kirn_Last_Input.x, 41);
  EXPECT_EQ(Kirn_Last_Input.y, 22);
  EXPECT_EQ(Kirn_Last_Input.key, yv::kirn::kNoTrackKey);
  clicks({moveStep(50, 30), moveStep(41, 43)});
  ASSERT_EQ(run(trackProgram(0, 20), fresh()), 1) << allShown();
  EXPECT_TRUE(inputUsedUp());
  EXPECT_EQ(cellReal(0), 41) << "measured from where the last tracking ended";
  EXPECT_EQ(cellReal(1), 43);
}

}  // namespace
}  // namespace ops570test
