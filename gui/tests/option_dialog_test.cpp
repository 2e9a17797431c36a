// The data-driven option dialog: title and item codes, the layout rules, the
// answers given through the dialog's widgets, range checks, the dialog left
// on screen, the stack, definition files, replay and recording.
#include "gui/option_dialog.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/directories.h"
#include "base/host_path.h"
#include "console/macro_state.h"
#include "console/messages.h"
#include "gui/bar_fields.h"
#include "gui/message_boxes.h"
#include "gui/tests/dialog_fixture.h"
#include "kirn/prompt_definition.h"
#include "platform/controls/combo_box.h"

namespace {

namespace O = yv::option_dialog;

// Catalogue messages the items use.
constexpr int kEqual = 1038, kTyped = 1039, kThird = 1040, kCount = 1041, kTitle = 2188;
constexpr int kNoLetter = 326;  // ")"
// List items give their range another meaning: the low end is the number of the first entry's
// message and the high end is the count of entries. With kYes and 4 the list therefore holds the
// four messages 1549 to 1552.
constexpr int kYes = 1549;      // first of "Yes", "Cancel", "OK", "No"

// Each test starts with the message file loaded, no macro recording or playback, and no notices
// noted. The tests queue their clicks and typing first and then call the dialog, which works
// through that script while it runs, so the steps must be in place before show().
class OptionDialogs : public guitest::Dialogs {
 protected:
  void SetUp() override {
    Dialogs::SetUp();
    // The prompts and titles are compared as catalogue texts, so a missing message file ends the
    // set-up with a fatal failure and the test body does not run.
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    yv::resetMacroState();
    yv::noticesShown().clear();
  }
  void TearDown() override {
    // Exit items leave their dialog on the stack after the call returns. It is closed here, before
    // the base fixture is torn down, and script steps left over are dropped so that they can't
    // answer the next test's dialog.
    dlgCloseOptionDialogs();
    yv::test::clearDialogScript();
    yv::resetMacroState();
    yv::resetMessageCatalogue();
    Dialogs::TearDown();
  }
};

// A dialog of n items for a test: codes, prompts, values, texts, ranges.
struct Items {
  // The vectors run in parallel, one entry for each item, except ranges, which takes two: item i
  // has its low end at 2i and its high end at 2i + 1. Widget ids count from 1 in the order of the
  // add() calls, so item i is widget i + 1.
  std::vector<int> codes, prompts;
  std::vector<double> values, ranges;
  std::vector<std::string> texts;
  // With low and high both left at 0 a number item has no range check. For a text item the length
  // of the text is the size of its slot, and the value says how many of its characters are in use.
  void add(int code, int prompt, double value = 0, std::string text = "  ", double low = 0,
           double high = 0) {
    codes.push_back(code);
    prompts.push_back(prompt);
    values.push_back(value);
    texts.push_back(std::move(text));
    ranges.push_back(low);
    ranges.push_back(high);
  }
  int show(int title, int& result) {
    // The dialog gets pointers into the vectors and writes the answers back through them, so after
    // the call the tests read values, texts and even codes from the same object. A second call
    // with the same object passes those answers in again.
    dlgOptionDialog(title, static_cast<int>(codes.size()), codes.data(), prompts.data(),
                    values.data(), texts.data(), 1, 0, ranges.data(), result);
    return result;
  }
};

std::vector<std::string> shownTexts() {
  std::vector<std::string> out;
  yv::test::lookAtDialog([&out](int row) {
    for (const auto& c : yv::test::controlsShown(row)) out.push_back(c.text);
  });
  return out;
}

bool contains(const std::vector<std::string>& v, const std::string& s) {
  for (const auto& t : v)
    if (t == s) return true;
  return false;
}

// A negative number asks for closing on the first change. Of what is left, a number above 10000
// means a single button and loses 10000 once: -20188 gives both modes and message 10188. Exactly
// 10000 is not above the limit and stays an ordinary message number.
TEST(OptionDialogCodes, TitleNumbersGiveTheModes) {
  struct Case {
    int t;
    bool single, close;
    int message;
  } cases[] = {{10003, true, false, 3},    {-10003, true, true, 3},    {-3, false, true, 3},
               {0, false, false, 0},       {2188, false, false, 2188}, {10000, false, false, 10000},
               {-20188, true, true, 10188}};
  for (const Case& c : cases) {
    const yv::Option_Dialog_Title d = yv::decodeOptionDialogTitle(c.t);
    EXPECT_EQ(d.singleButton, c.single) << c.t;
    EXPECT_EQ(d.closeOnChange, c.close) << c.t;
    EXPECT_EQ(d.message, c.message) << c.t;
  }
}

// The sign marks an exit item, the hundreds are the key and the last two digits the kind: -207 is
// an exit item of key 2 and kind 7. The decoder doesn't reject odd kinds, so 100 gives key 1 with
// kind 0.
TEST(OptionDialogCodes, ItemCodesGiveKindKeyAndExit) {
  struct Case {
    int c, kind, key;
    bool exit;
  } cases[] = {{3, 3, 0, false},   {-6, 6, 0, true}, {502, 2, 5, false},
               {-207, 7, 2, true}, {9, 9, 0, false}, {100, 0, 1, false}};
  for (const Case& c : cases) {
    const yv::Option_Item_Code d = yv::decodeOptionItemCode(c.c);
    EXPECT_EQ(d.kind, c.kind) << c.c;
    EXPECT_EQ(d.key, c.key) << c.c;
    EXPECT_EQ(d.exit, c.exit) << c.c;
  }
}

// The first character of the text tells whether the box is checked for the value 1, the second
// whether it is for 0. Two blanks act like "+-". The value loses its fraction first, so 1.9 counts
// as 1, and a value of 2 is unchecked even where the second character is a plus.
TEST(OptionDialogCodes, TheCheckBoxMapAndTheTextsTrimmed) {
  struct Case {
    const char* text;
    double value;
    bool checked;
  } cases[] = {{"+-", 1, true}, {"+-", 0, false},  {"-+", 0, true},  {"-+", 2, false},
               {"  ", 1, true}, {"  ", 1.9, true}, {"x+", 2, false}, {"", 0, false}};
  for (const Case& c : cases)
    EXPECT_EQ(yv::optionCheckBoxChecked(c.text, c.value), c.checked) << c.text << c.value;
  EXPECT_EQ(yv::optionDialogText("Scale  \r"), "Scale");
  // The length is given because a string built from the literal alone would end at the zero byte.
  // All eight characters go in, and the carets, the blank and the zero are trimmed off the end
  // together.
  EXPECT_EQ(yv::optionDialogText(std::string("Ends^^ \0", 8)), "Ends");
  EXPECT_EQ(yv::optionDialogText("Mark\xf3"), "Mark");
  // A text with nothing to trim is still cut, here from 90 characters to 72.
  EXPECT_EQ(yv::optionDialogText(std::string(90, 'a')).size(), 72u);
}

// All kinds get the same width, so the x positions expected by the layout tests hang on one number
// only.
std::array<int, O::kKinds + 1> widthsOf(int w) {
  std::array<int, O::kKinds + 1> a{};
  a.fill(w);
  return a;
}

// The order and the places follow different rules. The order takes keyed items by falling key and
// then the rest by item number, while the y positions put the unkeyed items into groups by kind.
// That is why item 0, a real, is third in the order but stands below the button and the check box.
TEST(OptionDialogLayout, KeysComeFirstThenKindsInTheirGroups) {
  // Items: 0 real, 1 check key 2, 2 button, 3 check, 4 whole key 5, 5 list.
  const std::vector<int> kinds = {3, 1, 6, 1, 2, 7}, keys = {0, 2, 0, 0, 5, 0};
  const auto l = yv::layOutOptionDialog(6, kinds, keys, widthsOf(80), 50, nullptr);
  EXPECT_EQ(l.order, (std::vector<int>{4, 1, 0, 2, 3, 5}));
  EXPECT_FALSE(l.twoColumns);
  // The keyed whole number (12+2) and check box (10+2), then the groups by
  // kind, 3 after each kind that has items at all (the keyed whole number
  // counts under its kind too).
  const int buttons = 26, checks = buttons + 12 + 3, reals = checks + 12 + 3 + 3,
            lists = reals + 14 + 3;
  const std::vector<int> y = {6 + reals, 6 + 14, 6 + buttons, 6 + checks, 6, 6 + lists};
  EXPECT_EQ(l.y, y);
  EXPECT_EQ(l.width, 112);
  // An item narrower than the dialog is centred in it, here with 16 left over on each side.
  EXPECT_EQ(l.x[0], (112 - 80) / 2);
  EXPECT_EQ(l.height, lists + 14 + 3 + 32);
}

// The list is long on purpose. If a step of key were worth only 100 item numbers, item 140 with
// key 1 would come to 100 - 140 = -40 and fall behind item 0. Key 2 must likewise put item 3 ahead
// of item 140.
TEST(OptionDialogLayout, AStepOfKeyOutweighsAnyItemNumber) {
  std::vector<int> kinds(150, 1), keys(150, 0);
  keys[140] = 1;
  keys[3] = 2;
  const auto l = yv::layOutOptionDialog(150, kinds, keys, widthsOf(40), 10, nullptr);
  EXPECT_EQ(l.order[0], 3);
  EXPECT_EQ(l.order[1], 140);
  EXPECT_EQ(l.order[2], 0);
}

TEST(OptionDialogLayout, ElevenItemsOrATallDialogTakeTwoColumns) {
  struct Case {
    int n;
    bool tall, two;
  } cases[] = {{10, false, false}, {11, false, true}, {4, true, true}};
  // Ten items still fit one column and eleven don't. The last case has only four items, so there
  // it is the callback's answer alone that brings the second column.
  for (const Case& c : cases) {
    std::vector<int> kinds(static_cast<std::size_t>(c.n), 2), keys(kinds.size(), 0);
    const auto l =
        yv::layOutOptionDialog(c.n, kinds, keys, widthsOf(100), 30, [&](int) { return c.tall; });
    EXPECT_EQ(l.twoColumns, c.two) << c.n;
    if (!c.two) continue;
    EXPECT_EQ(l.width, 212);
    // The split falls at half the height; the right column starts at the top.
    const int perColumn = (c.n + 1) / 2;
    EXPECT_EQ(l.x[0], (106 - 100) / 2);
    EXPECT_EQ(l.x[static_cast<std::size_t>(c.n - 1)], 106 + 3);
    EXPECT_EQ(l.y[static_cast<std::size_t>(perColumn)], 6) << c.n;
    EXPECT_EQ(l.height, 32 + (perColumn - 1) * 14 + 12) << c.n;
  }
}

// With a count of 0 the call returns before it needs the arrays, so null pointers are accepted.
// The 77 shows that the result is left alone rather than set to the 0 of OK or the -1 of Cancel.
TEST_F(OptionDialogs, NoItemsShowsNothingAndLeavesTheResult) {
  Items items;
  int result = 77;
  dlgOptionDialog(kTitle, 0, nullptr, nullptr, nullptr, nullptr, 1, 0, nullptr, result);
  EXPECT_EQ(result, 77);
  EXPECT_TRUE(yv::optionDialogStack().empty());
}

TEST_F(OptionDialogs, EveryKindTakesItsAnswer) {
  Items items;
  items.add(1, kEqual, 0, "  ");           // id 1 check box
  items.add(2, kTyped, 3, "  ", 1, 10);    // id 2 whole number
  items.add(3, kThird, 1.5);               // id 3 real
  items.add(4, kCount, 1, "YN");           // id 4 choice pair
  items.add(5, kEqual, 3, "abcdef");       // id 5 text
  items.add(7, kTyped, 2, "  ", kYes, 4);  // id 6 list choice
  yv::test::clickInDialog(1);
  yv::test::typeInDialog(2, "7");
  yv::test::typeInDialog(3, "2.25");
  // The choice pair is answered by an event put straight into the dialog's row for widget 4, since
  // the script has no step of its own for this kind here. It turns the value from 1 to 0.
  yv::test::lookAtDialog([](int row) { yv::pushRowEvent(row, 4, 1, 0, true); });
  yv::test::typeInDialog(5, "xy");
  yv::test::selectInDialog(6, 0);
  yv::test::clickInDialog(kDlgOkId);
  int result = 9;
  items.show(kTitle, result);
  EXPECT_EQ(result, 0);
  // Two answers are not what was typed or picked. The text item's value is the length of the new
  // text, 2 for "xy", and picking the list's first entry, index 0, comes back as -1.
  EXPECT_EQ(items.values, (std::vector<double>{1, 7, 2.25, 0, 2, -1}));
  EXPECT_EQ(items.texts[4], "xy    ") << "blank-padded to its slot";
  EXPECT_TRUE(yv::optionDialogStack().empty());
}

TEST_F(OptionDialogs, WidgetsShowTheValuesAndPromptsWithoutLettersAreDropped) {
  Items items;
  items.add(1, kEqual, 0, "-+");
  // The prompt is a lone bracket, so this item gets no widget and its code is set to 0 in the
  // caller's array. The items after it keep their numbers, which is why the list below is still
  // widget 4.
  items.add(2, kNoLetter, 4);
  items.add(5, kTyped, 3, "abcdef");
  items.add(7, kCount, 3, "  ", kYes, 4);
  items.add(6, -5);  // shown with an empty prompt
  std::vector<std::string> texts = shownTexts();
  int checked = -1, selected = -1;
  yv::test::lookAtDialog([&](int row) {
    checked = dlgCheckState(row, 1);
    // The value of a list counts entries from 1 and the combo box counts from 0, so the value 3
    // shows as selection 2.
    selected = dlgComboSelection(row, kDlgCombo, 4);
  });
  yv::test::clickInDialog(kDlgCancelId);
  int result = 0;
  items.show(kTitle, result);
  EXPECT_EQ(result, -1);
  EXPECT_EQ(items.codes[1], 0) << "a prompt of no letter or digit drops the item";
  EXPECT_EQ(checked, 1) << "-+ checks for 0";
  EXPECT_EQ(selected, 2);
  EXPECT_TRUE(contains(texts, "Typed spacings: "));
  // Only the first three characters of the slot are shown, because the item's value of 3 is the
  // length in use.
  EXPECT_TRUE(contains(texts, "abc"));
  // 4 was the value of the dropped whole number; if its field had been made, this text would be
  // among those shown.
  EXPECT_FALSE(contains(texts, "4"));
  EXPECT_TRUE(contains(texts, "Cancel"));
  EXPECT_EQ(items.values[2], 3) << "cancel keeps the values";
}

TEST_F(OptionDialogs, OkIsRefusedUntilTheRangeIsMended) {
  struct Case {
    int code;
    std::string bad, good;
    double low, high, value;
    std::string range;
  } cases[] = {{2, "0", "5", 1, 10, 5, "Allowed range: 1 to 10"},
               {2, "", "3*2", 1, 10, 6, "Allowed range: 1 to 10"},
               {3, "99.5", "", -2.5, 2.5, 0, "Allowed range: -2.5 to 2.5"}};
  for (const Case& c : cases) {
    // Each case expects exactly one notice, so those of the case before must go first.
    yv::noticesShown().clear();
    Items items;
    items.add(c.code, kCount, 1, "  ", c.low, c.high);
    items.add(1, kEqual);
    int focused = 0;
    // The range message opens while the first OK is being handled, so its answer has to be waiting
    // before the dialog runs.
    yv::test::answerDialogBox(kDlgOkId);
    yv::test::typeInDialog(1, c.bad);
    yv::test::clickInDialog(kDlgOkId);
    // This look comes between the refused OK and the mended value, the one moment at which the
    // returned focus can be seen; the next step types into the field anyway.
    yv::test::lookAtDialog([&](int) {
      focused = pl::focusWindow() == pl::Window{*dlgControlWindowField(dlgCurrentRow(), 1)};
    });
    yv::test::typeInDialog(1, c.good);
    yv::test::clickInDialog(kDlgOkId);
    int result = 5;
    items.show(kTitle, result);
    EXPECT_EQ(result, 0) << c.bad;
    EXPECT_EQ(items.values[0], c.value) << c.good;
    ASSERT_EQ(yv::noticesShown().size(), 1u) << c.bad;
    EXPECT_EQ(yv::noticesShown()[0].title, "Value out of range");
    EXPECT_EQ(yv::noticesShown()[0].lines.back(), c.range);
    EXPECT_EQ(focused, 1) << "the field gets the focus back";
  }
}

// A range of 0 to 0 means no limits, not that 0 is the only number allowed. -40000 also lies below
// what 16 bits can hold, so the value must not pass through a short integer.
TEST_F(OptionDialogs, AWholeFieldWithoutRangeTakesAnyNumber) {
  Items items;
  items.add(2, kCount, 1);
  yv::test::typeInDialog(1, "-40000");
  yv::test::clickInDialog(kDlgOkId);
  int result = 0;
  items.show(kTitle, result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(items.values[0], -40000);
  EXPECT_TRUE(yv::noticesShown().empty());
}

TEST_F(OptionDialogs, TheTitleGivesTheButtonsAndTheEnd) {
  struct Case {
    int title;
    bool cancelShown;
    std::string caption;
  } cases[] = {{10000 + kTitle, false, "Choose an option"}, {0, true, "<< >>"}};
  for (const Case& c : cases) {
    Items items;
    items.add(1, kEqual);
    std::string caption;
    yv::test::lookAtDialog([&](int row) {
      char t[80] = {};
      // Id 0 stands for the dialog itself, so this reads its caption and not the text of an item.
      dlgGetText(row, 0, t, 79);
      caption = t;
    });
    std::vector<std::string> texts = shownTexts();
    yv::test::clickInDialog(kDlgOkId);
    int result = 3;
    items.show(c.title, result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(caption, c.caption);
    EXPECT_EQ(contains(texts, "Cancel"), c.cancelShown) << c.title;
  }
  // Close-on-change: the first change ends the dialog with its item.
  Items items;
  items.add(2, kCount, 1);
  items.add(1, kEqual);
  // No OK is queued after this click. The negative title makes the change itself end the call,
  // with the item's number as the result and the new value already stored.
  yv::test::clickInDialog(2);
  int result = 0;
  items.show(-kTitle, result);
  EXPECT_EQ(result, 2);
  EXPECT_EQ(items.values[1], 1);
}

// An exit item ends the call but not the dialog: the result is the item's number and the dialog
// stays on the stack. A later call with the same items takes it up again, fills in the values
// passed and removes it when OK ends it.
TEST_F(OptionDialogs, AnExitItemLeavesTheDialogForTheNextCall) {
  Items items;
  items.add(-6, kEqual);
  items.add(2, kCount, 4);
  yv::test::clickInDialog(1);
  int result = 0;
  items.show(kTitle, result);
  EXPECT_EQ(result, 1);
  ASSERT_EQ(yv::optionDialogStack().size(), 1u);
  // The row is kept because the stack is empty after the second call, and only the row number can
  // then show that the dialog itself is gone.
  const int row = yv::optionDialogStack()[0];
  EXPECT_EQ(dlgOptionDialogsShown(), 1);
  // The next call shows the new value in the same dialog.
  items.values[1] = 8;
  std::string shown;
  yv::test::lookAtDialog([&](int r) {
    // Widget 2 is the whole number; it must show the 8 set between the calls and not the 4 it was
    // created with.
    char t[20] = {};
    dlgGetText(r, 2, t, 19);
    shown = t;
  });
  yv::test::clickInDialog(kDlgOkId);
  items.show(kTitle, result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(shown, "8");
  EXPECT_TRUE(yv::optionDialogStack().empty());
  EXPECT_EQ(yv::dialogRow(row), nullptr);
}

// A number typed and not left before an exit item ends the dialog is
// taken as OK would take it.
TEST_F(OptionDialogs, AnExitItemTakesTheNumberTypedIntoAFieldNeverLeft) {
  Items items;
  items.add(-6, kEqual);
  items.add(2, kCount, 4);
  // The click follows with no step that leaves the field, so the typed 9 exists only in the widget
  // until the exit item makes the dialog read it.
  yv::test::typeInDialog(2, "9");
  yv::test::clickInDialog(1);
  int result = 0;
  items.show(kTitle, result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(items.values[1], 9);
  dlgCloseOptionDialogs();
}

TEST_F(OptionDialogs, AnItemEventBeforeOkStaysOnlyForExitItems) {
  struct Case {
    int code, result;
  } cases[] = {{1, 0}, {-1, 1}};
  for (const Case& c : cases) {
    Items items;
    items.add(c.code, kEqual);
    items.add(1, kTyped);
    items.add(1, kThird);
    // A negative check box ends at its click; the plain one waits for OK.
    yv::test::clickInDialog(1);
    yv::test::clickInDialog(kDlgOkId);
    int result = 9;
    items.show(kTitle, result);
    EXPECT_EQ(result, c.result) << c.code;
    dlgCloseOptionDialogs();
    // In the second case the exit item ends the call at the first click, and the OK queued after
    // it is never used. It would answer the next dialog if it stayed in the script.
    yv::test::clearDialogScript();
  }
}

TEST_F(OptionDialogs, TheStackIsShownHiddenAndClosed) {
  // An empty stack is a normal state: popping gives 0 and nothing counts as shown.
  EXPECT_EQ(dlgPopOptionDialog(), 0);
  EXPECT_EQ(dlgOptionDialogsShown(), 0);
  Items items;
  items.add(-6, kEqual);
  yv::test::clickInDialog(1);
  int result = 0;
  items.show(kTitle, result);
  ASSERT_EQ(yv::optionDialogStack().size(), 1u);
  const int row = yv::optionDialogStack()[0];
  const pl::Window w = dialogWindow(row);
  // Hiding keeps the dialog on the stack and only takes its window off the screen, so the same
  // window can be shown again. Closing is what empties the stack and frees the row.
  dlgShowOptionDialogs(0);
  EXPECT_EQ(dlgOptionDialogsShown(), 0);
  EXPECT_FALSE(pl::isVisible(w));
  dlgShowOptionDialogs(1);
  EXPECT_EQ(dlgOptionDialogsShown(), 1);
  EXPECT_TRUE(pl::isVisible(w));
  dlgCloseOptionDialogs();
  EXPECT_TRUE(yv::optionDialogStack().empty());
  EXPECT_EQ(yv::dialogRow(row), nullptr);
  EXPECT_EQ(dlgMessageText(kTitle), std::string("Choose an option"));
}

TEST_F(OptionDialogs, AReplayAnswersWithoutADialogAndARecordingKeepsTheAnswers) {
  Items items;
  items.add(1, kEqual, 0, "+-");
  items.add(3, kCount, 2.5);
  yv::test::clickInDialog(1);
  yv::test::clickInDialog(kDlgOkId);
  yv::startRecording();
  int result = 4;
  items.show(kTitle, result);
  const std::vector<std::string> recorded = yv::recordedLines();
  ASSERT_EQ(recorded.size(), 6u);
  EXPECT_EQ(recorded[0].find("dialog answers") != std::string::npos, true);
  yv::resetMacroState();
  // These items start with other values and a blank text, so what they hold after the call can
  // only have come from the recorded lines. The text is part of the recording too: "+-" replaces
  // the two blanks.
  Items again;
  again.add(1, kEqual, 0, "  ");
  again.add(3, kCount, 0);
  // The playback keeps key answers apart from lines: the block's button
  // record (the second line: code the row length, value the result) goes in
  // as a key answer.
  std::vector<std::string> lines = recorded;
  const std::string button = lines[1];
  lines.erase(lines.begin() + 1);
  yv::startPlayback(lines);
  // The record holds two numbers, each four characters wide, after its first two characters: the
  // code and then the value. They are queued before the call, which takes its result from them
  // without any click in the script.
  yv::queueMacroKey({std::stoi(button.substr(2, 4)), std::stoi(button.substr(6, 4)), 0, 0});
  again.show(kTitle, result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(again.values, (std::vector<double>{1, 2.5}));
  EXPECT_EQ(again.texts[0], "+-");
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_TRUE(yv::optionDialogStack().empty());
}

// Gives each test an empty data directory of its own and puts the prompt definition into its mode,
// in which prompts and list entries come from the definition record and numbered files instead of
// the catalogue.
class DefinitionFiles : public OptionDialogs {
 protected:
  void SetUp() override {
    OptionDialogs::SetUp();
    // mkdtemp replaces the six X characters in place, so it needs a writable string that ends in
    // them.
    std::string pattern = (std::filesystem::temp_directory_path() / "optdlgXXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    const char* old = std::getenv("XDG_DATA_HOME");
    if (old != nullptr) saved_ = old;
    ::setenv("XDG_DATA_HOME", root_.c_str(), 1);
    // The work directory is asked for only after the variable is set, so that it lies below the
    // temporary directory and the files written by combo() are where the dialog looks for them.
    work_ = yv::hostFileName(yv::workDir());
    Kirn_Prompt_Definition.definitionMode = 1;
    Kirn_Prompt_Definition.title = "Definition";
  }
  void TearDown() override {
    // The record is global; left in definition mode it would change the prompts of every dialog
    // shown by later tests.
    Kirn_Prompt_Definition = Kirn_Prompt_Definition_Record{};
    if (saved_.empty())
      ::unsetenv("XDG_DATA_HOME");
    else
      ::setenv("XDG_DATA_HOME", saved_.c_str(), 1);
    std::error_code ec;
    // The form with an error code is used so that a directory that can't be removed doesn't throw
    // out of the tear-down.
    std::filesystem::remove_all(root_, ec);
    OptionDialogs::TearDown();
  }
  void combo(int k, const std::string& text) const {
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before a dialog reads it. Binary mode keeps the line ends just as the test gives them.
    std::ofstream(work_ + "COMBO" + std::to_string(k) + ".BOX", std::ios::binary) << text;
  }
  std::string root_, saved_, work_;
};

TEST_F(DefinitionFiles, ListChoicesReadTheirFilesWithTheCounterGoingOn) {
  combo(1, "one\ntwo");  // short: the third entry is empty
  // The first line is longer than an entry can be and the file has more lines than the three asked
  // for, so both limits are met in one file.
  combo(2, std::string(300, 'w') + "\nsecond\nthird\nfourth");
  Kirn_Prompt_Definition.prompts = {"First list", "Second list"};
  Kirn_Prompt_Definition.comboFiles = 2;
  Items items;
  items.add(7, 0, 1, "  ", 0, 3);
  items.add(7, 0, 1, "  ", 0, 3);
  std::vector<std::string> first, second;
  yv::test::lookAtDialog([&](int row) {
    // The buffer takes 299 characters, more than the 255 expected, so the cut seen below is the
    // dialog's and not one made by this reading.
    char t[300] = {};
    int data = 0;
    for (int e = 0; e < 3; ++e) {
      dlgComboItem(row, 1, e, 299, t, data);
      first.push_back(t);
      dlgComboItem(row, 2, e, 299, t, data);
      second.push_back(t);
    }
  });
  yv::test::clickInDialog(kDlgOkId);
  int result = 3;
  items.show(kTitle, result);
  EXPECT_EQ(result, 0);
  // The measuring pass read files 1 and 2, the creation pass 1 and 2 again.
  EXPECT_EQ(first, (std::vector<std::string>{"one", "two", ""}));
  ASSERT_EQ(second.size(), 3u);
  EXPECT_EQ(second[0], std::string(255, 'w'));
  // The 45 characters cut from the long line are skipped; if they were read on as an entry, they
  // would stand here in place of the second line.
  EXPECT_EQ(second[1], "second");
}

TEST_F(DefinitionFiles, AFileThatCannotBeOpenedCancelsTheDialog) {
  Kirn_Prompt_Definition.prompts = {"List"};
  // One file is announced but none is written. The dialog reports the error in a message box,
  // answered by the step queued below, and ends with the same -1 as Cancel.
  Kirn_Prompt_Definition.comboFiles = 1;
  Items items;
  items.add(7, 0, 1, "  ", 0, 2);
  yv::test::answerDialogBox(kDlgOkId);
  int result = 0;
  items.show(kTitle, result);
  EXPECT_EQ(result, -1);
  ASSERT_EQ(yv::noticesShown().size(), 1u);
  EXPECT_EQ(yv::noticesShown()[0].title, "Error");
  EXPECT_TRUE(yv::optionDialogStack().empty());
}

TEST_F(DefinitionFiles, AHugeEntryCountIsBounded) {
  combo(1, "only\n");
  Kirn_Prompt_Definition.prompts = {"List"};
  Kirn_Prompt_Definition.comboFiles = 1;
  Items items;
  // The count arrives as a floating-point number far above what an int can hold, so it has to be
  // limited before it is converted or used to fill the list. The file itself has only one line.
  items.add(7, 0, 1, "  ", 0, 1e12);
  int count = 0;
  yv::test::lookAtDialog([&](int row) {
    count = static_cast<int>(
        pl::sendMessage(pl::Window{*dlgControlWindowField(row, 1)}, pl::cb::getCount, 0, 0));
  });
  yv::test::clickInDialog(kDlgOkId);
  int result = 0;
  items.show(kTitle, result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(count, O::kMostListEntries);
}

}  // namespace

namespace {

// The dialog drawn headless against its reference picture
// (data/option_dialog_*.png; YV_UPDATE_REFERENCES=1 writes them anew).
std::string pictureDifference(Items& items, const std::string& name) {
  // This text stays if the dialog never appears, so such a run can't be taken for a match, which
  // is the empty string.
  std::string difference = "not shown";
  yv::test::lookAtDialog([&](int row) {
    const pl::Window dialog{gxWindowHandle(dlgRowWindow(row))};
    // The paint requests of the controls and the dialog are carried out and the queue is emptied
    // before the pixels are read; otherwise the picture could catch a dialog only partly drawn.
    for (pl::Window c : pl::childrenOf(dialog)) pl::updateWindow(c);
    pl::updateWindow(dialog);
    gxFlushMessages();
    difference = pl::test::differenceFromReference(pl::test::windowPixels(dialog),
                                                   std::string(YV_TEST_DATA) + "/" + name);
  });
  yv::test::clickInDialog(kDlgCancelId);
  int result = 0;
  items.show(kTitle, result);
  return difference;
}

// The first eight items cover kinds 1 to 8 and the last three bring the count to eleven, the
// smallest number that takes two columns by count alone.
TEST_F(OptionDialogs, EveryKindInTwoColumnsLooksAsTheReference) {
  Items items;
  items.add(1, kEqual, 1);
  items.add(2, kTyped, 12, "  ", 1, 99);
  items.add(3, kThird, 2.5);
  items.add(4, kCount, 1, "YN");
  items.add(5, kTyped, 4, "Wall plan");
  items.add(6, kEqual);
  items.add(7, kCount, 2, "  ", kYes, 4);
  items.add(8, kThird, 5, "Roof A");
  items.add(1, kTyped, 0);
  items.add(2, kCount, 3);
  items.add(1, kThird, 1);
  EXPECT_EQ(pictureDifference(items, "option_dialog_two_columns.png"), "");
}

TEST_F(OptionDialogs, AFewItemsInOneColumnLookAsTheReference) {
  Items items;
  items.add(1, kEqual, 1);
  items.add(3, kCount, 0.5);
  items.add(7, kTyped, 1, "  ", kYes, 4);
  EXPECT_EQ(pictureDifference(items, "option_dialog_one_column.png"), "");
}

}  // namespace

namespace {

// Kept outside the test because the function that sets them takes no arguments and can't reach the
// test's locals.
int g_shownDuring = -1, g_shownAfterShowCall = -1;
// What the user sees once the measuring choice is answered.
void lookWhileMeasuring() {
  g_shownDuring = dlgOptionDialogsShown();
  dlgShowOptionDialogs(1);
  g_shownAfterShowCall = dlgOptionDialogsShown();
}

TEST_F(OptionDialogs, TheMeasureButtonHidesAndFreezesTheDialogsWhileItMeasures) {
  // -1 is neither of the answers expected, so a callback that never ran can't pass for dialogs
  // that were hidden.
  g_shownDuring = g_shownAfterShowCall = -1;
  Items items;
  items.add(3, kCount, 2.5);
  items.add(1, kEqual);
  int shownAfter = -1;
  // The measuring choice opens while the click on the measure button is being handled, so its
  // answer is queued ahead of that click. The callback runs once the choice is answered, when the
  // dialogs are still hidden.
  yv::test::answerDialogBoxThen(kDlgOkId, lookWhileMeasuring);  // its close button
  yv::test::clickInDialog(O::kMeasureFirstId);
  yv::test::lookAtDialog([&](int) { shownAfter = dlgOptionDialogsShown(); });
  yv::test::clickInDialog(kDlgOkId);
  int result = 0;
  items.show(kTitle, result);
  EXPECT_EQ(g_shownDuring, 0);
  EXPECT_EQ(g_shownAfterShowCall, 0) << "frozen: showing does nothing";
  EXPECT_EQ(shownAfter, 1);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(items.values[0], 2.5) << "a cancelled measurement keeps the value";
}

}  // namespace

namespace {

// The dialog left by an exit item is taken up again only for the same items. Here the code and the
// prompt differ, so the old dialog is destroyed and a new one is built, whose OK then empties the
// stack.
TEST_F(OptionDialogs, ADifferentDialogReplacesTheOneLeftOnScreen) {
  Items first;
  first.add(-6, kEqual);
  yv::test::clickInDialog(1);
  int result = 0;
  first.show(kTitle, result);
  ASSERT_EQ(yv::optionDialogStack().size(), 1u);
  const int left = yv::optionDialogStack()[0];
  Items other;
  other.add(1, kCount);
  std::vector<std::string> texts = shownTexts();
  yv::test::clickInDialog(kDlgOkId);
  other.show(kTitle, result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(yv::dialogRow(left), nullptr) << "the old dialog is gone";
  EXPECT_TRUE(contains(texts, "Count"));
  EXPECT_FALSE(contains(texts, "Equal spacing"));
  EXPECT_TRUE(yv::optionDialogStack().empty());
}

}  // namespace
