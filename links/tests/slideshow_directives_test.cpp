// The directives of a slide-show script: each key sets its own setting and
// no other, numbers that do not read change nothing, the folder keys move
// the current drawing's folder and the link history, the sound plays once,
// and the transition list grows to at most 102 effects.
#include <gtest/gtest.h>

#include <cstdlib>

#include <algorithm>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "base/pending_calls.h"
#include "bridge/bridge.h"
#include "files/link_history.h"
#include "links/current_drawing.h"
#include "links/drawing_name_slots.h"
#include "links/link_history.h"
#include "links/presentation_settings.h"
#include "links/screen_transitions.h"
#include "links/slide_show.h"
#include "links/slide_show_script.h"
#include "links/slideshow_state.h"
#include "links/tests/sounds_played.h"
#include "links/tests/link_target_fixture.h"

namespace {

// Hands single directives, without the leading tildes of a script line, to Slideshow_Directive and
// checks the global records it writes. Two tables pair each key with access to its field;
// setEveryField brings those fields to known values, and expectOthersUntouched then finds a key
// that also changed a neighbour. The transition tests also call Parse_Transition_List directly and
// follow one list through several calls. The folder tests move the current drawing's folder
// between kept name slots, so there a folder has to be stored before it can be brought back.
Slideshow_State_Record& show() { return Slideshow_State; }
Slideshow_Presentation_Record& hand() { return Slideshow_Presentation; }

// The field is reached through a function because the settings lie in different records, and one
// is a global of its own. The lambdas capture nothing, which lets them convert to plain function
// pointers.
struct Int_Setting {
  const char* key;
  int& (*field)();
};
// A key listed here is tested for its own effect and also watched while every other key is tested.
// The equals sign belongs to the key, so the tests append the value directly, and keys with a
// common beginning such as TI= and TITLE= stay distinct.
const Int_Setting kIntSettings[] = {
    {"TI=", []() -> int& { return show().stepDelay; }},
    {"STOP_ON_SUB=", []() -> int& { return show().stopOnSub; }},
    {"RA=", []() -> int& { return show().randomCount; }},
    {"STA=", []() -> int& { return show().firstEntry; }},
    {"INC=", []() -> int& { return show().increment; }},
    {"ONLY_WITH_TXT=", []() -> int& { return show().onlyWithText; }},
    {"ASS_T=", []() -> int& { return show().textAssociation; }},
    {"TXT_B=", []() -> int& { return Slide_Frame_Setting; }},
    {"ASS_S=", []() -> int& { return show().soundAssociation; }},
    {"S_DELAY=", []() -> int& { return show().soundDelay; }},
    {"TITLE=", []() -> int& { return show().pictureTitle; }},
    {"TIT_B=", []() -> int& { return show().titleBox; }},
    {"TIT_P=", []() -> int& { return show().titleWithFolder; }},
    {"COUNT=", []() -> int& { return show().counterLine; }},
    {"DCONT=", []() -> int& { return show().keyHelpLine; }},
    {"AUTOCOUNT=", []() -> int& { return show().autoCount; }},
    {"SUBDR=", []() -> int& { return show().subfolders; }},
    {"HAND_MODE=", []() -> int& { return hand().handMode; }},
};

struct Text_Setting {
  const char* key;
  std::string& (*field)();
};
// These fields are all 256 characters wide and blank-padded; the width is relied on when they are
// filled and compared.
const Text_Setting kTextSettings[] = {
    {"PREFIX=", []() -> std::string& { return show().prefix; }},
    {"HANDPOS=", []() -> std::string& { return show().handPosition; }},
    {"HANDPOS_0=", []() -> std::string& { return show().handStart; }},
    {"HAND_AUTOPOS=", []() -> std::string& { return hand().autoPosition; }},
    {"HAND_SPEC=", []() -> std::string& { return show().handSpecial; }},
    {"HAND_ICON=", []() -> std::string& { return hand().handIcon; }},
    {"HAND_ICON_MEX=", []() -> std::string& { return show().handIconMacro; }},
    {"DISP_LINE=", []() -> std::string& { return show().extraStatusLine; }},
};

// Differs from the 250 and -3 that the number test writes, so a field hit by the wrong key shows
// up.
constexpr int kBefore = 7;

void setEveryField() {
  for (const Int_Setting& s : kIntSettings) s.field() = kBefore;
  for (const Text_Setting& s : kTextSettings) s.field() = std::string(256, ' ');
}

// Every setting of the tables but |except| as setEveryField left it.
void expectOthersUntouched(std::string_view except) {
  for (const Int_Setting& s : kIntSettings) {
    // Compares characters, not pointers, as one side is a string_view. An empty exception matches
    // no key, so then every field is checked.
    if (s.key == except) continue;
    EXPECT_EQ(s.field(), kBefore) << "set by " << except << ": " << s.key;
  }
  for (const Text_Setting& s : kTextSettings) {
    if (s.key == except) continue;
    EXPECT_EQ(s.field(), std::string(256, ' ')) << "set by " << except << ": " << s.key;
  }
}

TEST(SlideshowDirectives, EachNumberKeySetsItsOwnSettingOnly) {
  for (const Int_Setting& s : kIntSettings) {
    SCOPED_TRACE(s.key);
    setEveryField();
    // For the first row this is "TI=250", which must put 250 into stepDelay and leave the other
    // table fields at 7 or blank.
    Slideshow_Directive(std::string(s.key) + "250");
    EXPECT_EQ(s.field(), 250);
    expectOthersUntouched(s.key);
    // A value that does not read leaves the setting as it was.
    for (const char* bad : {"25X", "ON", "1.5"}) {
      Slideshow_Directive(std::string(s.key) + bad);
      // The 250 from the good value must still stand: "25X" is refused as a whole, not read as 25.
      EXPECT_EQ(s.field(), 250) << bad;
    }
    // Blanks around the number are accepted and so is a sign; no lower limit is applied to these
    // settings.
    Slideshow_Directive(std::string(s.key) + " -3 ");
    EXPECT_EQ(s.field(), -3);
  }
}

TEST(SlideshowDirectives, EachTextKeySetsItsOwnTextOnly) {
  for (const Text_Setting& s : kTextSettings) {
    SCOPED_TRACE(s.key);
    setEveryField();
    // Inner blanks, digits and a tilde must come through unchanged, as the text is stored and not
    // interpreted here.
    Slideshow_Directive(std::string(s.key) + "0.2 0.3 ~ X");
    EXPECT_EQ(s.field(), yv::fixedField("0.2 0.3 ~ X", 256));
    expectOthersUntouched(s.key);
  }
  // A text longer than its setting is cut to the setting's width.
  Slideshow_Directive("PREFIX=" + std::string(300, 'P'));
  EXPECT_EQ(show().prefix, std::string(256, 'P'));
}

// AUTOHAND_ON with a number sets two fields, the switch and the pause; with X neither changes. A
// bare "TI" is not the key "TI=", so the step delay stays at 7.
TEST(SlideshowDirectives, GroupsHandsAndUnknownKeys) {
  const struct Case {
    const char* directive;
    int groupMode, autoHand, handPause;
    double handFactor;
  } cases[] = {
      {"RANDOM_START", 1, 0, 0, 0.0},
      {"RANDOM_END", -1, 0, 0, 0.0},
      {"AUTOHAND_ON=12", 0, 1, 12, 0.0},
      {"AUTOHAND_ON=X", 0, 0, 0, 0.0},
      {"HAND_FAC=2.5", 0, 0, 0, 2.5},
      {"HAND_FAC=3", 0, 0, 0, 3.0},
      {"HAND_FAC=FAST", 0, 0, 0, 0.0},
      {"NO_SUCH_KEY=5", 0, 0, 0, 0.0},
      {"TI", 0, 0, 0, 0.0},
      {"", 0, 0, 0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.directive);
    setEveryField();
    // These four fields are not in the tables, so each case has to clear them itself or it would
    // see the values of the case before.
    show().groupMode = 0;
    hand().autoHand = 0;
    hand().handPause = 0;
    hand().handFactor = 0.0;
    Slideshow_Directive(c.directive);
    EXPECT_EQ(show().groupMode, c.groupMode);
    EXPECT_EQ(hand().autoHand, c.autoHand);
    EXPECT_EQ(hand().handPause, c.handPause);
    // Exact comparison works because 2.5 and 3.0 have exact binary forms.
    EXPECT_EQ(hand().handFactor, c.handFactor);
    expectOthersUntouched("");
  }
  // Switched on by hand first, as the last case left it at 0 and the directive would otherwise
  // have nothing to change.
  hand().autoHand = 1;
  Slideshow_Directive("AUTOHAND_OFF");
  EXPECT_EQ(hand().autoHand, 0);
}

TEST(SlideshowDirectives, TheZoomBoxTextIsKeptWhenItReads) {
  Slideshow_Directive("ZOOMPOS=0 0 0|100 50 0");
  EXPECT_EQ(yv::usedText(Transition_Zoom_Box.text), "0 0 0|100 50 0");
  // Unlike a number that does not read, a box that does not read clears the stored text, so the
  // box from the line before does not linger.
  Slideshow_Directive("ZOOMPOS=NOT A BOX");
  EXPECT_EQ(yv::usedText(Transition_Zoom_Box.text), "");
}

TEST(SlideshowDirectives, TheTransitionKeySetsTheStepEffectAndTheList) {
  Slideshow_Directive("TRANSITION=5 TO 8");
  // A range leaves its last number as the step effect, here 8, while all of its numbers go into
  // the list.
  EXPECT_EQ(show().stepEffect, 8);
  EXPECT_EQ(Slide_Transition_List(), (std::vector<int>{5, 6, 7, 8}));
  Slideshow_Directive("TRANSITION=5 TO 8");
  EXPECT_EQ(Slide_Transition_List(), (std::vector<int>{5, 6, 7, 8})) << "nothing twice";
  Slideshow_Directive("TRANSITION=X TO 9");
  EXPECT_EQ(show().stepEffect, 8) << "a value that does not read changes nothing";
  // A negative value empties the list as well as setting the effect.
  Slideshow_Directive("TRANSITION=-1");
  EXPECT_EQ(show().stepEffect, -1) << "no transition for the steps that follow";
  EXPECT_TRUE(Slide_Transition_List().empty());
}

// The rows share one list and one effect, so their order matters. "1" sets the effect but is not
// listed. "  6TO 9" adds just the 9, behind the 12, because 6 to 8 are there already and the list
// is not sorted. "3 TO 1" runs backwards and adds nothing, yet leaves effect 1. "0" and "-1" empty
// the list.
TEST(SlideTransitionList, NumbersAndRangesAreAddedOnceUpTo102) {
  const struct Case {
    const char* value;
    int status, effect;
    std::vector<int> list;
  } steps[] = {
      {"5 TO 8", 0, 8, {5, 6, 7, 8}},
      {"5 TO 8", 0, 8, {5, 6, 7, 8}},
      {"1", 0, 1, {5, 6, 7, 8}},
      {"12", 0, 12, {5, 6, 7, 8, 12}},
      {"  6TO 9", 0, 9, {5, 6, 7, 8, 12, 9}},
      {"3 TO 1", 0, 1, {5, 6, 7, 8, 12, 9}},
      {"4 TO X", 1, 1, {5, 6, 7, 8, 12, 9}},
      {"FAST", 1, 1, {5, 6, 7, 8, 12, 9}},
      {"0", 0, 0, {}},
      {"20 TO 21", 0, 21, {20, 21}},
      {"-1", 0, -1, {}},
  };
  // Kept outside the loop so that the rows that do not read can show that the earlier effect
  // survives.
  int effect = 1;
  for (const Case& c : steps) {
    SCOPED_TRACE(c.value);
    // Neither 0 nor an expected value, so a successful call has to write its 0.
    int status = -9;
    Parse_Transition_List(c.value, effect, status);
    // Only zero against non-zero counts; the exact error number is left open.
    EXPECT_EQ(status != 0, c.status != 0);
    EXPECT_EQ(effect, c.effect);
    EXPECT_EQ(Slideshow_State.transitions, c.list);
  }
}

TEST(SlideTransitionList, TheListNeverHoldsMoreThan102) {
  int effect = 0, status = 0;
  Parse_Transition_List("2 TO 500", effect, status);
  // The effect is the end of the range even though 500 itself found no place in the list.
  EXPECT_EQ(effect, 500);
  ASSERT_EQ(Slide_Transition_List().size(), 102u);
  // Starting at 2, the 102 places end at 2 + 102 - 1 = 103.
  EXPECT_EQ(Slide_Transition_List().back(), 103);
  Parse_Transition_List("900", effect, status);
  EXPECT_EQ(Slide_Transition_List().size(), 102u);
  // The whole range of whole numbers ends without stepping past its end.
  Parse_Transition_List("0", effect, status);
  Parse_Transition_List("2147483600 TO 2147483647", effect, status);
  // 2147483647 - 2147483600 + 1 = 48, so the last number is included; the "0" before it emptied
  // the full list, without which nothing could be added.
  EXPECT_EQ(Slide_Transition_List().size(), 48u);
  EXPECT_EQ(effect, 2147483647);
}

// The folder keys: a folder of the script's own in place of the current
// drawing's, and back to the one the show started from.
class SlideshowFolderDirectives : public linktest::Link_Target_Folders {
 protected:
  // The buffer is filled to 224 characters, so only the returned length tells where the folder
  // ends.
  static std::string currentFolder() {
    std::string folder(224, ' ');
    int length = 0;
    Current_Drawing_Name(folder, length);
    return folder.substr(0, static_cast<std::size_t>(length));
  }
  // The show's start: the drawing's folder in slot 5, the history kept.
  void startShow() {
    // Folder and history must be set before the two Keep calls, which store the values standing at
    // that moment.
    yv::setCurrentDrawingFolder("C:\\PLANS\\");
    Link_History.index = 2;
    Link_History.count = 3;
    Keep_Drawing_Name(41);
    Keep_History_Words(11);
  }
};

TEST_F(SlideshowFolderDirectives, AFolderOfTheScriptIsUsedUntilTheOriginalComesBack) {
  startShow();
  Slideshow_Directive("SET_DIRCUR=$$CURDIR$$TRIP");
  // $$CURDIR$$ is replaced by the folder current at that time, and the closing backslash is added.
  EXPECT_EQ(currentFolder(), "C:\\PLANS\\TRIP\\");
  EXPECT_EQ(show().folderOverride, 1);
  EXPECT_TRUE(yv::drawingNameSlotFilled(6));
  // A drawing step elsewhere; the script's folder comes back.
  yv::setCurrentDrawingFolder("C:\\OTHER\\");
  // While the override is on, this brings back the script's own folder and not the one the show
  // started from.
  Slideshow_Directive("GET_DIRCUR");
  EXPECT_EQ(currentFolder(), "C:\\PLANS\\TRIP\\");
  // The original folder and history.
  Link_History.index = 3;
  // The index was moved to 3 just before, so the return to 2 proves that the history is restored
  // along with the folder.
  Slideshow_Directive("SET_DIRCUR=ORIGINAL");
  EXPECT_EQ(currentFolder(), "C:\\PLANS\\");
  EXPECT_EQ(Link_History.index, 2);
  EXPECT_EQ(show().folderOverride, 0);
  // A blank folder names none: nothing changes.
  Slideshow_Directive("SET_DIRCUR=   ");
  EXPECT_EQ(currentFolder(), "C:\\PLANS\\");
  EXPECT_EQ(show().folderOverride, 0);
}

TEST_F(SlideshowFolderDirectives, StoreAndGetTakeNothingAfterThem) {
  yv::setCurrentDrawingFolder("C:\\PLANS\\");
  Slideshow_Directive("STO_DIRCUR NOW");
  EXPECT_FALSE(yv::drawingNameSlotFilled(5)) << "more text on the line does nothing";
  // Trailing blanks do not count as more text, so this one stores.
  Slideshow_Directive("STO_DIRCUR  ");
  EXPECT_TRUE(yv::drawingNameSlotFilled(5));
  yv::setCurrentDrawingFolder("C:\\OTHER\\");
  Slideshow_Directive("GET_DIRCUR AGAIN");
  EXPECT_EQ(currentFolder(), "C:\\OTHER\\");
  Slideshow_Directive("GET_DIRCUR");
  EXPECT_EQ(currentFolder(), "C:\\PLANS\\") << "slot 5 without a script folder";
  // Fetching from slot 5 also empties it, so a folder has to be stored again before another fetch.
  EXPECT_FALSE(yv::drawingNameSlotFilled(5));
}

TEST_F(SlideshowFolderDirectives, TheSoundPlaysOnceWithoutItsOptions) {
  write("work/BELL.WAV", "RIFF");
  Sound_Switch = 1;
  // The program's own sound player runs only with a display.
  const yv::test::Without_Headless playing;
  yv::clearPendingCallLog();
  // The option sits inside the file name: "BELL##LOOP[20].WAV" must lead to BELL.WAV, played once.
  Slideshow_Directive("SOUND=" + path("work/BELL##LOOP[20].WAV"));
  const std::vector<std::string>& log = yv::pendingCallLog();
  const auto pending = std::find_if(log.begin(), log.end(), [](const std::string& s) {
    return s.rfind("Play_Slide_Sound", 0) == 0;
  });
  if (pending != log.end()) {
    // The slide sounds' player is not built in this tree: its call.
    EXPECT_EQ(*pending, "Play_Slide_Sound(1,0)");
    return;
  }
  // The run is waited for, since the player is a program of its own; its last argument is the
  // file.
  const auto runs = programs().waitForRuns("paplay", 1);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].back(), path("work/BELL.WAV"));
  Play_Sound("", -1, 0);
}

}  // namespace
