// Prompt dialogs of KIRN programs: definition files read and shown as the
// user sees them, answered through the dialog script, and the statuses of
// files that cannot be shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/directories.h"
#include "base/host_path.h"
#include "base/units.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/message_boxes.h"
#include "kirn/kirn_prompt_dialog.h"
#include "kirn/prompt_definition_reader.h"
#include "kirn/tests/kirn_run.h"

namespace yv::test {
namespace {

namespace K = yv::kirn;

// One line per entry; the blocks of a definition as a user writes them.
std::string lines(const std::vector<std::string>& l) {
  std::string t;
  // The last line gets its newline too, so a definition built here ends with a complete line;
  // tests of broken files cut the finished text.
  for (const std::string& s : l) t += s + "\n";
  return t;
}

// What one call left behind. Both arrays are indexed from 0 while the dialog numbers its items
// from 1, so item 5 is found at index 4. The status starts at 12345, a value no test expects, so a
// call that does not write it is noticed.
struct Answers {
  std::array<double, K::kPromptValues> values{};
  std::array<std::string, K::kPromptTexts> texts;
  int status = 12345;
};

// Shows a definition file and hands back the caller's arrays and status. A test queues the user's
// actions first; show() then writes the file and calls Kirn_Prompt_Dialog, which uses up the queue
// and returns when the dialog has closed. The status is 0 after OK, -1 after Cancel, the item's
// number when an item itself closes the dialog, and -1000 to -1009 when the definition cannot be
// shown.
class PromptDialogs : public KirnRun {
 protected:
  void SetUp() override {
    KirnRun::SetUp();
    const char* old = std::getenv("XDG_DATA_HOME");
    // An unset variable leaves savedHome_ empty, and TearDown takes that as the sign to unset it
    // again.
    if (old != nullptr) savedHome_ = old;
    // The work folder, where the lists live, inside the test's folder.
    ::setenv("XDG_DATA_HOME", folder.c_str(), 1);
    // Asked only after the variable is set, so that the folder found and created is the test's
    // own. The closing slash matters because list() joins the file name straight onto it.
    work_ = hostFileName(workDir());
    if (!work_.empty() && work_.back() != '/') work_ += '/';
    std::filesystem::create_directories(work_);
    // The script and the notices outlive a test. A step left over would answer the next dialog,
    // and an old notice would spoil the counts.
    clearDialogScript();
    noticesShown().clear();
  }
  void TearDown() override {
    clearDialogScript();
    if (savedHome_.empty())
      ::unsetenv("XDG_DATA_HOME");
    else
      ::setenv("XDG_DATA_HOME", savedHome_.c_str(), 1);
    KirnRun::TearDown();
  }
  // k counts the lists of a definition, not its items: the first list reads COMBO1.BOX even when
  // it is item 2.
  void list(int k, const std::string& text) {
    std::ofstream(work_ + "COMBO" + std::to_string(k) + ".BOX", std::ios::binary) << text;
  }
  // Shows the definition (written to a file of the test's folder) with the
  // values the caller passes.
  Answers show(const std::string& definition, std::vector<double> start = {}) {
    const std::string path = write("PROMPT.DEF", definition);
    return showFile(path, std::move(start));
  }
  static Answers showFile(const std::string& path, std::vector<double> start = {}) {
    Answers a;
    // There is no bounds check here, so start must not hold more than kPromptValues numbers.
    for (std::size_t i = 0; i < start.size(); ++i) a.values[i] = start[i];
    // Stars tell a slot that was never written from one that was filled with blanks.
    for (std::string& t : a.texts) t = std::string(K::kPromptTextChars, '*');
    // The name is passed as a field of 256 characters padded with blanks. A longer path must not
    // be given, because the subtraction is unsigned and would wrap.
    std::string name = path + std::string(256 - path.size(), ' ');
    Kirn_Prompt_Dialog(name, a.values.data(), a.texts.data(), a.status);
    return a;
  }
  std::string savedHome_, work_;
};

// Every item kind with a value: a check box, an integer, a real, a choice
// pair and a text of ten characters.
const std::vector<std::string> kEveryKind = {"##TITLE",
                                             "Every kind",
                                             "##ITEMS",
                                             " 5",
                                             "##TYPE",
                                             " 1",
                                             " 2",
                                             " 3",
                                             " 4",
                                             " 5",
                                             "##PROMPTS",
                                             "Ticked",
                                             "Count",
                                             "Length",
                                             "Side",
                                             "Name",
                                             "##DEFAULT",
                                             "1.",
                                             "5.",
                                             "2.5",
                                             "0.",
                                             "0.",
                                             "##RANGE",
                                             "",
                                             "              1.              9.",
                                             "",
                                             "",
                                             "",
                                             "##NC",
                                             "10",
                                             "##ALT",
                                             "LR",
                                             "ABhello world"};

TEST_F(PromptDialogs, OkGivesWhatTheUserTypedAndChose) {
  std::vector<std::string> shown;
  // Queued ahead of the clicks and the typing, so it records the texts as the dialog first shows
  // them.
  lookAtDialog([&](int row) { shown = textsShown(row); });
  clickInDialog(1);  // the check box: off
  typeInDialog(2, "7");
  typeInDialog(3, "12.75");
  clickInDialog(4);  // the first of the pair
  typeInDialog(5, "fresh");
  clickInDialog(kDlgOkId);
  // The start values of -3 match neither the defaults nor the answers, so each checked number
  // comes from the file or from the user.
  const Answers a = show(lines(kEveryKind), std::vector<double>(5, -3));
  EXPECT_EQ(dialogStepsLeft(), 0);
  EXPECT_EQ(a.status, 0);
  // The file's default ticks the box with 1, and the one click takes the tick away.
  EXPECT_EQ(a.values[0], 0);
  EXPECT_EQ(a.values[1], 7);
  EXPECT_DOUBLE_EQ(a.values[2], 12.75);
  EXPECT_EQ(a.values[3], 1);
  EXPECT_EQ(a.values[4], 5);  // the length of the text
  // The typed text is padded to the full slot: 5 characters and 27 blanks make 32.
  EXPECT_EQ(a.texts[4], "fresh" + std::string(27, ' '));
  // Slots of the other items are not written.
  EXPECT_EQ(a.texts[0], std::string(32, '*'));
  // The title, the labels, the pair's two characters, the initial text cut
  // to the text width.
  auto has = [&](const std::string& t) {
    return std::find(shown.begin(), shown.end(), t) != shown.end();
  };
  EXPECT_TRUE(has("Every kind"));
  EXPECT_TRUE(has("Count: "));
  EXPECT_TRUE(has("L"));
  EXPECT_TRUE(has("R"));
  // "ABhello world" has 13 characters and the width under ##NC is 10, so "rld" is cut off.
  EXPECT_TRUE(has("ABhello wo")) << ::testing::PrintToString(shown);
}

TEST_F(PromptDialogs, UntouchedItemsKeepTheDefaultsOfTheFile) {
  clickInDialog(kDlgOkId);
  const Answers a = show(lines(kEveryKind), std::vector<double>(5, -3));
  EXPECT_EQ(a.status, 0);
  // The text item gives 10, the length of its initial text after the cut, and not the 0 written as
  // its default.
  EXPECT_EQ((std::vector<double>(a.values.begin(), a.values.begin() + 5)),
            (std::vector<double>{1, 5, 2.5, 0, 10}));
  EXPECT_EQ(a.texts[4], "ABhello wo" + std::string(22, ' '));
}

TEST_F(PromptDialogs, CancelGivesMinusOneAndTheValuesAsTheDialogLeftThem) {
  clickInDialog(1);
  clickInDialog(kDlgCancelId);
  // No start values are given, so the caller's numbers are 0. The 5 in the second slot comes from
  // the file and shows that values are handed back after a cancel too.
  const Answers a = show(lines(kEveryKind));
  EXPECT_EQ(a.status, -1);
  EXPECT_EQ(a.values[0], 0);
  EXPECT_EQ(a.values[1], 5);
}

TEST_F(PromptDialogs, ValuesWithoutADecimalPointHaveFourImpliedDecimals) {
  // Without a point the last four digits are decimals: "2" is 2 / 10000 = 0.0002, "12345" is
  // 1.2345 and -3000 is -0.3. A written point overrules this, and D marks a power of ten as E
  // does, so "1.5D2" is 150. Leading blanks do not count.
  const struct {
    const char* written;
    double value;
  } cases[] = {{"2", 0.0002},      {"2.", 2.0},      {"12345", 1.2345},         {"-1.5", -1.5},
               {"    7.25", 7.25}, {"1.5D2", 150.0}, {"           -3000", -0.3}};
  // The item count is written by hand while the other blocks follow the table, so a new row needs
  // this number raised as well.
  std::vector<std::string> file = {"##TITLE", "Reals", "##ITEMS", " 7", "##TYPE"};
  for (std::size_t i = 0; i < std::size(cases); ++i) file.push_back(" 3");
  file.push_back("##PROMPTS");
  for (std::size_t i = 0; i < std::size(cases); ++i) file.push_back("Real " + std::to_string(i));
  file.push_back("##DEFAULT");
  for (const auto& c : cases) file.push_back(c.written);
  file.push_back("##RANGE");
  // Each item takes a line under ##RANGE even when it has no limits; an empty line holds the
  // place.
  for (std::size_t i = 0; i < std::size(cases); ++i) file.push_back("");
  clickInDialog(kDlgOkId);
  const Answers a = show(lines(file));
  ASSERT_EQ(a.status, 0);
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_NEAR(a.values[i], cases[i].value, 1e-12) << cases[i].written;
}

TEST_F(PromptDialogs, AFileOpenOnTheDefinitionUnitStaysOpen) {
  const std::string held = write("HELD.DAT", "kept\n");
  // The test takes the very unit number that the definition reader uses, so the reader has to work
  // while that unit is occupied.
  Open_Unit(K::kDefinitionUnit, held);
  ASSERT_TRUE(unitOpen(K::kDefinitionUnit));
  clickInDialog(kDlgOkId);
  const Answers a = show(lines(kEveryKind));
  EXPECT_EQ(a.status, 0);
  EXPECT_TRUE(unitOpen(K::kDefinitionUnit));
  std::string line(4, ' ');
  int status = 0;
  // The first line is still the next to be read, so the dialog changed neither the open file nor
  // the position in it.
  Unit_Read_Line(K::kDefinitionUnit, line, status);
  EXPECT_EQ(line, "kept");
  Close_Unit(K::kDefinitionUnit);
}

TEST_F(PromptDialogs, PushButtonsAloneNeedNoDefaults) {
  // The file ends after its prompts; the caller's values stay.
  clickInDialog(2);
  // Types 6 and -6 are push buttons without a value, and with nothing else in the dialog the
  // definition may end after its prompts. As no defaults are read, 4 and 9 stay.
  const Answers a = show(lines({"##TITLE", "Buttons", "##ITEMS", " 2", "##TYPE", " 6", "-6",
                                "##PROMPTS", "Stay", "Leave"}),
                         {4, 9});
  EXPECT_EQ(a.status, 2);
  EXPECT_EQ(a.values[0], 4);
  EXPECT_EQ(a.values[1], 9);
}

TEST_F(PromptDialogs, AnItemOfNegativeTypeClosesWithItsNumber) {
  // The sign decides whether using an item closes the dialog; the kind is the same. Item 2 of type
  // -6 or -1 ends it with status 2 on the first click, while types 6 and 1 leave it open until OK
  // gives 0. Cancel gives -1 in either case.
  const struct {
    const char* secondType;
    std::vector<int> clicks;
    int status;
  } cases[] = {
      {"-6", {2}, 2},            // a closing push button
      {"-1", {2}, 2},            // a closing check box
      {" 6", {2, kDlgOkId}, 0},  // an ordinary push button does not close
      {" 1", {2, kDlgOkId}, 0},  // a changed item of positive type: OK
      {"-1", {kDlgCancelId}, -1},
  };
  for (const auto& c : cases) {
    clearDialogScript();
    for (int id : c.clicks) clickInDialog(id);
    const Answers a =
        show(lines({"##TITLE", "Close", "##ITEMS", " 2", "##TYPE", " 2", c.secondType, "##PROMPTS",
                    "Number", "Last", "##DEFAULT", "3.", "1.", "##RANGE", "", ""}));
    EXPECT_EQ(a.status, c.status) << c.secondType;
    // The closing rows queue a single click and no OK, so an empty queue and status 2 together
    // show that the click alone ended the dialog.
    EXPECT_EQ(dialogStepsLeft(), 0) << c.secondType;
  }
}

TEST_F(PromptDialogs, TwoListsReadTheFirstAndTheSecondListFile) {
  list(1, "red\ngreen\nblue\n");
  list(2, "small\nlarge\n");
  std::vector<std::string> first, second;
  lookAtDialog([&](int row) {
    first = linesShown(row, kDlgCombo, 1);
    second = linesShown(row, kDlgCombo, 2);
  });
  // Entry index 0 of item 2 is chosen and comes back as -1, the entry's number from 1 with a minus
  // sign. The untouched list keeps its default of 2, so the sign tells a choice from a default.
  selectInDialog(2, 0);
  clickInDialog(kDlgOkId);
  const Answers a =
      show(lines({"##TITLE", "Lists", "##ITEMS", " 2", "##TYPE", " 7", " 7", "##PROMPTS", "Colour",
                  "Size", "##DEFAULT", "2.", "2.", "##RANGE", "              0.              3.",
                  "              0.              2.", "##COMBO", "C1", "C2"}));
  EXPECT_EQ(a.status, 0);
  EXPECT_EQ(first, (std::vector<std::string>{"red", "green", "blue"}));
  EXPECT_EQ(second, (std::vector<std::string>{"small", "large"}));
  EXPECT_EQ(a.values[0], 2);   // not chosen: the default
  EXPECT_EQ(a.values[1], -1);  // the first entry chosen
}

TEST_F(PromptDialogs, AMissingListFileEndsWithAnErrorAndTheDefaults) {
  // This OK answers the error box, as the dialog itself does not appear.
  answerDialogBox(kDlgOkId);
  const Answers a = show(lines({"##TITLE", "Lists", "##ITEMS", " 2", "##TYPE", " 2", " 7",
                                "##PROMPTS", "Count", "Colour", "##DEFAULT", "5.", "1.", "##RANGE",
                                "", "              0.              3.", "##COMBO", "C1"}),
                         {8, 8});
  // The defaults 5 and 1 have replaced the caller's 8 and 8, so they are handed over even though
  // the list file could not be opened.
  EXPECT_EQ(a.status, -1000);
  EXPECT_EQ(a.values[0], 5);
  EXPECT_EQ(a.values[1], 1);
  ASSERT_EQ(noticesShown().size(), 1u);
  EXPECT_EQ(noticesShown()[0].title, "Error");
  std::string said;
  // The lines are joined because the path may be broken across them, and a search line by line
  // would then miss it.
  for (const std::string& l : noticesShown()[0].lines) said += l;
  EXPECT_NE(said.find("Dialog Box not displayed : OPENING FILE ERROR: "), std::string::npos);
  EXPECT_NE(said.find("COMBO1.BOX"), std::string::npos) << said;
}

// A valid file of a text item and a list; each case replaces one of its
// lines (counted from 0) or cuts the file after some lines.
const std::vector<std::string> kTextAndList = {
    "##TITLE", "Both",    "##ITEMS",   " 2",
    "##TYPE",  " 5",      " 7",        "##PROMPTS",
    "Name",    "Kind",    "##DEFAULT", "0.",
    "1.",      "##RANGE", "",          "              0.              2.",
    "##NC",    " 8",      "##ALT",     "Xtext",
    "##COMBO", "K1"};

TEST_F(PromptDialogs, KeywordFormsAndMissingKeywordsGiveTheirStatus) {
  list(1, "one\ntwo\n");
  // A keyword is accepted in upper case, in lower case or with a capital first letter, but not as
  // "##tYPE". It must begin in the first column, so " ##RANGE" fails, and what follows it does not
  // matter, as in "##TYPES" or "##title and more".
  const struct {
    int line;
    const char* replacement;
    // A missing keyword gives -1001 to -1009 in the order of the blocks, from ##TITLE to ##COMBO.
    // A bad value under a good keyword gives -1000: an item count of 0, a type written "5.", a
    // default that is no number, or a text width of 0 or 33.
    int status;
  } cases[] = {
      {0, "##Title", 0},       {0, "##title and more", 0},
      {0, "##TITEL", -1001},   {2, "##items", 0},
      {2, "##Item", -1002},    {4, "##TYPES", 0},
      {4, "##tYPE", -1003},    {4, "##Type", 0},
      {7, "##PROMPT", -1004},  {10, "##Default", 0},
      {10, "DEFAULT", -1005},  {13, "##range", 0},
      {13, " ##RANGE", -1006}, {16, "##Nc", 0},
      {16, "##NX", -1007},     {18, "##ALTERNATIVES", 0},
      {18, "##AL", -1008},     {20, "##combo", 0},
      {20, "##COMB", -1009},   {3, "xx", -1000},
      {3, " 0", -1000},        {5, "5.", -1000},
      {11, "two", -1000},      {17, " 0", -1000},
      {17, "33", -1000},
  };
  for (const auto& c : cases) {
    // Each row changes a fresh copy, so exactly one line differs from the valid file.
    std::vector<std::string> file = kTextAndList;
    file[static_cast<std::size_t>(c.line)] = c.replacement;
    clearDialogScript();
    // OK is queued only where a dialog should appear. In the other rows an empty script is part of
    // the check, since nothing may be shown.
    if (c.status == 0) clickInDialog(kDlgOkId);
    const Answers a = show(lines(file));
    EXPECT_EQ(a.status, c.status) << c.line << " " << c.replacement;
    EXPECT_EQ(dialogStepsLeft(), 0) << c.replacement;
  }
}

TEST_F(PromptDialogs, OnlyTheTypeValuesAsWrittenAskForTextsAndLists) {
  // 104 is a choice pair and 106 has a value: defaults and ranges are read,
  // but no text width, alternatives or list codes.
  clickInDialog(kDlgOkId);
  // The definition stops after its two range lines, so status 0 shows that no further block was
  // asked for.
  const Answers a =
      show(lines({"##TITLE", "Written", "##ITEMS", " 2", "##TYPE", "104", "106", "##PROMPTS",
                  "Pair", "Button", "##DEFAULT", "1.", "0.", "##RANGE", "", ""}));
  EXPECT_EQ(a.status, 0);
  EXPECT_EQ(a.values[0], 1);
}

TEST_F(PromptDialogs, FilesThatEndEarlyOrCannotBeOpenedGiveMinusOneThousand) {
  const std::string whole = lines(kTextAndList);
  // The cuts leave an empty file, the title keyword without its title, a file without prompts, one
  // without ranges, ##ALT without its text (6 characters take in the keyword and its newline), and
  // ##COMBO without its code line, "K1" and a newline being the last 3 characters.
  for (std::size_t cut : {std::size_t{0}, std::size_t{8}, whole.find("##PROMPTS"),
                          whole.find("##RANGE"), whole.find("##ALT") + 6, whole.size() - 3}) {
    clearDialogScript();
    EXPECT_EQ(show(whole.substr(0, cut)).status, -1000) << cut;
  }
  EXPECT_EQ(showFile((folder / "NOSUCH.DEF").string()).status, -1000);
  EXPECT_EQ(showFile(folder.string()).status, -1000);  // a folder, not a file
}

TEST_F(PromptDialogs, FilesBeyondTheRecordsAreRefused) {
  // Writes the definition only as far as its prompts, with the count and the prompts taken from
  // the list of types. A type must be passed as it stands in its two columns, such as " 7".
  auto withTypes = [](const std::vector<std::string>& types) {
    std::vector<std::string> f = {"##TITLE", "Big", "##ITEMS", std::to_string(types.size()),
                                  "##TYPE"};
    f.insert(f.end(), types.begin(), types.end());
    f.push_back("##PROMPTS");
    for (std::size_t i = 0; i < types.size(); ++i) f.push_back("P" + std::to_string(i));
    return lines(f);
  };
  // Eleven lists; a text item at item 33 (no slot for its text); more than
  // 99 items cannot be written in two columns.
  std::vector<std::string> eleven(11, " 7"), late(33, " 6");
  late.back() = " 5";
  EXPECT_EQ(show(withTypes(eleven)).status, -1000);
  EXPECT_EQ(show(withTypes(late)).status, -1000);
  EXPECT_EQ(show(lines({"##TITLE", "Big", "##ITEMS", "-5", "##TYPE", " 6"})).status, -1000);
  // These files are refused by status alone, unlike a missing list file, which also brings up an
  // error box.
  EXPECT_TRUE(noticesShown().empty());
}

TEST_F(PromptDialogs, HostileFilesGiveAStatusAndNeverHang) {
  std::string longTitle = lines(kTextAndList);
  longTitle.replace(longTitle.find("Both"), 4, std::string(200000, 'T'));
  std::string binary = lines(kTextAndList);
  // The length is given because a literal that begins with a zero byte would otherwise make an
  // empty string; the definition with leading zero bytes below states its 12 bytes for the same
  // reason.
  binary.replace(binary.find("Name"), 4, std::string("\0\xff\x01\r", 4));
  const std::vector<std::string> files = {
      std::string(100000, '#'),
      "##TITLE" + std::string(100000, 'x') + "\n",
      lines({"##TITLE", "Huge", "##ITEMS", "99", "##TYPE"}) + std::string(50000, '\n'),
      std::string("\0\0\0\0##TITLE\n", 12),
      std::string(4096, '\xff'),
  };
  for (const std::string& f : files) {
    clearDialogScript();
    const int status = show(f).status;
    // Which status a broken file gets is left open; it only has to lie in the range from -1009 to
    // -1000.
    EXPECT_LE(status, -1000) << f.substr(0, 20);
    EXPECT_GE(status, -1009);
  }
  // Long or odd lines inside a good file are cut to their fields.
  list(1, "one\n");
  for (const std::string& f : {longTitle, binary}) {
    clearDialogScript();
    // Queued for each definition, as both dialogs must really open and be closed by the user.
    clickInDialog(kDlgOkId);
    EXPECT_EQ(show(f).status, 0);
  }
}

}  // namespace
}  // namespace yv::test
