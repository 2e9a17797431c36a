// Macro symbol files run as the user runs them: the file named or chosen,
// the location and the picks clicked, the questions answered; then the
// lines and circles of the store, the variables and what was shown.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "attributes/tests/macro_run_fixture.h"
#include "console/macro_state.h"
#include "database/journal.h"
#include "database/tests/entity_makers.h"
#include "geometry/view_records.h"
#include "graphics/interrupt_polling.h"
#include "shell/toolbox_model.h"

namespace {

using namespace yv::test;

// Queues the dialog answers and the mouse clicks first, then starts a run that takes them in
// order, and compares the whole store with expected text afterwards. Coordinates in that text are
// hundredths of a drawing unit, so a click at 50,40 shows as 5000,4000. A run ends normally with
// status 0 even when a pass stops early, so the tests tell the cases apart by the lines, the
// messages and whether any queued step is left. The drawing, the prompt line, the variables and
// the queued steps are shared by the cases of a table, which is why each case starts by clearing
// them.
constexpr int kLocationPrompt = 447, kPickPrompt = 1136, kTooManyLabels = 1226, kUnknownKind = 1227,
              kOutside = 60;

// What one case of a run does: the file, the clicks, the answers in the
// order the questions come, and what the store then holds.
struct Run_Case {
  const char* what;
  std::string file;
  std::deque<Pick_Step> clicks;
  // Queued as a whole before the run starts. Where the question to place another symbol comes, its
  // answer belongs here too, which is why many rows end with "dismiss".
  std::vector<std::string> answers;  // "yes", "no", "dismiss" or a typed text
  // Written as "x,y>x,y;" for each line in the store, in hundredths, with a third number per point
  // when z is compared.
  std::string lines;
  // Written with c for the centre, s for the start, e for the end, a for an axis point where there
  // is one, and r for the ratio times 10000. The empty default is still compared, so a circle
  // drawn by a row about lines fails that row.
  std::string circles = "";
};

// Adds a table runner to the macro fixture. A row with other needs, such as looking at variables
// while a question is open, has its own loop but keeps the same order: clear, queue, run, compare,
// stop the clicks.
class MacroSymbolRun : public MacroRunTest {
 protected:
  // A fresh drawing and prompt line for each case of a table.
  void freshDrawing() {
    // The expected strings list the whole store, so an entity left from the row before would fail
    // the next one.
    clearPickDrawing();
    Init_View_State();
    View3D_State.drawing3D = 0;
    yv::resetPromptLine();
    // A leftover answer would be given to the first question of the next row and shift those after
    // it.
    clearDialogScript();
  }
  // The three words stand for buttons, and other text is typed into the question. "20" is typed,
  // for example, while a typed text that reads "yes" cannot be expressed in a table.
  static void answer(const std::string& a) {
    if (a == "yes")
      yes();
    else if (a == "no")
      no();
    else if (a == "dismiss")
      dismiss();
    else
      typed(a);
  }
  // The case run with its file given by name; true when every click and
  // answer was taken and the run said it ended normally.
  void runCase(const Run_Case& c, bool withZ = false) {
    SCOPED_TRACE(c.what);
    freshDrawing();
    // The run does not return until it has ended, so its answers have to be waiting before it
    // starts.
    for (const std::string& a : c.answers) answer(a);
    script(c.clicks);
    EXPECT_EQ(runText(c.file), 0);
    // A click left over means that the run stopped before asking for it. The check on the dialog
    // steps does the same for the answers.
    EXPECT_TRUE(scriptUsedUp());
    EXPECT_EQ(dialogStepsLeft(), 0);
    EXPECT_EQ(lines(withZ), c.lines);
    EXPECT_EQ(circles(withZ), c.circles);
    Pick_Script::stop();
  }
};

// Values are offsets from the clicked location: with the click at 50,40 the point 10,0 lands at
// 60,40, stored as 6000,4000. A statement with one point starts where the last one ended, while a
// statement with two points starts afresh. No angle is asked in these 2D runs, so the single
// "dismiss" goes to the question to place another.
TEST_F(MacroSymbolRun, LinesArePlacedAtTheLocationAndTurnedByTheAngle) {
  const Run_Case cases[] = {
      {"one-point statements draw a connected polyline",
       "_=0,0,10,0\n_=10,10\n_=0,10\n",
       {clickStep(50, 40)},
       {"dismiss"},
       "5000,4000>6000,4000;6000,4000>6000,5000;6000,5000>5000,5000;"},
      {"two-point statements draw lines of their own",
       "_=0,0,10,0\n_=0,5,10,5\n",
       {clickStep(20, 30)},
       {"dismiss"},
       "2000,3000>3000,3000;2000,3500>3000,3500;"},
      {"without the location prompt the symbol stands at the origin",
       "%NOPR_LOC\n_=1,2,3,4\n",
       {},
       {"dismiss"},
       "100,200>300,400;"},
      {"a trailing carriage return ends the line",
       "%NOPR_LOC\r\n_=1,2,3,4  \r\n",
       {},
       {"dismiss"},
       "100,200>300,400;"},
      {"comments, blank first columns and end-of-file marks are passed over",
       "!!_=0,0,9,9\n _=0,0,8,8\n\x1a_=0,0,7,7\n\n%NOPR_LOC\n_=1,2,3,4\n",
       {},
       {"dismiss"},
       "100,200>300,400;"},
  };
  for (const Run_Case& c : cases) runCase(c);
}

// With the angle 90 the offset 10,0 turns to 0,10, so the first line ends at 50,50. The triple
// 0,0,5 then continues from there to the location raised by 5, stored as 500. The typed angle must
// be queued before the "dismiss", since it is asked before anything is drawn.
TEST_F(MacroSymbolRun, ThreeDimensionalLinesTakeTheAngleAskedAfterTheLocation) {
  const Run_Case cases[] = {
      {"the location first, then the angle; a triple is one point",
       "%XYZ=3\n_=0,0,0,10,0,0\n_=0,0,5\n",
       {clickStep(50, 40)},
       {"90", "dismiss"},
       "5000,4000,0>5000,5000,0;5000,5000,0>5000,4000,500;"},
      {"%NOPR_ANG keeps the angle 0 without asking",
       "%NOPR_ANG\n%XYZ=3\n_=0,0,0,10,0,2\n",
       {clickStep(50, 40)},
       {"dismiss"},
       "5000,4000,0>6000,4000,200;"},
  };
  // The z values are part of what these rows check, so the store is compared with three numbers
  // per point.
  for (const Run_Case& c : cases) runCase(c, true);
}

// In 2D four values give centre and start, and the end is stored equal to the start. Six values
// add an end of their own. Nine values are four points and a ratio: 0.5 is stored as r5000 with
// its axis point, while the row with -3 stores r10000 and no axis point.
TEST_F(MacroSymbolRun, CirclesArcsAndEllipsesFollowTheNumberOfValues) {
  const Run_Case cases[] = {
      {"a centre and a start: a full circle",
       "@=0,0,10,0\n",
       {clickStep(50, 40)},
       {"dismiss"},
       "",
       "c5000,4000 s6000,4000 e6000,4000 r10000;"},
      {"and an end: an arc",
       "@=0,0,10,0,0,10\n",
       {clickStep(50, 40)},
       {"dismiss"},
       "",
       "c5000,4000 s6000,4000 e5000,5000 r10000;"},
      {"nine values in 2D: an ellipse with the ninth as the axis ratio",
       "%NOPR_LOC\n@=50,40,60,40,60,40,50,45,0.5\n",
       {},
       {"dismiss"},
       "",
       "c5000,4000 s6000,4000 e6000,4000 a5000,4500 r5000;"},
      {"a ratio above 1 counts as a circle",
       "%NOPR_LOC\n@=50,40,60,40,60,40,50,45,-3\n",
       {},
       {"dismiss"},
       "",
       "c5000,4000 s6000,4000 e6000,4000 r10000;"},
  };
  for (const Run_Case& c : cases) runCase(c);
}

// Nine values are three triples here, not an ellipse as in 2D. Turned by 90 degrees, the start
// offset 10,0 becomes 0,10 and lands at 50,50, and the end offset 0,10 becomes -10,0 and lands at
// 40,40. The z of 1 is not affected by the turn.
TEST_F(MacroSymbolRun, ThreeDimensionalArcsTakeTriples) {
  runCase({"centre, start and end as triples, turned by 90 degrees",
           "%XYZ=3\n@=0,0,1,10,0,1,0,10,1\n",
           {clickStep(50, 40)},
           {"90", "dismiss"},
           "",
           "c5000,4000,100 s5000,5000,100 e4000,4000,100 r10000;"},
          true);
}

TEST_F(MacroSymbolRun, LabelsAndJumpsGoForwardsAndBack) {
  // Both prompts are switched off, so these rows need neither clicks nor answers and the symbol
  // stands at the origin.
  const std::string head = "%NOPR_LOC\n%NOPR_REP\n";
  // In the row with two labels, the jump to A happens once, with I=1, and leaves I=2 and J=2 at
  // the end of the second turn. The jump to B then raises J to 3 and 4, which gives four lines. It
  // works only if B is known again after the file was restarted for A. A missing label keeps what
  // was drawn before the jump and skips the rest.
  const Run_Case cases[] = {
      {"a jump forwards skips the lines up to its label",
       head + "%IF;1<2;%%ON\n_=0,0,1,0\n%%ON\n_=0,0,0,1\n",
       {},
       {},
       "0,0>0,100;"},
      {"a comparison that does not hold jumps nowhere",
       head + "%IF;2<1;%%ON\n_=0,0,1,0\n%%ON\n_=0,0,0,1\n",
       {},
       {},
       "0,0>100,0;0,0>0,100;"},
      {"a jump back reads the file again from its first line",
       head + "I=0\n%%LOOP\nI=I+1\n_=I*10,0,I*10,5\n%IF;I<3;%%LOOP\n",
       {},
       {},
       "1000,0>1000,500;2000,0>2000,500;3000,0>3000,500;"},
      {"labels passed on the way back are collected again",
       head + "I=0\nJ=0\n%%A\nI=I+1\n%%B\nJ=J+1\n_=J*10,0,J*10,5\n%IF;I<2;%%A\n%IF;J<4;%%B\n",
       {},
       {},
       "1000,0>1000,500;2000,0>2000,500;3000,0>3000,500;4000,0>4000,500;"},
      {"a label written in small letters is found",
       head + "I=0\n%%again\nI=I+1\n_=I,0,I,1\n%IF;I<2;%%Again\n",
       {},
       {},
       "100,0>100,100;200,0>200,100;"},
      {"a jump to a missing label ends the pass",
       head + "_=0,0,1,0\n%IF;1<2;%%NOWHERE\n_=0,0,0,1\n",
       {},
       {},
       "0,0>100,0;"},
      {"a loop of jumps back that then looks for a missing label ends",
       head + "I=0\n%%A\nI=I+1\n%IF;I<3;%%A\n%IF;1<2;%%NEVER\n_=0,0,1,0\n",
       {},
       {},
       ""},
  };
  for (const Run_Case& c : cases) runCase(c);
}

TEST_F(MacroSymbolRun, FiftyLabelsFitInAPassAndTheNextOneEndsIt) {
  struct Case {
    int labels;
    std::string lines;
    bool refused;
  };
  // The drawing statement follows the labels, so with 51 of them the pass ends before it and the
  // store stays empty.
  const Case cases[] = {{50, "0,0>100,0;", false}, {51, "", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.labels);
    freshDrawing();
    std::string file = "%NOPR_LOC\n%NOPR_REP\n";
    // Numbering starts at 1, so the first label that does not fit is L51, the name expected in the
    // message.
    for (int i = 1; i <= c.labels; ++i) file += "%%L" + std::to_string(i) + "\n";
    EXPECT_EQ(runText(file + "_=0,0,1,0\n"), 0);
    EXPECT_EQ(lines(), c.lines);
    // Compared with the flag instead of expected true, so the row with 50 labels also checks that
    // the message is absent.
    EXPECT_EQ(shownLine(message(kTooManyLabels) + " %%L51"), c.refused);
  }
}

TEST_F(MacroSymbolRun, TheTitleIsShownWithTheLocationPromptAndMessagesAtTheNextWait) {
  // The first click answers the location prompt and the second one the point asked for by the
  // macro.
  script({clickStep(50, 40), clickStep(70, 60)});
  dismiss();
  EXPECT_EQ(runText("!TITLE LINE\n_=0,0,1,0\n!LATER LINE\n%GETPOINT\n"), 0);
  EXPECT_TRUE(scriptUsedUp());
  const int title = shownAt("TITLE LINE"), prompt = shownAt(message(kLocationPrompt));
  const int later = shownAt("LATER LINE"), pick = shownAt(message(kPickPrompt) + " POINT");
  // Checked before the differences: a negative index for a missing title could still satisfy the
  // next comparison if the prompt were the first line shown.
  EXPECT_GE(title, 0);
  EXPECT_EQ(prompt, title + 1);
  EXPECT_GT(later, prompt);
  // A message line is held until the run next waits for the user, so it stands directly above the
  // pick prompt.
  EXPECT_EQ(pick, later + 1);
}

TEST_F(MacroSymbolRun, ABackwardJumpDoesNotShowTheTitleAgain) {
  script({clickStep(50, 40)});
  dismiss();
  // The jump is taken with I=1 and I=2, and each time the file is read again from its first line,
  // so the title line is passed three times but must be shown once.
  EXPECT_EQ(runText("!TITLE LINE\nI=0\n%%A\nI=I+1\n%IF;I<3;%%A\n!AFTER\n"), 0);
  int titles = 0;
  for (const std::string& l : yv::shownMessageLines())
    titles += l.find("TITLE LINE") != std::string::npos ? 1 : 0;
  EXPECT_EQ(titles, 1);
  EXPECT_TRUE(shownLine("AFTER")) << "shown with the question to place another";
}

// Picked values are measured from the placement and turned back by its angle. A pick at 80,60 with
// the location 50,40 gives 30,20, and under an angle of 90 it gives 20,-30. Drawing to those
// values turns them forward again, so both rows end at 8000,6000.
TEST_F(MacroSymbolRun, GetPicksAPointALineOrACircleRelativeToThePlacement) {
  struct Case {
    const char* what;
    std::string file;
    std::deque<Pick_Step> clicks;
    std::vector<std::string> answers;
    std::string lines;
    std::vector<std::pair<std::string, double>> variables;
  };
  const Case cases[] = {
      {"a point in 2D",
       "%GETPOINT\n_=0,0,#0.1,#0.2\n",
       {clickStep(50, 40), clickStep(80, 60)},
       {"dismiss"},
       "10000,2000>14000,2000;5000,4000>8000,6000;",
       {{"#0.1", 30}, {"#0.2", 20}}},
      {"a point in 3D under a placement angle: the line still reaches it",
       "%XYZ=3\n%GETPOINT\n_=0,0,0,#0.1,#0.2,#0.3\n",
       {clickStep(50, 40), clickStep(80, 60)},
       {"90", "dismiss"},
       "10000,2000>14000,2000;5000,4000>8000,6000;",
       {{"#0.1", 20}, {"#0.2", -30}, {"#0.3", 0}}},
      {"a line: its ends, 4 values in 2D",
       "%GETLINE\n_=_0.1,_0.2+10,_0.3,_0.4+10\n",
       {clickStep(50, 40), clickStep(120, 20)},
       {"dismiss"},
       "10000,2000>14000,2000;10000,3000>14000,3000;",
       {{"_0.1", 50}, {"_0.2", -20}, {"_0.3", 90}, {"_0.4", -20}}},
      {"a circle: centre, start and end, 6 values in 2D",
       "%GETCIRCLE\n_=@0.1,@0.2,@0.3,@0.4\n",
       {clickStep(50, 40), clickStep(150, 100)},
       {"dismiss"},
       "10000,2000>14000,2000;15000,8000>17000,8000;",
       {{"@0.1", 100}, {"@0.2", 40}, {"@0.3", 120}, {"@0.4", 40}, {"@0.5", 120}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    freshDrawing();
    // The line and the circle are there to be picked. The line is in the store before the run, so
    // it comes first in the expected string of each row.
    makeLine(makePoint(100, 20), makePoint(140, 20));
    makeCircle(makePoint(150, 80), makePoint(170, 80));
    script(c.clicks);
    // The variables the macro defined are read at the question to place
    // another one, before the run gives the table back.
    for (std::size_t i = 0; i + 1 < c.answers.size(); ++i) answer(c.answers[i]);
    // Stays empty if the last question never comes, which the size check below then reports.
    std::vector<double> seen;
    // Queued between the earlier answers and the last one, so it runs while the last question is
    // open. A row therefore needs at least one answer.
    lookAtDialog([&](int) {
      for (const auto& v : c.variables) seen.push_back(variable(v.first));
    });
    answer(c.answers.back());
    EXPECT_EQ(runText(c.file), 0);
    EXPECT_TRUE(scriptUsedUp());
    EXPECT_EQ(dialogStepsLeft(), 0);
    EXPECT_EQ(lines(), c.lines);
    // Must stop the test on a mismatch, because the loop below uses the same index for both lists.
    ASSERT_EQ(seen.size(), c.variables.size());
    for (std::size_t i = 0; i < seen.size(); ++i)
      EXPECT_NEAR(seen[i], c.variables[i].second, 1e-9) << c.variables[i].first;
    Pick_Script::stop();
  }
}

TEST_F(MacroSymbolRun, GetWithAnUnknownKindEndsThePassWithAMessage) {
  script({clickStep(50, 40)});
  // An unknown kind ends the pass but not the command: the question to place another still comes
  // and needs this answer.
  dismiss();
  EXPECT_EQ(runText("%GETSURFACE\n_=0,0,1,0\n"), 0);
  EXPECT_TRUE(scriptUsedUp());
  EXPECT_EQ(dialogStepsLeft(), 0);
  EXPECT_EQ(lines(), "");
  EXPECT_TRUE(shownLine(message(kUnknownKind) + " SURFACE"));
}

// W is not defined in the file, so using it asks for a value. The 20 typed first ends the line at
// 10+20=30, stored as 3000. After "yes" the second line has the same length without a question,
// and after "no" the typed 30 makes it end at 4000.
TEST_F(MacroSymbolRun, TheRepeatQuestionKeepsOrEmptiesTheMacrosVariables) {
  const Run_Case cases[] = {
      {"yes: a new placement with the variables kept (W not asked again)",
       "_=0,0,W,0\n",
       {clickStep(10, 10), clickStep(10, 50)},
       {"20", "yes", "dismiss"},
       "1000,1000>3000,1000;1000,5000>3000,5000;"},
      {"no: a new placement with the variables emptied (W asked again)",
       "_=0,0,W,0\n",
       {clickStep(10, 10), clickStep(10, 50)},
       {"20", "no", "30", "dismiss"},
       "1000,1000>3000,1000;1000,5000>4000,5000;"},
      {"dismissed: the command ends",
       "_=0,0,W,0\n",
       {clickStep(10, 10)},
       {"20", "dismiss"},
       "1000,1000>3000,1000;"},
      {"%NOPR_REP: placed once without the question",
       "%NOPR_REP\n_=0,0,W,0\n",
       {clickStep(10, 10)},
       {"20"},
       "1000,1000>3000,1000;"},
  };
  for (const Run_Case& c : cases) runCase(c);
}

TEST_F(MacroSymbolRun, TheCallersVariablesAndInputRangeComeBackOnEveryWayOut) {
  struct Case {
    const char* what;
    std::string file;
    std::deque<Pick_Step> clicks;
    std::vector<std::string> answers;
    // True passes an empty file name, so the name is the first answer of the row and a cancelled
    // pick leads back to that prompt.
    bool askForTheFile = false;
  };
  // The number of answers shows where each way out leads. A cancelled angle ends the command with
  // one "dismiss", while a cancelled value question only ends the pass, so a second one is needed
  // for the question to place another. A right click at the location of a named file ends the run
  // without a question.
  const Case cases[] = {
      {"placed once", "%NOPR_REP\nW=5\n_=0,0,W,0\n", {clickStep(10, 10)}, {}},
      {"the repeat question dismissed", "W=5\n_=0,0,W,0\n", {clickStep(10, 10)}, {"dismiss"}},
      {"the angle question cancelled",
       "W=5\n%XYZ=3\n_=0,0,0,W,0,0\n",
       {clickStep(10, 10)},
       {"dismiss"}},
      {"a failing statement", "W=5\n_=0,0,1/0,0\n", {clickStep(10, 10)}, {"dismiss"}},
      {"a value question cancelled",
       "W=5\n_=0,0,V,0\n",
       {clickStep(10, 10)},
       {"dismiss", "dismiss"}},
      {"the location cancelled in a file given by name",
       "W=5\n_=0,0,W,0\n",
       {clickStep(10, 10, kRight)},
       {}},
      {"a pick cancelled, then the file prompt cancelled",
       "W=5\n%GETPOINT\n",
       {clickStep(10, 10), clickStep(10, 10, kRight)},
       {"MACRO.MSY", "dismiss"},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    freshDrawing();
    Init_Variables();
    ASSERT_TRUE(yv::defineVariable("CALLER", 7));
    // The macros set W to 5, so a run that wrote into the caller's table would leave 5 here
    // instead of 1.
    ASSERT_TRUE(yv::defineVariable("W", 1));
    // A copy of the whole table, taken before the run, so that names and values are compared as
    // well as the count.
    const Variable_Table_Record before = Variable_Table;
    // A narrow range of 2 to 3 that must not survive the run: afterwards the limits are the full
    // range of -1e17 to 1e17.
    Expression_State.Input_Lower_Limit = 2;
    Expression_State.Input_Upper_Limit = 3;
    writeFile("MACRO.MSY", c.file);
    for (const std::string& a : c.answers) answer(a);
    script(c.clicks);
    int status = -1;
    Run_Macro_Symbol_File(c.askForTheFile ? "" : "MACRO.MSY", status, -1);
    EXPECT_TRUE(scriptUsedUp());
    EXPECT_EQ(dialogStepsLeft(), 0);
    EXPECT_EQ(Variable_Table.count, before.count);
    EXPECT_TRUE(Variable_Table.names == before.names);
    EXPECT_TRUE(Variable_Table.values == before.values);
    EXPECT_EQ(Expression_State.Input_Lower_Limit, -1e17);
    EXPECT_EQ(Expression_State.Input_Upper_Limit, 1e17);
    Pick_Script::stop();
  }
}

TEST_F(MacroSymbolRun, AnInterruptEndsAPassThatLoopsForEver) {
  // Every turn of the loop asks for a value; the user interrupts at the
  // second question, places another one, and interrupts that one too.
  const std::string file = "%NOPR_LOC\n%%LOOP\nX=?A\n_=0,X,1,X\n%IF;1<2;%%LOOP\n";
  // The right button pressed in the drawing window while a question waits.
  const auto interrupt = [this](int) {
    // The position is given inside the drawing window, but the mouse events take screen
    // coordinates.
    const pl::Point at = pl::clientToScreen(window, {60, 60});
    pl::test::mouseDown(kRight, at);
    pl::test::mouseUp(kRight, at);
  };
  // The answer 1 draws a line at y=1. The interrupt comes while the second question waits, so the
  // 2 is taken but not drawn. After "yes" the same happens with 3 and 4, which leaves the lines at
  // 100 and 300.
  typed("1");
  lookAtDialog(interrupt);
  typed("2");
  yes();
  typed("3");
  lookAtDialog(interrupt);
  typed("4");
  dismiss();
  EXPECT_EQ(runText(file), 0);
  EXPECT_EQ(dialogStepsLeft(), 0);
  // The line after each interrupted question is not drawn.
  EXPECT_EQ(lines(), "0,100>100,100;0,300>100,300;");
  EXPECT_TRUE(shownLine(message(yv::kInterruptMessage)));
  // The latch has to be clear again at the end, or the interrupt would still be pending after the
  // command.
  EXPECT_EQ(yv::macroWord(yv::kMacroInterruptLatch), 0);
}

TEST_F(MacroSymbolRun, EachPassIsOneUndoStep) {
  script({clickStep(20, 20), clickStep(20, 70)});
  yes();
  dismiss();
  EXPECT_EQ(runText("_=0,0,10,0\n_=10,10\n@=0,0,5,0\n"), 0);
  EXPECT_TRUE(scriptUsedUp());
  EXPECT_EQ(lines(),
            "2000,2000>3000,2000;3000,2000>3000,3000;2000,7000>3000,7000;"
            "3000,7000>3000,8000;");
  EXPECT_EQ(circles(),
            "c2000,2000 s2500,2000 e2500,2000 r10000;"
            "c2000,7000 s2500,7000 e2500,7000 r10000;");
  // One step takes back the two lines and the circle of the second placement together and leaves
  // those of the first.
  Undo_Steps(1);
  EXPECT_EQ(lines(), "2000,2000>3000,2000;3000,2000>3000,3000;");
  EXPECT_EQ(circles(), "c2000,2000 s2500,2000 e2500,2000 r10000;");
  Undo_Steps(1);
  EXPECT_EQ(lines(), "");
  EXPECT_EQ(circles(), "");
}

TEST_F(MacroSymbolRun, AToolButtonEntryNamesTheFileWithoutItsExtension) {
  writeFile("FLANGE.MSY", "%NOPR_LOC\n%NOPR_REP\n_=1,2,3,4\n");
  UserButton button;
  button.file = "FLANGE";
  button.kind = kKindMacroSymbol;
  Toolbox_Model.users.assign(1, button);
  Toolbox_Model.userCount = 1;
  int status = -1;
  // The empty name with index 0 takes the file from the first button entry. The calls that pass -1
  // use no button.
  Run_Macro_Symbol_File("", status, 0);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(lines(), "100,200>300,400;");
  EXPECT_EQ(dialogStepsLeft(), 0);
}

TEST_F(MacroSymbolRun, TheFileIsAskedForWithTheLastOneProposed) {
  writeFile("FIRST.MSY", "%NOPR_LOC\n%NOPR_REP\n_=1,2,3,4\n");
  typed("FIRST.MSY");
  EXPECT_EQ(runFile(""), 0);
  EXPECT_EQ(lines(), "100,200>300,400;");
  // The name proposed next is the one run.
  std::string proposed;
  // Collects the texts of the open file prompt. It has to be queued before the Escape key, which
  // closes that prompt.
  lookAtDialog([&](int row) {
    for (const std::string& t : textsShown(row)) proposed += t + "|";
  });
  pressKeyInDialog(DialogKey::Escape);
  EXPECT_NE(runFile(""), 0) << "a cancelled file prompt gives the open's status";
  EXPECT_NE(proposed.find("FIRST.MSY"), std::string::npos) << proposed;
}

TEST_F(MacroSymbolRun, AMissingFileRunsNothing) {
  EXPECT_NE(runFile("NOSUCH.MSY"), 0);
  EXPECT_EQ(dialogStepsLeft(), 0);
  EXPECT_EQ(Expression_State.Input_Upper_Limit, 1e17);
}

// Files no writer makes: each ends with a message or at its end, never in
// a crash or a hang.
TEST_F(MacroSymbolRun, HostileFilesEndWithAMessage) {
  std::string binary;
  // 37 is odd, so the products run through all 256 byte values before they repeat. The 4096 bytes
  // hold each value 16 times, in the same order on every run.
  for (int i = 0; i < 4096; ++i) binary.push_back(static_cast<char>((i * 37 + 11) % 256));
  std::string labels = "%NOPR_LOC\n%NOPR_REP\n";
  for (int i = 0; i < 3000; ++i) labels += "%%L" + std::to_string(i) + "\n";
  labels += "_=0,0,1,0\n";
  struct Case {
    const char* what;
    std::string file;
    std::string lines;
    int message;  // shown, or 0
  };
  // The long line is cut, and its remainder up to the line end is dropped, so the X is not read
  // and the next statement is drawn as usual. The value 1E18 lies above the limit of 1e17 and ends
  // the pass, so the good line after it is missing too.
  const Case cases[] = {
      {"bytes of every value", "%NOPR_LOC\n%NOPR_REP\n" + binary, "", 0},
      {"a line far longer than 256 characters is read as its first 256",
       "%NOPR_LOC\n%NOPR_REP\n_=1,2,3,4" + std::string(100000, ' ') + "X\n_=0,0,0,1\n",
       "100,200>300,400;0,0>0,100;", 0},
      {"thousands of labels", labels, "", kTooManyLabels},
      {"a position beyond the range of values", "%NOPR_LOC\n%NOPR_REP\n_=0,0,1E18,0\n_=0,0,0,1\n",
       "", kOutside},
      {"a file without a last line end", "%NOPR_LOC\n%NOPR_REP\n_=1,2,3,4", "100,200>300,400;", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    freshDrawing();
    EXPECT_EQ(runText(c.file), 0);
    EXPECT_EQ(lines(), c.lines);
    if (c.message != 0) { EXPECT_TRUE(shownLine(message(c.message))) << message(c.message); }
  }
}

}  // namespace
