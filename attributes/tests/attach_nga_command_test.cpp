// Options > Non Graphics Attributes > Attach, Define Entity Number as NGA
// and Specify Control File, the attribute display and the attribute choice
// of other commands, as the user runs them: the attribute chosen from the
// control file's names, the kind from its list, entities clicked and values
// typed; each cancel one level back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "attributes/attribute_values.h"
#include "attributes/tests/attach_fixture.h"
#include "console/prompt_form.h"
#include "database/clear_drawing.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/file_name_forms.h"
#include "database/journal.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/tests/entity_makers.h"
#include "database/tests/symbol_makers.h"
#include "geometry/drawing_scale.h"
#include "gui/file_dialogs.h"
#include "symbols/text_settings.h"

namespace {

using namespace yv;
using namespace yv::test;
namespace P = yv::prompt_form;

// Positions in the command's kind list, as passed to choose(). The entity classes such as
// kLineClass are separate constants, used when values are read back.
constexpr int kLineKind = 2, kPointKind = 1, kCircleKind = 4, kPlaneKind = 5, kSymbolKind = 6;
constexpr int kNumberPicked = 1, kNumberAll = 2;
// dialogsNoted() reduces a dialog to the first of these texts it contains, so their order matters
// if a dialog shows two of them. A dialog with none of them comes out as "?".
const std::vector<std::string> kDialogs = {
    "Choose an attribute",       "Attribute kind",       "Numbering",
    "Enter the attribute value", "Enter the increment",  "Apply to all points",
    "Write the attributes",      "Enter the text height"};

class Attach : public AttachTest {
 protected:
  // With the definitions loaded here, the command starts at the attribute list. The
  // AttachControlFile tests skip this step and meet the file prompt first.
  void SetUp() override {
    AttachTest::SetUp();
    loadControlFile();
  }
  // A line from (x0, y) to (x1, y).
  static int lineAt(double x0, double x1, double y) {
    return makeLine(makePoint(x0, y), makePoint(x1, y));
  }
};

// Dialog answers and mouse clicks are two separate queues. Both are filled before runAttach(), and
// the command draws from each in turn, so a test has to list every answer and click in the order
// the command asks for them.
TEST_F(Attach, ATypedValueGoesOnTheClickedLineAndEachCancelGoesOneLevelBack) {
  const int a = lineAt(20, 120, 20), b = lineAt(20, 120, 70);
  choose(kTag);       // the attribute
  choose(kLineKind);  // the kind
  answer("PUMP-7");   // the value of the first line
  choose(kLineKind);  // the kind again after the cancelled pick
  answer("VALVE");    // the value of the second line
  choose(0);          // the kind list cancelled: the attribute list again
  choose(0);          // cancelled: the end
  // The right click on an empty place ends the picking and brings the kind list back. That is why
  // a kind choice stands between the two values above.
  script({clickStep(70, 20), clickStep(150, 100, kRight), clickStep(70, 70),
          clickStep(150, 100, kRight)});
  runAttach(0, attach::kAttachItem);
  EXPECT_TRUE(scriptUsedUp());
  // A leftover answer would mean the command ended early or skipped a dialog. This check covers
  // the dialogs as scriptUsedUp() covers the clicks.
  EXPECT_EQ(dialogStepsLeft(), 0);
  EXPECT_EQ(value(kLineClass, a, kTag), "PUMP-7");
  EXPECT_EQ(value(kLineClass, b, kTag), "VALVE");
  EXPECT_EQ(
      dialogsNoted(kDialogs),
      (std::vector<std::string>{
          "Choose an attribute", "Attribute kind", "Enter the attribute value", "Attribute kind",
          "Enter the attribute value", "Attribute kind", "Choose an attribute"}));
}

TEST_F(Attach, TheAttributeListShowsTheControlFilesNames) {
  std::vector<std::string> lines;
  // The look is queued ahead of the answer, so the texts are read while the list is still up,
  // before choice 0 closes it.
  lookAtDialog([&lines](int row) { lines = textsShown(row); });
  chooseInDialog(0);
  runAttach(0, attach::kAttachItem);
  std::string all;
  for (const std::string& l : lines) all += l + "|";
  // The bars on both sides make the match a whole text: "TAG" within a longer text does not count.
  for (const char* name : {"ENT-NAME", "X-CORD", "Y_COOR", "TAG", "DESCRPTN", "COST"})
    EXPECT_NE(all.find(std::string("|") + name + "|"), std::string::npos) << name << " in " << all;
}

// The answers to the value prompt, each after a previous value of "PUMP".
TEST_F(Attach, TheAnswersBuildOnThePreviousValue) {
  struct Case {
    const char* what;
    const char* typed;
    const char* stored;    // the attribute's value afterwards ("" none)
    const char* previous;  // the value offered next time
  } cases[] = {
      {"a value", "VALVE 3", "VALVE 3", "VALVE 3"},
      {"a blank answer repeats the previous value", "", "PUMP", "PUMP"},
      {"an ampersand appends", "&-12", "PUMP-12", "PUMP-12"},
      {"two slashes empty it", "//", "", ""},
      {"an underscore is dropped", "_&OK", "&OK", "_&OK"},
      {"an exclamation mark cancels", "!", "OLD", "PUMP"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one fixture, and each puts a line at the same place, so the earlier line has
    // to go or the click at (70, 20) would meet both.
    clearPickDrawing();
    const int n = lineAt(20, 120, 20);
    // The line starts with a value that differs from the previous one. "OLD" afterwards shows that
    // nothing was stored, "PUMP" that the previous value was taken, and an empty text that the
    // value was removed.
    Put_NGA(kLineClass, n, kDescription, "OLD", 3);
    // The previous value outlives a run of the command, so it is set again for each case;
    // otherwise a case would build on the answer of the one before.
    Attach_NGA_State.previous = "PUMP";
    chooseInDialog(kDescription);
    chooseInDialog(kLineKind);
    answerInDialog(c.typed);
    chooseInDialog(0);
    chooseInDialog(0);
    script({clickStep(70, 20), clickStep(150, 100, kRight)});
    runAttach(0, attach::kAttachItem);
    EXPECT_EQ(dialogStepsLeft(), 0);
    EXPECT_EQ(value(kLineClass, n, kDescription), c.stored);
    // What is stored and what is offered next can differ: "_&OK" stores "&OK" but is remembered
    // with its underscore, and "!" leaves both the line's "OLD" and the remembered "PUMP" alone.
    EXPECT_EQ(Attach_NGA_State.previous, c.previous);
  }
}

TEST_F(Attach, AnAtSignTakesTheTextOfAPickedSymbol) {
  const int n = lineAt(20, 120, 20);
  // The symbol covers x 40 to 90 and y 60 to 75, well above the line at y 20, so the click at (65,
  // 68) falls on the symbol and not on the line.
  const int label = symbolOver(40, 60, 90, 75);
  giveSymbolText(label, "P-101 FEED");
  chooseInDialog(kTag);
  chooseInDialog(kLineKind);
  answerInDialog("@");
  chooseInDialog(0);
  chooseInDialog(0);
  // The line, then the text for its value.
  script({clickStep(30, 20), clickStep(65, 68), clickStep(150, 100, kRight)});
  runAttach(0, attach::kAttachItem);
  EXPECT_TRUE(scriptUsedUp());
  EXPECT_EQ(value(kLineClass, n, kTag), "P-101 FEED");
  // The text that was fetched is remembered, not the "@" that was typed, so a blank answer next
  // time would repeat "P-101 FEED".
  EXPECT_EQ(Attach_NGA_State.previous, "P-101 FEED");
}

// Each clicked line asks for the increment and then for the value. Traced from the previous value
// 10: 10 + 5 offers 15, 15 + 5 offers 20, and 20 - 1 offers 19, to which "&B" adds its letter. The
// number just stored is the base of the next offer.
TEST_F(Attach, NumberingOffersThePreviousNumberPlusTheIncrement) {
  const int a = lineAt(20, 120, 20), b = lineAt(20, 120, 50), c = lineAt(20, 120, 80);
  Attach_NGA_State.previous = "10";
  choose(kTag);
  choose(kLineKind);
  choose(kNumberPicked);
  answer("5");  // the increment
  answer("");   // 15 offered and taken
  answer("");   // the increment 5 offered again
  answer("");   // 20
  answer("-1");
  answer("&B");  // 19 offered; B appended
  choose(0);
  choose(0);
  script({clickStep(70, 20), clickStep(70, 50), clickStep(70, 80), clickStep(150, 100, kRight)});
  runAttach(0, attach::kNumberItem);
  EXPECT_TRUE(scriptUsedUp());
  EXPECT_EQ(value(kLineClass, a, kTag), "15");
  EXPECT_EQ(value(kLineClass, b, kTag), "20");
  EXPECT_EQ(value(kLineClass, c, kTag), "19B");
  // The last increment typed stays in the state and is the one offered for the next entity. The
  // blank answer for the second line had kept it at 5.
  EXPECT_EQ(Attach_NGA_State.increment, -1);
  const std::vector<std::string> seen = dialogsNoted(kDialogs);
  // The size is asserted first because the indexes 3 and 4 below would run past the end of a
  // shorter list.
  ASSERT_GE(seen.size(), 5u);
  EXPECT_EQ(seen[3], "Enter the increment");
  EXPECT_EQ(seen[4], "Enter the attribute value");
}

// What numbering offers after each previous value: the increment is asked
// for a whole number alone, and a sum beyond the whole numbers leaves it.
TEST_F(Attach, TheIncrementIsOfferedOnWholeNumbersAlone) {
  struct Case {
    const char* what;
    std::string previous;
    // A case with nullptr expects the value prompt straight after the click, with the previous
    // text itself on offer.
    const char* increment;  // nullptr: not asked
    // The sum is a plain number, so "007" plus 1 gives "8" without the zeros. The largest 64-bit
    // number still asks for the increment, but adding 1 would overflow, so it is offered
    // unchanged. The 21-digit value counts as text and asks for no increment.
    std::string stored;     // the blank answer takes what is offered
  } cases[] = {
      {"a number", "10", "5", "15"},
      {"a negative number", "-3", "5", "2"},
      {"leading zeros", "007", "1", "8"},
      {"a text", "PUMP", nullptr, "PUMP"},
      {"a number and a text", "12A", nullptr, "12A"},
      {"the largest whole number", "9223372036854775807", "1", "9223372036854775807"},
      {"more than 20 characters", "123456789012345678901", nullptr, "123456789012345678901"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clearPickDrawing();
    // The noted dialogs pile up over the cases, and the count of increment prompts below has to
    // cover this case alone.
    shown_.clear();
    const int n = lineAt(20, 120, 20);
    Attach_NGA_State.previous = c.previous;
    choose(kTag);
    choose(kLineKind);
    choose(kNumberPicked);
    // The answer is queued just where the prompt is expected. A spare one would be taken by the
    // value prompt and shift every later answer by one dialog.
    if (c.increment != nullptr) answer(c.increment);
    answer("");
    choose(0);
    choose(0);
    script({clickStep(70, 20), clickStep(150, 100, kRight)});
    runAttach(0, attach::kNumberItem);
    EXPECT_EQ(dialogStepsLeft(), 0);
    EXPECT_EQ(value(kLineClass, n, kTag), c.stored);
    const std::vector<std::string> seen = dialogsNoted(kDialogs);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "Enter the increment"),
              c.increment != nullptr ? 1 : 0);
  }
}

// Values are kept to 256 characters, however long the answer or the
// appended text makes them.
TEST_F(Attach, ALongValueIsCutAt256Characters) {
  const int n = lineAt(20, 120, 20);
  Attach_NGA_State.previous = std::string(250, 'A');
  chooseInDialog(kDescription);
  chooseInDialog(kLineKind);
  // 250 characters and 40 appended make 290; the cut at 256 leaves room for 6 of the B's.
  answerInDialog("&" + std::string(40, 'B'));
  chooseInDialog(0);
  chooseInDialog(0);
  script({clickStep(70, 20), clickStep(150, 100, kRight)});
  runAttach(0, attach::kAttachItem);
  EXPECT_EQ(value(kLineClass, n, kDescription), std::string(250, 'A') + std::string(6, 'B'));
  // The remembered value is cut as well, so the next "&" starts from 256 characters and not from
  // 290.
  EXPECT_EQ(Attach_NGA_State.previous.size(), 256u);
}

TEST_F(Attach, PlainAttachOffersNoIncrement) {
  const int n = lineAt(20, 120, 20);
  Attach_NGA_State.previous = "10";
  // The increment is set on purpose: if plain attach used it, the blank answer would store 15
  // instead of 10.
  Attach_NGA_State.increment = 5;
  choose(kTag);
  choose(kLineKind);
  answer("");
  choose(0);
  choose(0);
  script({clickStep(70, 20), clickStep(150, 100, kRight)});
  runAttach(0, attach::kAttachItem);
  EXPECT_EQ(value(kLineClass, n, kTag), "10");
  for (const std::string& d : dialogsNoted(kDialogs)) EXPECT_NE(d, "Enter the increment");
}

TEST_F(Attach, AWholeKindIsNumberedWithoutItsHiddenEntities) {
  const int a = lineAt(20, 120, 20), gone = lineAt(20, 120, 40), b = lineAt(20, 120, 60);
  const int point = makePoint(150, 90);
  // The line is deleted before the command runs, so the numbering meets an entity that still has a
  // number but is no longer shown.
  entityOperation(kLineClass, gone, entity_mode::kDeleteJournalled);
  Journal_Step(0);
  choose(kTag);
  choose(kLineKind);
  choose(kNumberAll);
  // No clicks are scripted, since numbering a whole kind picks nothing. It also ends the command,
  // so no cancels are queued for the kind and attribute lists.
  runAttach(0, attach::kNumberItem);
  EXPECT_EQ(dialogStepsLeft(), 0);
  EXPECT_EQ(dialogsNoted(kDialogs),
            (std::vector<std::string>{"Choose an attribute", "Attribute kind", "Numbering"}))
      << "the command ends after the numbering";
  // The value is the entity's own number, not a running count. If the three lines are 1, 2 and 3,
  // the two left get 1 and 3, and the deleted one leaves a gap.
  EXPECT_EQ(value(kLineClass, a, kTag), std::to_string(a));
  EXPECT_EQ(value(kLineClass, b, kTag), std::to_string(b));
  EXPECT_EQ(value(kLineClass, gone, kTag), "");
  EXPECT_EQ(value(kPointClass, point, kTag), "") << "only the kind chosen";
  // Stored as whole numbers, and taken back by one undo.
  int number = 0;
  // Reading the value as a number as well shows that it was not stored as mere digits of text.
  Get_NGA_Number(kLineClass, b, kTag, number);
  EXPECT_EQ(number, b);
  // One step clears both lines, because numbering a whole kind is a single action. Values given by
  // clicks are undone one by one, as EachValueIsAnUndoStepOfItsOwn shows.
  Undo_Steps(1);
  EXPECT_EQ(value(kLineClass, a, kTag), "");
  EXPECT_EQ(value(kLineClass, b, kTag), "");
}

TEST_F(Attach, TheNumberingChoiceCancelledGoesBackToTheKindList) {
  const int n = lineAt(20, 120, 20);
  choose(kTag);
  choose(kLineKind);
  // Cancelling here comes before any picking, so the command goes straight back to the kind list
  // and no clicks are needed.
  choose(0);  // the numbering choice
  choose(0);  // the kind list
  choose(0);  // the attribute list
  runAttach(0, attach::kNumberItem);
  EXPECT_EQ(dialogsNoted(kDialogs),
            (std::vector<std::string>{"Choose an attribute", "Attribute kind", "Numbering",
                                      "Attribute kind", "Choose an attribute"}));
  EXPECT_EQ(value(kLineClass, n, kTag), "");
}

// X-CORD and Y_COOR on a point: the points on the same coordinate take the
// value too when the user says so.
TEST_F(Attach, ACoordinateValueSpreadsToThePointsWithinTheTolerance) {
  struct Case {
    const char* what;
    int attr;
    int button;  // the answer to the spread question
    // One entry for each point, in the order in which the points are made below; the first is the
    // picked point.
    std::vector<bool> taken;
  } cases[] = {
      {"x: the points within 0.001 of x 40", kXCord, P::kOk, {true, true, false, false, false}},
      {"y: the points within 0.001 of y 30", kYCoor, P::kOk, {true, false, false, true, false}},
      {"declined: the picked point alone", kXCord, P::kNo, {true, false, false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clearPickDrawing();
    const int picked = makePoint(40, 30);
    // Each coordinate has one point just inside the tolerance of 0.001 and one outside. In x,
    // 40.0004 is off by 0.0004 and 40.002 by 0.002; in y, 30.0009 is off by 0.0009 and 30.0011 by
    // 0.0011. The points near in one coordinate are far off in the other, so a mix-up of x and y
    // would show.
    const std::vector<int> points = {picked, makePoint(40.0004, 80), makePoint(40.002, 60),
                                     makePoint(120, 30.0009), makePoint(120, 30.0011)};
    chooseInDialog(c.attr);
    chooseInDialog(kPointKind);
    answerInDialog("A4");
    // The question comes after the value is typed, and declining it still leaves the value on the
    // picked point.
    clickInDialog(c.button);
    chooseInDialog(0);
    chooseInDialog(0);
    script({clickStep(40, 30), clickStep(150, 100, kRight)});
    runAttach(0, attach::kAttachItem);
    EXPECT_EQ(dialogStepsLeft(), 0);
    for (std::size_t i = 0; i < points.size(); ++i)
      EXPECT_EQ(value(kPointClass, points[i], c.attr), c.taken[i] ? "A4" : "") << i;
  }
}

TEST_F(Attach, AnAttributeThatIsNoCoordinateAsksNothingMore) {
  // Both points lie on x 40, so an X-CORD value would raise the question and could spread to the
  // second one. TAG does neither, and so no answer for that question is queued.
  const int picked = makePoint(40, 30), other = makePoint(40, 80);
  choose(kTag);
  choose(kPointKind);
  answer("A4");
  choose(0);
  choose(0);
  script({clickStep(40, 30), clickStep(150, 100, kRight)});
  runAttach(0, attach::kAttachItem);
  EXPECT_EQ(value(kPointClass, picked, kTag), "A4");
  EXPECT_EQ(value(kPointClass, other, kTag), "");
  for (const std::string& d : dialogsNoted(kDialogs)) EXPECT_NE(d, "Apply to all points");
}

TEST_F(Attach, EachValueIsAnUndoStepOfItsOwn) {
  const int a = lineAt(20, 120, 20), b = lineAt(20, 120, 70);
  chooseInDialog(kTag);
  chooseInDialog(kLineKind);
  // Both values come from one round of picking: after the first is stored, the command waits for
  // the next click without showing the kind list again.
  answerInDialog("FIRST");
  answerInDialog("SECOND");
  chooseInDialog(0);
  chooseInDialog(0);
  script({clickStep(70, 20), clickStep(70, 70), clickStep(150, 100, kRight)});
  runAttach(0, attach::kAttachItem);
  // Asserted, because undoing a value that was never stored would make the empty texts below prove
  // nothing.
  ASSERT_EQ(value(kLineClass, b, kTag), "SECOND");
  // The steps come back in reverse order: the first undo takes "SECOND" and leaves "FIRST" in
  // place.
  Undo_Steps(1);
  EXPECT_EQ(value(kLineClass, b, kTag), "");
  EXPECT_EQ(value(kLineClass, a, kTag), "FIRST");
  Undo_Steps(1);
  EXPECT_EQ(value(kLineClass, a, kTag), "");
}

// The kinds of the list, each with its own pick.
TEST_F(Attach, EveryKindOfTheListPicksItsOwnEntities) {
  struct Case {
    // The choice is the position in the kind list and cls the class the value is read back from; x
    // and y are the place to click.
    int choice, cls;
    double x, y;
  } cases[] = {
      {kPointKind, kPointClass, 30, 30},
      {kLineKind, kLineClass, 70, 80},
      {kCircleKind, kCircleClass, 150, 30},
      {kSymbolKind, kSymbolClass, 65, 55},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cls);
    clearPickDrawing();
    // The index is the position in the kind list, with 0 for the positions 3 and 5, which this
    // test leaves out. All four entities are made in every case, so the chosen kind has to decide
    // what a click takes. The circle is clicked at (150, 30), where one of the points that define
    // it lies too.
    const int entities[] = {0,
                            makePoint(30, 30),
                            lineAt(20, 120, 80),
                            0,
                            makeCircle(makePoint(130, 30), makePoint(150, 30)),
                            0,
                            symbolOver(50, 50, 80, 60)};
    chooseInDialog(kTag);
    chooseInDialog(c.choice);
    answerInDialog("K" + std::to_string(c.cls));
    chooseInDialog(0);
    chooseInDialog(0);
    script({clickStep(c.x, c.y), clickStep(150, 100, kRight)});
    runAttach(0, attach::kAttachItem);
    EXPECT_EQ(dialogStepsLeft(), 0);
    // Finds the entity of the case's class in the array; the last branch is the symbol.
    const int n = c.cls == kPointClass    ? entities[1]
                  : c.cls == kLineClass   ? entities[2]
                  : c.cls == kCircleClass ? entities[4]
                                          : entities[6];
    EXPECT_EQ(value(c.cls, n, kTag), "K" + std::to_string(c.cls));
  }
}

TEST_F(Attach, TheListsPlaneEntryPicksPlanes) {
  const int a = makePoint(20, 20), b = makePoint(80, 20), c = makePoint(80, 70),
            d = makePoint(20, 70);
  // The outline names its first point again at the end. The click at (50, 45) is the middle of the
  // rectangle, away from its edges and corners.
  const int plane = makePlane({a, b, c, d, a});
  chooseInDialog(kTag);
  chooseInDialog(kPlaneKind);
  answerInDialog("ROOF");
  chooseInDialog(0);
  chooseInDialog(0);
  script({clickStep(50, 45), clickStep(150, 100, kRight)});
  runAttach(0, attach::kAttachItem);
  EXPECT_EQ(value(kPlaneClass, plane, kTag), "ROOF");
}

// ---- the attribute choice of other commands (negative modes)

TEST_F(Attach, TheChoiceAloneGivesThePickedNumber) {
  struct Case {
    const char* what;
    int choice;
    int word;
  } cases[] = {{"an attribute", kDescription, kDescription}, {"none", 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    chooseInDialog(c.choice);
    // The word is both input and output here. It starts as 77, a value neither case expects, so
    // the 0 of a cancelled list must have been written by the command. runAttach() would not do,
    // since it takes the word by value and drops the result.
    int word = 77;
    Attach_NGA_Command(-1, word);
    EXPECT_EQ(word, c.word);
    EXPECT_EQ(dialogStepsLeft(), 0);
  }
}

// ---- the control file

class AttachControlFile : public AttachTest {};

TEST_F(AttachControlFile, SpecifyControlFileReadsTheChosenFileAndStops) {
  // A definition takes two lines, the name and then its description line, so this file holds two.
  writeFile("PLANT.YVA", "PUMP\nPump number        1\nVALVE\nValve number       1\n");
  // The chooser's answer has to be ready before the command runs, because the click on Browse in
  // the file prompt is what opens the chooser.
  answerFileChooser(root_ + "/PLANT.YVA");
  click(P::kBrowse);
  int word = attach::kControlFileItem;
  Attach_NGA_Command(0, word);
  EXPECT_EQ(dialogStepsLeft(), 0);
  EXPECT_EQ(shown_.size(), 1u) << "only the file prompt";
  EXPECT_EQ(NGA_Index.definitionCount, 2);
  const std::string slot = usedText(Session_Flags.controlFile.view());
  // The folder may stand before the name, so the last 9 characters, the length of "PLANT.YVA", are
  // compared.
  EXPECT_EQ(slot.substr(slot.size() - 9), "PLANT.YVA") << "the drawing names the file read";
  // Attach now lists its names without asking for the file again.
  std::vector<std::string> lines;
  lookAtDialog([&lines](int row) { lines = textsShown(row); });
  chooseInDialog(0);
  // This second run queues no answer for a file prompt, so the list has to come up at once from
  // the definitions read by the first run.
  runAttach(0, attach::kAttachItem);
  std::string all;
  for (const std::string& l : lines) all += l + "|";
  EXPECT_NE(all.find("|VALVE|"), std::string::npos) << all;
}

TEST_F(AttachControlFile, AnUnloadedFileIsAskedForFirst) {
  note();
  pressKeyInDialog(DialogKey::Enter);  // the name offered: NGACONT.YVA
  choose(0);                           // the attribute list
  runAttach(0, attach::kAttachItem);
  EXPECT_EQ(dialogStepsLeft(), 0);
  EXPECT_EQ(NGA_Index.definitionCount, 6);
  // The file prompt shows none of the texts in kDialogs and so appears as "?".
  EXPECT_EQ(dialogsNoted(kDialogs), (std::vector<std::string>{"?", "Choose an attribute"}));
}

TEST_F(AttachControlFile, ANewDrawingForgetsTheDefinitionsAndAsksForTheFileAgain) {
  writeFile("PLANT.YVA", "PUMP\nPump number        1\n");
  loadControlFile("PLANT.YVA");
  // Confirms that the other file was really loaded; without that, the zero after clearing would
  // say nothing.
  ASSERT_EQ(NGA_Index.definitionCount, 1);
  Clear_Drawing(clear::kFull);
  EXPECT_EQ(NGA_Index.definitionCount, 0);
  EXPECT_EQ(usedText(Attribute_Definition_State.name.view()), attribute_file::kNotLoaded);
  EXPECT_EQ(usedText(Session_Flags.controlFile.view()), "NGACONT.YVA");
  // Attach asks for the file, NGACONT.YVA offered, and lists its names.
  note();
  // Enter accepts the name on offer, so this also checks that the default name is back in place of
  // PLANT.YVA.
  pressKeyInDialog(DialogKey::Enter);
  std::vector<std::string> lines;
  lookAtDialog([&lines](int row) { lines = textsShown(row); });
  chooseInDialog(0);
  runAttach(0, attach::kAttachItem);
  EXPECT_EQ(dialogStepsLeft(), 0);
  // Just the file prompt was noted with note(), so it is entry 0; the attribute list goes to lines
  // instead.
  EXPECT_NE(shown_.at(0).find("|NGACONT.YVA|"), std::string::npos) << shown_.at(0);
  std::string all;
  for (const std::string& l : lines) all += l + "|";
  EXPECT_NE(all.find("|ENT-NAME|"), std::string::npos) << all;
  // PUMP came from PLANT.YVA, so finding it here would mean that old definitions survived the
  // clearing.
  EXPECT_EQ(all.find("|PUMP|"), std::string::npos) << all;
}

TEST_F(AttachControlFile, AFileThatCannotBeReadEndsTheCommand) {
  std::filesystem::remove(root_ + "/NGACONT.YVA");
  struct Case {
    const char* what;
    // With a negative mode the word reports the outcome: -1 when there are no definitions to
    // choose from, as against 0 when the user picks none from the list. With mode 0 the word is
    // the menu item and comes back unchanged.
    int mode, word, after;
  } cases[] = {{"the choice of another command gets -1", -1, 0, -1},
               {"attach ends", 0, attach::kAttachItem, attach::kAttachItem}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clickInDialog(P::kCancel);  // the file prompt
    int word = c.word;
    Attach_NGA_Command(c.mode, word);
    EXPECT_EQ(word, c.after);
    EXPECT_EQ(dialogStepsLeft(), 0);
  }
}

// ---- the attribute display (the display group's item)

class AttachDisplay : public Attach {
 protected:
  void SetUp() override {
    Attach::SetUp();
    // The display makes text symbols, which need a font, so symbol file 1 is entered in the table
    // and selected as the wanted font.
    Symbol_File_Table.names[1] = fixedField("ASCIISYM", names::kNameChars);
    Symbol_File_Table.count = 1;
    Text_Settings.wanted.font = 1;
  }
};

TEST_F(AttachDisplay, TheValuesBecomeTextsBesideTheClickedPoint) {
  const int n = makePoint(30, 60);
  Put_NGA(kPointClass, n, kTag, "P-1", 3);
  Put_NGA(kPointClass, n, kDescription, "FEED", 4);
  Drawing_Scale_Common.drawingScale = 2.0;
  click(P::kOk);  // as texts
  answer("4");    // their height
  choose(kPointKind);
  choose(0);
  // The right click leads back to the kind list, where the queued choice 0 ends the display. No
  // attribute list is involved, unlike attach.
  script({clickStep(30, 60), clickStep(150, 100, kRight)});
  int word = 1;
  Attach_NGA_Command(1, word);
  EXPECT_TRUE(scriptUsedUp());
  EXPECT_EQ(dialogStepsLeft(), 0);
  // The drawing had no symbols, so the two values of the point become symbols 1 and 2, the lower
  // attribute number first.
  ASSERT_EQ(Drawing_Counts.highest(kSymbolClass), 2);
  const char* texts[] = {"P-1", "FEED"};
  for (int i = 0; i < 2; ++i) {
    std::string shown;
    int notFound = 0;
    Symbol_Name(i + 1, shown, notFound);
    EXPECT_EQ(usedText(shown), texts[i]);
    Load_Symbol(i + 1);
    // Eight units high at drawing scale 2, one height right of the point,
    // each line 1.5 heights below the one before.
    EXPECT_NEAR(Current.symbol.rec.dbl(symbol::kPosition), 38.0, 1e-9);
    // The typed height 4 at scale 2 gives 8 units, so x is 30 + 8 = 38. The lines are 1.5 x 8 = 12
    // apart, which puts them at y 60 and 48. A coordinate takes two words of the record, hence the
    // + 2 for y.
    EXPECT_NEAR(Current.symbol.rec.dbl(symbol::kPosition + 2), 60.0 - 12.0 * i, 1e-9);
  }
  // The height is remembered as typed, before the drawing scale is applied, so it is 4 and not 8.
  EXPECT_DOUBLE_EQ(Attach_NGA_State.height, 4.0) << "offered next time";
}

TEST_F(AttachDisplay, DrawnOnlyTheyMakeNoTextAndACancelMakesNothing) {
  const int n = makePoint(30, 60);
  // Both cases use this one point without clearing the drawing. That works because neither may add
  // a symbol, which the count at the end of each case checks.
  Put_NGA(kPointClass, n, kTag, "P-1", 3);
  struct Case {
    const char* what;
    int button;
  } cases[] = {{"no: drawn only", P::kNo}, {"cancelled: the end", P::kCancel}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clickInDialog(c.button);
    // "No" goes on to the kind list and the picking, so it needs answers and clicks. Cancel ends
    // the command at the first dialog, and anything queued for it would be left over.
    if (c.button == P::kNo) {
      chooseInDialog(kPointKind);
      chooseInDialog(0);
      script({clickStep(30, 60), clickStep(150, 100, kRight)});
    }
    int word = 1;
    Attach_NGA_Command(1, word);
    EXPECT_EQ(dialogStepsLeft(), 0);
    EXPECT_EQ(Drawing_Counts.highest(kSymbolClass), 0);
    Pick_Script::stop();
  }
}

}  // namespace
