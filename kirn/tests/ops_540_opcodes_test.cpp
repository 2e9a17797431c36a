// Opcodes 540-549 but the album page: the screen layout and tool-bar mode
// words, the window's background, the output line without a line end and
// its switch, the dialog event after a pending message, the rubber band,
// and entities of every kind deleted by their references.
#include <string>

#include "console/text_utils.h"
#include "database/entity_class.h"
#include "database/tests/entity_makers.h"
#include "graphics/device_records.h"
#include "graphics/rubber_band.h"
#include "gui/dialog_script.h"
#include "gui/toolbar.h"
#include "kirn/kirn_entity_ref.h"
#include "kirn/line_output_word.h"
#include "kirn/tests/kirn_entity_run.h"

namespace ops540test {
namespace {

using yv::test::KirnEntityRun;

// Globals are cells 0-9; the stack starts above them (sp 9 when empty).
constexpr int kEmpty = 9;

std::string withGlobals(const std::string& body) { return "reserve 10\n" + body + "end\n"; }

std::string fresh() {
  static int n = 0;
  return "P540_" + std::to_string(++n);
}

class Ops540Run : public KirnEntityRun {};

struct Stack_Case {
  const char* what;
  const char* body;
  int depth;  // cells left above the globals
  void (*check)();
};

TEST_F(Ops540Run, WordsBackgroundAndBandLeaveTheirStack) {
  const Stack_Case cases[] = {
      {"540 keeps m", "push 1\nop 540 0\n", 1, [] {}},
      {"541 keeps v and writes the tool-bar mode", "push 3\nleag 3\nop 541 0\n", 2,
       [] { EXPECT_EQ(yv::kirn::getInt(3), get_toolbar_mode()); }},
      {"542 with a colour", "push 10\npush 20\npush 30\npush 0\nop 542 0\n", 0,
       [] { EXPECT_NE(Screen_Setup.canvasOn, 0); }},
      {"542 with a negative red", "push -1\npush 20\npush 30\npush 0\nop 542 0\n", 0,
       [] { EXPECT_EQ(Screen_Setup.canvasOn, 0); }},
      {"542 with a negative kind", "push 10\npush 20\npush 30\npush -1\nop 542 0\n", 0,
       [] { EXPECT_EQ(Screen_Setup.canvasOn, 0); }},
      {"547 starts the band", "push 1\nop 547 0\n", 0, [] {}},
      {"548 ends it in cursor mode 1", "push 1\nop 547 0\nop 548 0\n", 0,
       [] { EXPECT_EQ(Rubber_Band_State.cursorMode, yv::echo::kModeNormal); }},
  };
  for (const Stack_Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(run(withGlobals(c.body), fresh()), 1) << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + c.depth);
    c.check();
  }
}

// 543: the line goes to the message line (no file selected) unless the
// switch of 656 is 1, and the line is empty afterwards either way.
TEST_F(Ops540Run, TheLineWithoutEndIsShownUnlessSwitchedOff) {
  const struct {
    int switchWord;
    bool shown;
  } cases[] = {{0, true}, {1, false}, {2, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.switchWord);
    yv::clearTextWindowLines();
    const std::string text = "LINE" + std::to_string(c.switchWord);
    const std::string body = ".string T \"" + text + "\"\npush " + std::to_string(c.switchWord) +
                             "\nop 656 0\npush T\nop 94 0\nop 543 0\n";
    ASSERT_EQ(run(withGlobals(body), fresh()), 1) << allShown();
    EXPECT_EQ(Line_Output_Off_Word, c.switchWord);
    EXPECT_EQ(shown(text), c.shown) << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  }
}

// 546: the dialog's event after a pending message: the button the user
// clicked, into the three variables.
TEST_F(Ops540Run, TheDialogEventIsTheButtonTheUserClicked) {
  const std::string program = R"(reserve 10
.string TITLE "Event"
.string GO "Go"
leag 0
push TITLE
push 10
push 10
push 120
push 60
op 265 0
ldg 0
push GO
push 1
push 7
push 10
push 10
push 40
push 14
op 267 0
ldg 0
push 1
op 268 0
ldg 0
leag 1
leag 2
leag 3
op 546 0
ldg 0
op 275 0
end
)";
  yv::test::clickInDialog(7);
  ASSERT_EQ(run(program, fresh()), 1) << allShown();
  EXPECT_EQ(cellInt(1), 7);
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

// 549: each kind deleted by its reference, the variable left on the stack;
// a point takes every entity that uses it.
TEST_F(Ops540Run, EveryKindIsDeletedByItsReference) {
  using namespace yv::kirn;
  struct Delete_Case {
    const char* what;
    int cls;
    int kind;
  };
  const Delete_Case cases[] = {
      {"line", yv::kLineClass, kLineBit},       {"circle", yv::kCircleClass, kCircleBit},
      {"symbol", yv::kSymbolClass, kSymbolBit}, {"plane", yv::kPlaneClass, kPlaneBit},
      {"point", yv::kLineClass, kPointBit},
  };
  for (const Delete_Case& c : cases) {
    SCOPED_TRACE(c.what);
    yv::test::clearDrawingState();
    const int a = yv::test::makePoint(0, 0), b = yv::test::makePoint(10, 0),
              d = yv::test::makePoint(10, 10);
    int number = 0;
    switch (c.kind) {
      case kLineBit: number = yv::test::makeLine(a, b); break;
      case kCircleBit: number = yv::test::makeCircle(a, b); break;
      case kSymbolBit: number = yv::test::makeSymbol(a); break;
      case kPlaneBit: number = yv::test::makePlane({a, b, d}); break;
      default:
        yv::test::makeLine(a, b);
        yv::test::makeLine(a, d);
        number = a;
        break;
    }
    ASSERT_EQ(inUse(c.cls), c.kind == kPointBit ? 2 : 1);
    const std::string body = "leag 0\npush " + std::to_string(encodeEntityRef(c.kind, number)) +
                             "\nsti\nleag 0\nop 549 0\n";
    ASSERT_EQ(run(withGlobals(body), fresh()), 1) << allShown();
    EXPECT_EQ(inUse(c.cls), 0);
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1) << "v kept";
  }
}

}  // namespace
}  // namespace ops540test
