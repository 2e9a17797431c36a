// The line-type choice command in each mode: a line type chosen, a cancelled
// choice, repeat lengths of built-in and user types, a replayed macro that
// names a user type or none.
#include <gtest/gtest.h>

#include <string>

#include "base/text_window.h"
#include "console/macro_state.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "console/prompt_form.h"
#include "geometry/drawing_scale.h"
#include "graphics/line_type_choice.h"
#include "graphics/line_type_table.h"
#include "graphics/pen_state.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/line_type_picker.h"
#include "shell/start_files.h"
#include "shell/start_records.h"

namespace {

namespace C = yv::line_choice;
namespace P = yv::picker;
using namespace yv::line_type;

// Each test starts with the built-in types and one user type, and queues its dialog steps or macro
// keys before it calls Choose_Line_Type, which takes its answers from those queues while it runs.
class LineTypeChoice : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(yv::test::startDialogToolkit());
    // The prompt file has to be loaded first, since the tests take the names of built-in types and
    // the expected message texts from it through messageUsed.
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    Default_Line_Types();
    int status = 0;
    Init_Line_Type_Table(status);
    // One user line type, DASHY, with a pattern 4 long.
    Line_Type_Table.current = Line_Type_Record{};
    Line_Type_Table.current.setWord(kElementCount, 2);
    Line_Type_Table.current.setElementLength(1, 0.5);
    Line_Type_Table.current.setElementLength(2, -0.5);
    Line_Type_Table.current.setReal8(kPatternLength, 4.0);
    Line_Type_Table.current.setWord(kDefaultPen, -1);
    Line_Type_Table.current.setWord(kDefaultStyle, -1);
    Line_Type_Table.currentName.set(yv::fixedField("DASHY", kNameChars));
    // Allocate_Line_Type writes the number it gave back into its argument. The tests expect DASHY
    // at kFirstUser, so a different number stops the set-up here.
    user_ = -1;
    Allocate_Line_Type(user_, kStoreCurrent);
    ASSERT_EQ(user_, kFirstUser);
    Pen_State.colourCode = Pen_State.chosenLineType = 0;
    // This is the value the first test expects in lineTypeScale after a choice.
    Drawing_Scale_Common.baseScale = 2.0;
    yv::test::clearDialogScript();
    yv::clearTextWindowLines();
  }
  void TearDown() override {
    yv::test::clearDialogScript();
    yv::test::clearDialogScript();
    yv::resetMacroState();
    yv::test::stopDialogToolkit();
  }
  static void pickByName(const std::string& name) {
    yv::test::typeInDialog(P::kNameEdit, name);
    yv::test::clickInDialog(kDlgOkId);
  }
  // Looks for the text in three places, as a message may have gone to the text window, the
  // collecting message window (lines counted from 1) or the shown message lines.
  static bool shown(int message) {
    const std::string text = yv::messageUsed(message);
    for (const std::string& l : yv::textWindowLines())
      if (l.find(text) != std::string::npos) return true;
    // While the message window collects, the lines go there.
    for (int i = 1; i <= Message_Window_State.count; ++i)
      if (yv::messageWindowLine(i).find(text) != std::string::npos) return true;
    for (const std::string& l : yv::shownMessageLines())
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
  int user_ = 0;
};

}  // namespace

TEST_F(LineTypeChoice, AChosenTypeIsWhatNewEntitiesGetAndItsScaleIsSet) {
  struct Case {
    std::string name;
    int lineType;
  } cases[] = {{"dashy", kFirstUser}, {yv::messageUsed(2843), 3}, {yv::messageUsed(2840), 0}};
  for (const Case& c : cases) {
    // Zeroed in every round, so that the 2.0 below can only come from this round's choice and not
    // from the one before.
    Pen_State.lineTypeScale = 0.0;
    pickByName(c.name);
    Choose_Line_Type(C::kChoose);
    EXPECT_EQ(Pen_State.colourCode, c.lineType) << c.name;
    EXPECT_EQ(Pen_State.chosenLineType, c.lineType) << c.name;
    EXPECT_DOUBLE_EQ(Pen_State.lineTypeScale, 2.0) << c.name;
  }
  // Nothing left over means the command used both steps of each pick, the name and OK.
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

TEST_F(LineTypeChoice, ACancelledChoiceChangesNothingButForACaller) {
  Pen_State.colourCode = Pen_State.chosenLineType = 3;
  yv::test::clickInDialog(kDlgCancelId);
  Choose_Line_Type(C::kChoose);
  EXPECT_EQ(Pen_State.colourCode, 3);
  EXPECT_EQ(Pen_State.chosenLineType, 3);
  Pen_State.lineTypeScale = 0.5;
  yv::test::clickInDialog(kDlgCancelId);
  // A caller learns of the cancel from colourCode, which goes from 3 to -1, while chosenLineType
  // keeps the user's own choice.
  Choose_Line_Type(C::kChooseForCaller);
  EXPECT_EQ(Pen_State.colourCode, -1);
  EXPECT_EQ(Pen_State.chosenLineType, 3);
  EXPECT_DOUBLE_EQ(Pen_State.lineTypeScale, 0.5);  // no pattern set-up for a caller
}

TEST_F(LineTypeChoice, TheRepeatLengthOfABuiltInOrAUserType) {
  struct Case {
    std::string name;
    int lineType;
    bool builtInTable;
  } cases[] = {{yv::messageUsed(2843), 3, true}, {"DASHY", kFirstUser, false}};
  for (const Case& c : cases) {
    const double before = Line_Type_Defaults.patternLength[3];
    pickByName(c.name);
    yv::test::answerInDialog("7.5");
    Choose_Line_Type(C::kRepeatLength);
    // The new length must reach the stored record for both types. The built-in type 3 has it in
    // the Line_Type_Defaults entry as well.
    EXPECT_DOUBLE_EQ(yv::storedLineType(c.lineType).patternLength(), 7.5) << c.name;
    EXPECT_DOUBLE_EQ(Line_Type_Defaults.patternLength[3], c.builtInTable ? 7.5 : before) << c.name;
    EXPECT_EQ(Pen_State.chosenLineType, 0) << c.name;  // the choice itself stays
  }
}

TEST_F(LineTypeChoice, TheSolidLineHasNoRepeatLengthAndIsAskedAgain) {
  // The name and OK answer the first dialog. The refused solid line brings the dialog up again,
  // and the queued Cancel is there to end that second round; without it the command would have no
  // answer.
  pickByName(yv::messageUsed(2840));
  yv::test::clickInDialog(kDlgCancelId);
  Choose_Line_Type(C::kRepeatLength);
  EXPECT_TRUE(shown(C::kNotValidMessage));
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  // A length the user does not give (Escape at its question) changes nothing.
  pickByName("DASHY");
  yv::test::pressKeyInDialog(yv::test::DialogKey::Escape);
  Choose_Line_Type(C::kRepeatLength);
  EXPECT_DOUBLE_EQ(yv::storedLineType(kFirstUser).patternLength(), 4.0);
}

TEST_F(LineTypeChoice, AReplayedChoiceNamesUserTypesAndEndsOnAnUnknownName) {
  struct Case {
    int code;
    std::vector<std::string> lines;
    int lineType;
    bool notFound;
  } cases[] = {
      {3, {}, 3, false},
      {kFirstUser + 5, {"DASHY"}, kFirstUser, false},  // the name decides, not the number
      {kFirstUser, {"GONE"}, 0, true},
  };
  for (const Case& c : cases) {
    Pen_State.colourCode = Pen_State.chosenLineType = 0;
    yv::clearTextWindowLines();
    yv::resetMacroState();
    // The key carries the type's number and the playback lines carry the name that follows it for
    // a user type. With kFirstUser + 5 and DASHY the result is kFirstUser; built-in type 3 needs
    // no line.
    yv::startPlayback(c.lines, yv::kMacroFileUnit);
    yv::queueMacroKey({c.code, 0, 1, 0});
    Choose_Line_Type(C::kChoose);
    EXPECT_EQ(Pen_State.chosenLineType, c.lineType) << c.code;
    EXPECT_EQ(shown(C::kNotFoundMessage), c.notFound) << c.code;
  }
}

TEST_F(LineTypeChoice, AChoiceIsRecordedWithTheNameOfAUserType) {
  yv::startRecording();
  pickByName("DASHY");
  Choose_Line_Type(C::kChoose);
  const auto& lines = yv::recordedLines();
  ASSERT_FALSE(lines.empty());
  // The name must be the last line recorded, since playback reads it after the choice itself.
  // Trailing blanks are trimmed before comparing.
  EXPECT_EQ(yv::trimmedRight(lines.back()), "DASHY");
}
