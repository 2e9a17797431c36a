// The print item's slide-show options: the choice offered only after a
// zoom to a link target of a reference symbol or a bitmap, its runs and the
// end question, the two display settings dialogs with their start values,
// what they store and what they leave, and the print item around them (the
// direct print of an empty drawing, the second list's words put back).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/engine_reset.h"
#include "base/pending_calls.h"
#include "console/macro_state.h"
#include "console/messages.h"
#include "console/prompt_form.h"
#include "console/prompt_line.h"
#include "database/clear_drawing.h"
#include "database/tests/symbol_makers.h"
#include "display/print_plot_item.h"
#include "display/slide_options.h"
#include "display/tests/memory_display.h"
#include "graphics/device_startup.h"
#include "gui/colour_chooser_test_input.h"
#include "gui/command_path.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "links/link_zoom.h"
#include "links/slide_show_settings.h"

namespace {

// Item ids of the choice dialog.
constexpr int kRunShowId = 1, kRunSecondId = 2, kDisplayButtonId = 3, kSecondButtonId = 4;

class SlideOptions : public ::testing::Test {
 protected:
  void SetUp() override {
    yv::resetEngineState();
    ASSERT_TRUE(yv::test::startDialogsWithoutLayout());
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    yv::test::startMemoryDisplay(160, 100);
    Clear_Drawing(yv::clear::kFull);
    Prompt_Line_State.lineMode = 1;  // messages to the text window, no wait
    yv::test::clearDialogScript();
    yv::clearPendingCallLog();
  }
  void TearDown() override {
    closeg();
    yv::resetMessageCatalogue();
    yv::test::stopDialogToolkit();
  }
  // The texts of the next dialog, read when it waits.
  static void lookAtNextDialog(std::vector<std::string>& seen) {
    yv::test::lookAtDialog([&seen](int row) { seen = yv::test::textsShown(row); });
  }
  static bool shows(const std::vector<std::string>& texts, const std::string& t) {
    return std::find(texts.begin(), texts.end(), t) != texts.end();
  }
  static bool logged(const std::string& call) {
    const std::vector<std::string> log = yv::pendingCallLog();
    return std::find(log.begin(), log.end(), call) != log.end();
  }
  static long scriptsNotOpened() {
    const std::vector<std::string>& lines = yv::shownMessageLines();
    return std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
      return l.find("The slide-show script cannot be opened") != std::string::npos;
    });
  }
  static void answerEnd(bool yes) {
    yv::test::clickInDialog(yes ? yv::prompt_form::kOk : yv::prompt_form::kNo);
  }
};

TEST_F(SlideOptions, TheChoiceNeedsAZoomToAReferenceSymbolOrABitmapTarget) {
  struct Case {
    const char* what;
    int zoom, code;
    bool offered;
  } cases[] = {
      {"not zoomed to a link", 0, yv::test::kReferenceCode, false},
      {"zoomed to a text", 1, yv::test::kTextCode, false},
      {"zoomed to a reference symbol", 1, yv::test::kReferenceCode, true},
      {"zoomed to a bitmap", 1, yv::test::kBitmapCode, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Clear_Drawing(yv::clear::kFull);
    Link_Zoom.state = c.zoom;
    Link_Zoom.symbol = yv::test::symbolAt(1, 1, c.code);
    std::vector<std::string> seen;
    if (c.offered) {
      lookAtNextDialog(seen);
      yv::test::clickInDialog(kDlgCancelId);
    }
    Link_Slide_Options();
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
    EXPECT_EQ(shows(seen, "Run the slide show: "), c.offered);
    // No definition names a second list yet: its two items stay out.
    EXPECT_FALSE(shows(seen, "Run the second list: "));
    EXPECT_FALSE(shows(seen, "Second list options..."));
  }
}

TEST_F(SlideOptions, TheRunsChosenAndTheEndQuestion) {
  struct Case {
    const char* what;
    bool secondList;
    const char* show;
    const char* second;
    int showRun, secondRun, active;
    const char* showCall;
    const char* secondCall;
  } cases[] = {
      {"both at their first values", true, nullptr, nullptr, 1, 1, 102, "Run_Slide_Show(1)",
       "Run_Slide_Second_List(102)"},
      {"only the second list", true, "0", "2", 0, 2, 102, nullptr, "Run_Slide_Second_List(102)"},
      {"the second list off", true, "3", "0", 3, 0, 0, "Run_Slide_Show(3)", nullptr},
      {"no second list offered", false, "1", nullptr, 1, -1, 0, "Run_Slide_Show(1)", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Slide_Dialog_Fields = Slide_Dialog_Fields_Record{};
    Slide_Second_List = Slide_Second_List_Record{};
    Slide_Second_List.runWord = -1;
    yv::clearPendingCallLog();
    std::vector<std::string> seen;
    lookAtNextDialog(seen);
    if (c.show != nullptr) yv::test::typeInDialog(kRunShowId, c.show);
    if (c.second != nullptr) yv::test::typeInDialog(kRunSecondId, c.second);
    yv::test::clickInDialog(kDlgOkId);
    answerEnd(true);
    const long notOpenedBefore = scriptsNotOpened();
    Slide_Show_Choice("TARGET", c.secondList);
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
    EXPECT_EQ(shows(seen, "Run the second list: "), c.secondList);
    EXPECT_EQ(shows(seen, "Second list options..."), c.secondList);
    EXPECT_EQ(Slide_Show_Display.runWord, c.showRun);
    EXPECT_EQ(Slide_Second_List.runWord, c.secondRun);
    EXPECT_EQ(Slide_Second_List.activeWord, c.active);
    // The show starts on the target as its script, which is not there: the
    // player says so and names it.
    EXPECT_EQ(scriptsNotOpened() - notOpenedBefore, c.showCall != nullptr ? 1 : 0);
    if (c.secondCall != nullptr) { EXPECT_TRUE(logged(c.secondCall)); }
    const std::vector<std::string> log = yv::pendingCallLog();
    const auto runs = std::count_if(
        log.begin(), log.end(), [](const std::string& s) { return s.rfind("Run_Slide", 0) == 0; });
    EXPECT_EQ(runs, c.secondCall != nullptr);
  }
}

TEST_F(SlideOptions, ANoToTheEndQuestionShowsTheChoiceAgainWithTheValuesKept) {
  std::vector<std::string> first, again;
  lookAtNextDialog(first);
  yv::test::typeInDialog(kRunShowId, "0");
  yv::test::typeInDialog(kRunSecondId, "5");
  yv::test::clickInDialog(kDlgOkId);
  answerEnd(false);
  lookAtNextDialog(again);
  yv::test::clickInDialog(kDlgCancelId);
  Slide_Show_Choice("TARGET", true);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_EQ(std::count(first.begin(), first.end(), "1"), 2) << "both start at 1";
  EXPECT_TRUE(shows(again, "0"));
  EXPECT_TRUE(shows(again, "5"));
  // Every round starts with the run words cleared: the cancel leaves them so.
  EXPECT_EQ(Slide_Show_Display.runWord, 0);
  EXPECT_EQ(Slide_Second_List.activeWord, 0);
  EXPECT_EQ(Slide_Dialog_Fields.endAnswer, 0) << "the next question proposes no";
  EXPECT_DOUBLE_EQ(Slide_Dialog_Fields.choice[1], 5);
}

TEST_F(SlideOptions, TheButtonsOpenTheirDialogsAndShowTheChoiceAgain) {
  struct Case {
    int button;
    const char* title;
  } cases[] = {{kDisplayButtonId, "Display options..."},
               {kSecondButtonId, "Second list display options"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    std::vector<std::string> settings, choiceAgain;
    yv::test::clickInDialog(c.button);
    lookAtNextDialog(settings);
    yv::test::clickInDialog(kDlgCancelId);
    lookAtNextDialog(choiceAgain);
    yv::test::clickInDialog(kDlgCancelId);
    Slide_Show_Choice("TARGET", true);
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
    ASSERT_FALSE(settings.empty());
    EXPECT_EQ(settings.front(), c.title);
    ASSERT_FALSE(choiceAgain.empty());
    EXPECT_EQ(choiceAgain.front(), "Slide show");
    EXPECT_TRUE(yv::pendingCallLog().empty()) << "nothing was run";
  }
}

struct Display_Case {
  const char* what;
  double kept[9];  // the fields as the dialog left them last time
  int list, line;  // a drop-down (id) and the line chosen (from 0); 0: none
  int typed;       // a number field (id) and its text
  const char* text;
  int mode, titleBox, integer1, integer2;
  double size;
  int in, out, font;
};

TEST_F(SlideOptions, TheDisplaySettingsDialogStoresWhatOkGives) {
  const Display_Case cases[] = {
      {"the first values", {1, 1, 0, 0, 1.0, 1, 1, 1, 0}, 0, 0, 0, "", 1, 1, 0, 0, 1.0, 1, 1, 1},
      {"the second display mode",
       {1, 1, 0, 0, 1.0, 1, 1, 1, 0},
       1,
       1,
       0,
       "",
       2,
       1,
       0,
       0,
       1.0,
       1,
       1,
       1},
      {"the last transition in",
       {1, 1, 0, 0, 1.0, 1, 1, 1, 0},
       6,
       17,
       0,
       "",
       1,
       1,
       0,
       0,
       1.0,
       18,
       1,
       1},
      {"the last font", {1, 1, 0, 0, 1.0, 1, 1, 1, 0}, 8, 19, 0, "", 1, 1, 0, 0, 1.0, 1, 1, 20},
      {"a title box typed", {1, 1, 0, 0, 1.0, 1, 1, 1, 0}, 0, 0, 2, "7", 1, 7, 0, 0, 1.0, 1, 1, 1},
      {"the size factor unchanged",
       {1, 1, 0, 0, 1.0, 1, 1, 1, 0},
       0,
       0,
       5,
       "2.75",
       1,
       1,
       0,
       0,
       2.75,
       1,
       1,
       1},
      // Drop-downs come back negative: their magnitude is the text's number.
      {"kept values, magnitudes",
       {-2, 4, -3, 9, 0.5, -7, -8, -9, 0},
       0,
       0,
       0,
       "",
       2,
       4,
       -3,
       9,
       0.5,
       7,
       8,
       9},
  };
  for (const Display_Case& c : cases) {
    SCOPED_TRACE(c.what);
    Slide_Show_Display = Slide_Show_Display_Record{};
    std::copy(std::begin(c.kept), std::end(c.kept), Slide_Dialog_Fields.display);
    if (c.list != 0) yv::test::selectInDialog(c.list, c.line);
    if (c.typed != 0) yv::test::typeInDialog(c.typed, c.text);
    yv::test::clickInDialog(kDlgOkId);
    EXPECT_EQ(Slide_Options_A(), 0);
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
    const Slide_Show_Display_Record& d = Slide_Show_Display;
    EXPECT_EQ(d.displayMode, c.mode);
    EXPECT_EQ(d.titleBox, c.titleBox);
    EXPECT_EQ(d.integer1, c.integer1);
    EXPECT_EQ(d.integer2, c.integer2);
    EXPECT_DOUBLE_EQ(d.sizeFactor, c.size);
    EXPECT_EQ(d.transitionIn, c.in);
    EXPECT_EQ(d.transitionOut, c.out);
    EXPECT_EQ(d.textFont, c.font);
  }
}

TEST_F(SlideOptions, TheDisplaySettingsStartAtTheirFirstValuesAndKeepTheLastEntered) {
  std::vector<std::string> first, again;
  lookAtNextDialog(first);
  yv::test::typeInDialog(3, "4");
  yv::test::clickInDialog(kDlgOkId);
  Slide_Options_A();
  lookAtNextDialog(again);
  yv::test::clickInDialog(kDlgCancelId);
  Slide_Options_A();
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_TRUE(shows(first, "Display mode 1"));
  EXPECT_TRUE(shows(first, "Random motion"));
  EXPECT_TRUE(shows(first, "CENTURYS.SYM"));
  EXPECT_FALSE(shows(first, "4"));
  EXPECT_TRUE(shows(again, "4"));
}

TEST_F(SlideOptions, ACancelStoresNothing) {
  for (int which : {0, 1}) {
    SCOPED_TRACE(which);
    Slide_Show_Display = Slide_Show_Display_Record{};
    Slide_Second_List = Slide_Second_List_Record{};
    yv::test::typeInDialog(which == 0 ? 2 : 3, "9");
    yv::test::clickInDialog(kDlgCancelId);
    EXPECT_EQ(which == 0 ? Slide_Options_A() : Slide_Options_B(), 1);
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
    EXPECT_EQ(Slide_Show_Display.titleBox, 1);
    EXPECT_EQ(Slide_Second_List.words[yv::second_list::kModeWord], 102);
    EXPECT_DOUBLE_EQ(Slide_Dialog_Fields.display[1], 1);
    EXPECT_DOUBLE_EQ(Slide_Dialog_Fields.secondList[2], 1);
  }
}

TEST_F(SlideOptions, TheSecondListSettingsPackTheModeWord) {
  namespace w = yv::second_list;
  struct Case {
    const char* what;
    int modeLine;         // -1: left as it is
    const char* textBox;  // nullptr: left as it is
    const char* integer1;
    const char* size;
    int modeWord, first;
    double sizeFactor;
  } cases[] = {
      {"the first values", -1, nullptr, nullptr, nullptr, 102, 0, 1.0},
      {"the last mode", 3, nullptr, nullptr, nullptr, 105, 0, 1.0},
      {"a text box of 2", 1, "2", "6", "0.25", 203, 6, 0.25},
      {"no text box", -1, "0", nullptr, nullptr, 2, 0, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Slide_Dialog_Fields = Slide_Dialog_Fields_Record{};
    Slide_Second_List = Slide_Second_List_Record{};
    if (c.modeLine >= 0) yv::test::selectInDialog(2, c.modeLine);
    if (c.textBox != nullptr) yv::test::typeInDialog(3, c.textBox);
    if (c.integer1 != nullptr) yv::test::typeInDialog(4, c.integer1);
    if (c.size != nullptr) yv::test::typeInDialog(6, c.size);
    yv::test::selectInDialog(9, 4);
    yv::test::clickInDialog(kDlgOkId);
    EXPECT_EQ(Slide_Options_B(), 0);
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
    const Slide_Second_List_Record& s = Slide_Second_List;
    EXPECT_EQ(s.words[w::kModeWord], c.modeWord);
    EXPECT_EQ(s.words[w::kInteger1], c.first);
    EXPECT_DOUBLE_EQ(s.sizeFactor, c.sizeFactor);
    EXPECT_EQ(s.words[w::kTextFont], 5);
  }
}

TEST_F(SlideOptions, TheSecondListLabelEndsWithoutStoring) {
  yv::test::typeInDialog(3, "4");
  yv::test::clickInDialog(1);
  EXPECT_EQ(Slide_Options_B(), 1);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_EQ(Slide_Second_List.words[yv::second_list::kModeWord], 102);
}

TEST_F(SlideOptions, TheColourButtonPicksAColourAndShowsTheDialogAgain) {
  struct Case {
    int colourItem;
    int (*dialog)();
  } cases[] = {{9, Slide_Options_A}, {10, Slide_Options_B}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.colourItem);
    Slide_Show_Display = Slide_Show_Display_Record{};
    Slide_Show_Display.colour = 0;  // black: the red field reads 0
    std::vector<std::string> again;
    yv::test::clickInDialog(c.colourItem);
    yv::test::answerColourChooser(255, 0, 0);
    lookAtNextDialog(again);
    yv::test::clickInDialog(kDlgOkId);
    EXPECT_EQ(c.dialog(), 0);
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
    EXPECT_EQ(Slide_Show_Display.colourChosen, 1);
    EXPECT_EQ(Slide_Show_Display.colour, 990000);
    EXPECT_FALSE(again.empty()) << "the dialog was shown again";
  }
}

TEST_F(SlideOptions, AnEmptyDrawingPrintsWithTheStoredSettingsOnlyWithSubOne) {
  struct Case {
    const char* what;
    bool empty;
    int sub;
    bool direct;
  } cases[] = {
      {"empty, sub 1", true, 1, true},
      {"empty, sub 2", true, 2, false},
      {"a drawing, sub 1", false, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Clear_Drawing(yv::clear::kFull);
    if (!c.empty) yv::test::symbolAt(1, 1);
    yv::clearPendingCallLog();
    if (!c.direct) yv::test::chooseInDialog(0);  // the print method list, cancelled
    yvSetMenuOption(0, 0);
    Print_Plot_Item(c.sub);
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
    EXPECT_EQ(logged("Show_Print_Settings(1)"), c.direct);
    if (c.direct) { EXPECT_EQ(yv::pendingCallLog().size(), 1u); }
  }
}

TEST_F(SlideOptions, TheSecondListWordsArePutBackAfterThePrintItem) {
  namespace w = yv::second_list;
  yv::test::symbolAt(1, 1);
  Slide_Second_List.words[w::kModeWord] = 305;
  Slide_Second_List.words[w::kInteger1] = 8;
  Slide_Second_List.activeWord = 305;
  Slide_Second_List.runWord = 1;
  // Zoomed to a bitmap target: the slide-show choice comes first, and
  // whatever it set lasts for this print only.
  Link_Zoom.state = 1;
  Link_Zoom.symbol = yv::test::symbolAt(2, 2, yv::test::kBitmapCode);
  yv::test::clickInDialog(kDlgCancelId);  // the slide-show choice
  yv::test::chooseInDialog(0);            // the print method list
  yvSetMenuOption(0, 0);
  Print_Plot_Item(2);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_EQ(Slide_Second_List.words[w::kModeWord], 305);
  EXPECT_EQ(Slide_Second_List.words[w::kInteger1], 8);
  EXPECT_EQ(Slide_Second_List.activeWord, 0);
  EXPECT_EQ(Slide_Second_List.runWord, 0);
}

}  // namespace
