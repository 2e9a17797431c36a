// The settings a slide show starts from: the reset values without the ask
// flag; with it, dialog 3448 answered as the user answers it, its answers
// offered again the next time, and a cancelled dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/dlg_values.h"
#include "gui/message_boxes.h"
#include "links/hot_link_mode.h"
#include "links/presentation_settings.h"
#include "links/screen_transitions.h"
#include "links/slide_show_script.h"
#include "links/slide_show_settings.h"
#include "links/slideshow_state.h"
#include "links/tests/link_target_fixture.h"

namespace {

// The thirteen settings the dialog holds, in its order.
std::vector<int> dialogSettings() {
  // The position in this list is the dialog item number less one: item 5 is the picture title,
  // item 10 the subfolders, item 13 the sound delay. The expected lists and fields_ depend on the
  // same order.
  const Slideshow_State_Record& s = Slideshow_State;
  return {s.stepDelay,    s.textAssociation, Slide_Frame_Setting, s.soundAssociation,
          s.pictureTitle, s.titleBox,        s.titleWithFolder,   s.counterLine,
          s.keyHelpLine,  s.subfolders,      s.stepEffect,        s.loop,
          s.soundDelay};
}

// What a show left behind: every setting off its reset value.
void changeEverySetting() {
  // Each value must differ from its reset value, or a field that the reset forgets would pass
  // unnoticed. The step delay, for instance, is 1234 against 300 and the hand pause 40 against 5.
  Slideshow_State_Record& s = Slideshow_State;
  Slideshow_Presentation_Record& p = Slideshow_Presentation;
  s.stepDelay = 1234;
  s.textAssociation = s.soundAssociation = s.titleBox = s.titleWithFolder = 0;
  s.counterLine = s.keyHelpLine = s.subfolders = 0;
  Slide_Frame_Setting = 0;
  s.pictureTitle = s.loop = 1;
  s.stepEffect = 77;
  s.soundDelay = 900;
  s.onlyWithText = s.folderOverride = s.autoCount = s.stopOnSub = 1;
  for (std::string* t :
       {&s.prefix, &s.extraStatusLine, &s.handPosition, &s.handStart, &s.handSpecial,
        &s.handIconMacro, &p.autoPosition, &p.handIcon, &Transition_Zoom_Box.text})
    yv::assignPadded(*t, "LEFT OVER");
  p.autoHand = 1;
  p.handPause = 40;
  p.speedFactor = 0.4;
  p.handFactor = 2.0;
  p.handMode = 3;
  Presentation_State.transitionSpeedStep = 2;
}

// Covers the settings that have no dialog item. They are reset whether the dialog is not shown,
// confirmed or cancelled.
void expectRunningSettingsReset() {
  const Slideshow_State_Record& s = Slideshow_State;
  const Slideshow_Presentation_Record& p = Slideshow_Presentation;
  const Transition_Zoom_Box_Record& zoom = Transition_Zoom_Box;
  // These are the same nine texts that changeEverySetting fills; a text added to one list belongs
  // in the other.
  for (const std::string* t :
       {&s.prefix, &s.extraStatusLine, &s.handPosition, &s.handStart, &s.handSpecial,
        &s.handIconMacro, &p.autoPosition, &p.handIcon, &zoom.text})
    EXPECT_EQ(*t, std::string(256, ' '));
  EXPECT_EQ(p.autoHand, 0);
  EXPECT_EQ(p.handPause, 5);
  EXPECT_EQ(p.speedFactor, 1.0);
  EXPECT_EQ(p.handFactor, 15.0);
  EXPECT_EQ(p.handMode, -1);
  EXPECT_EQ(Presentation_State.transitionSpeedStep, 0);
  EXPECT_EQ(s.onlyWithText, 0);
  EXPECT_EQ(s.folderOverride, 0);
  EXPECT_EQ(s.autoCount, 0);
  EXPECT_EQ(s.stopOnSub, 0);
}

class SlideshowSettingsReset : public linktest::Link_Target_Folders {
 protected:
  // The dialog's fields as the user sees them: the numbers typed and the
  // boxes checked, in item order.
  void lookAtFields() {
    // The function is only queued here and runs later, while the dialog is open, so it writes to a
    // member and not to a local of this method.
    yv::test::lookAtDialog([this](int row) {
      fields_.clear();
      for (int id = 1; id <= 13; ++id) {
        // Items 1 and 13, the two delays, are typed numbers; the rest are check boxes, the
        // transition included.
        if (id == 1 || id == 13) {
          char text[32] = {};
          // The limit of 31 leaves room for the closing zero in the 32 characters.
          dlgGetText(row, id, text, 31);
          fields_.push_back(std::atoi(text));
        } else {
          fields_.push_back(dlgCheckState(row, id));
        }
      }
    });
  }
  std::vector<int> fields_;
};

TEST_F(SlideshowSettingsReset, WithoutTheAskFlagTheResetValuesAreTaken) {
  Slide_Show_Display.runWord = 0;
  changeEverySetting();
  // Starts at 1 so that the reset has to write the 0 itself.
  int cancelled = 1;
  Reset_Slideshow_Settings(cancelled);
  EXPECT_EQ(cancelled, 0);
  EXPECT_EQ(dialogSettings(), (std::vector<int>{300, 1, 1, 1, 0, 1, 1, 1, 1, 1, 0, 0, 0}));
  expectRunningSettingsReset();
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

TEST_F(SlideshowSettingsReset, TheDialogIsAnsweredAndItsAnswersOfferedAgain) {
  Slide_Show_Display.runWord = 1;
  changeEverySetting();
  // All steps are queued before the reset is called, because that call returns only once the
  // dialog has closed. The look comes first, so it sees the offered values before any typing.
  lookAtFields();
  yv::test::typeInDialog(1, "6");
  yv::test::clickInDialog(5);   // picture title on
  yv::test::clickInDialog(10);  // subfolders off
  yv::test::clickInDialog(11);  // a random transition
  yv::test::typeInDialog(13, "2");
  yv::test::clickInDialog(kDlgOkId);
  int cancelled = 1;
  Reset_Slideshow_Settings(cancelled);
  EXPECT_EQ(cancelled, 0);
  // The dialog offers a step delay of 4, which is not the 300 taken when no dialog is shown.
  EXPECT_EQ(fields_, (std::vector<int>{4, 1, 1, 1, 0, 1, 1, 1, 1, 1, 0, 0, 0}));
  // Typed delays are stored a hundredfold: 6 becomes 600 and 2 becomes 200. The three clicks
  // turned item 5 on, item 10 off and item 11 on.
  EXPECT_EQ(dialogSettings(), (std::vector<int>{600, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 0, 200}));
  expectRunningSettingsReset();

  // The next show offers these answers; the user keeps them.
  changeEverySetting();
  lookAtFields();
  yv::test::clickInDialog(kDlgOkId);
  Reset_Slideshow_Settings(cancelled);
  // The settings were spoilt in between, so 6 and 2 can only come from the stored answers, which
  // are kept in the dialog's units.
  EXPECT_EQ(fields_, (std::vector<int>{6, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 0, 2}));
  EXPECT_EQ(dialogSettings(), (std::vector<int>{600, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 0, 200}));
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

TEST_F(SlideshowSettingsReset, ACancelledDialogKeepsTheStoredAnswersAndTheDelay) {
  Slide_Show_Display.runWord = 1;
  // A reference to the array itself, so the copy below fills the stored answers in the global
  // state.
  int(&answers)[13] = Slideshow_State.dialogAnswers;
  const int stored[13] = {9, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 1, 3};
  std::copy(std::begin(stored), std::end(stored), answers);
  changeEverySetting();
  yv::test::typeInDialog(1, "20");  // typed, then cancelled
  yv::test::clickInDialog(kDlgCancelId);
  int cancelled = 0;
  Reset_Slideshow_Settings(cancelled);
  EXPECT_EQ(cancelled, 1);
  // The stored answers but the step delay, taken before the dialog.
  EXPECT_EQ(dialogSettings(), (std::vector<int>{1234, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 1, 300}));
  // The typed 20 must not reach the stored answers, or the next show would offer it.
  EXPECT_TRUE(std::equal(std::begin(stored), std::end(stored), answers));
  expectRunningSettingsReset();
}

TEST_F(SlideshowSettingsReset, ANegativeDelayIsRefusedUntilMended) {
  Slide_Show_Display.runWord = 1;
  // Prepared in advance because the notice opens while the reset is still running the dialog.
  yv::test::answerDialogBox(kDlgOkId);  // the range notice
  yv::test::typeInDialog(1, "-5");
  // This confirmation is refused and the dialog stays open, so the next two steps go to the same
  // dialog.
  yv::test::clickInDialog(kDlgOkId);
  yv::test::typeInDialog(1, "1");
  yv::test::clickInDialog(kDlgOkId);
  int cancelled = 1;
  Reset_Slideshow_Settings(cancelled);
  EXPECT_EQ(cancelled, 0);
  EXPECT_EQ(Slideshow_State.stepDelay, 100);
  // Had the -5 been accepted, the last two steps would be left over.
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

}  // namespace
