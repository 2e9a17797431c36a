// The hot-link presentation settings: header pages and their words, the
// header links of the link history, stepping between header pages, the
// home page and its start-up keys, the canvas words, the arrow symbol file
// and the sound and transition switches.
#include "shell/presentation_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/fixed_text.h"
#include "console/messages.h"
#include "console/prompt_form.h"
#include "database/point_operations.h"
#include "database/tests/drawing_state_reset.h"
#include "database/records.h"
#include "files/drawing_names.h"
#include "files/link_history.h"
#include "files/pen_colours.h"
#include "graphics/device_records.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/message_boxes.h"
#include "links/hot_link_mode.h"
#include "links/link_drawing_open.h"
#include "shell/command_line_files.h"
#include "shell/home_page.h"
#include "shell/ini_access.h"
#include "shell/start_drawings.h"
#include "shell/config_paths.h"
#include "shell/tests/frame_fixture.h"
#include "base/text_window.h"
#include "shell/tests/sub_drawing_save.h"

namespace {

namespace H = yv::header_page;
namespace fs = std::filesystem;
using yv::test::clickInDialog;
using yv::test::selectInDialog;

// These press the buttons of the dialogs themselves; the yes/no questions a command asks before or
// after are answered with `yv::prompt_form::kOk` instead.
constexpr int kOk = kDlgOkId, kCancel = kDlgCancelId;
// The Yes of the first yes/no item (each item's Yes has the id 0).
constexpr int kYes = 0;

std::string messageOf(int n) { return yv::messageUsed(n); }

// The tests queue their answers first and then call the command, which takes them in that order.
// Drawing, link history and settings are globals of the process, so a test sets the words it
// depends on before it looks at them.
class Presentation : public frametest::ShippedData {
 protected:
  // The shipped data comes first, because the later steps work on it. If the dialogs do not start,
  // the assertion leaves SetUp at once; GoogleTest then skips the test body but still calls
  // TearDown.
  void SetUp() override {
    ShippedData::SetUp();
    ASSERT_TRUE(yv::test::startDialogsWithoutLayout());
    Find_Ini_File();
    yv::test::clearDrawingState();
    yv::test::clearDialogScript();
    Last_File_Type = 0;
    Command_Line_Kind = kCommandLineNone;
  }
  // Undoes SetUp in reverse order. The script is emptied first, so that an answer no dialog took
  // cannot reach the next test.
  void TearDown() override {
    yv::test::clearDialogScript();
    yv::test::stopDialogToolkit();
    ShippedData::TearDown();
  }
  static std::string iniFile() { return yv::configText(Config.Ini_File_Path); }
  // Replaces the whole file and makes its directory if needed. Binary mode keeps the line ends as
  // given, which the byte-for-byte comparison after a cancelled dialog relies on.
  static void write(const std::string& file, const std::string& text) {
    fs::create_directories(fs::path(file).parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
  }
  // Lines of the message window that hold the text, from the line given.
  static int linesWith(const std::string& text, std::size_t from = 0) {
    // Counts lines, not occurrences: a line that holds the text twice counts once. A start at or
    // past the end gives 0.
    const auto& lines = yv::textWindowLines();
    int n = 0;
    for (std::size_t i = from; i < lines.size(); ++i)
      if (lines[i].find(text) != std::string::npos) ++n;
    return n;
  }
  // Taken before a command and passed to `linesWith` as its start, this limits the count to lines
  // written since.
  static std::size_t lineCount() { return yv::textWindowLines().size(); }
  // Returns a reference, so the tests both set and read the drawing's words through it.
  static int& word(int k) { return Drawing_Counts.w[k]; }
  static std::string key(const std::string& file, const char* name) {
    std::string text(256, ' ');
    Get_Ini_String("SubDrawings", name, "<none>", text, 256, file);
    return std::string(yv::trimmedRight(text));
  }
  // A sub-drawing saved in a store of its own under the work folder; its
  // link target.
  std::string savedPage(const std::string& store, const char* entry) {
    // The line gives the drawing something to save and stays in it afterwards, which is why tests
    // that open another page first queue a yes to losing the changes. The save is checked with
    // EXPECT because a fatal assertion is not allowed in a function that returns a value.
    // `savedPage("FIRST.DTA", "PAGE")` gives the work folder's path followed by "/FIRST.DTA|PAGE".
    int line = 0, status = 0;
    Add_Line_By_Coordinates(0.0, 0.0, 0.0, 10.0, 10.0, 0.0, line, status);
    const std::string path = work() + "/" + store;
    EXPECT_EQ(frametest::saveIntoNewStore(path, entry), 0);
    return path + "|" + entry;
  }
};

// The word is a transition number times 10000 plus 1234. Choice 5 is effect 4, and variant 2 adds
// 64: (64 + 4) * 10000 + 1234 = 681234. Choice 2 is no transition and leaves 1234 alone. The four
// further codes fill one byte each, the first lowest: {1, 3, 0, 34} with variant 2 gives the bytes
// 0, 67, 0, 98, that is 0x62004300.
TEST_F(Presentation, HeaderWordsOfTheDialogChoices) {
  struct Case {
    const char* what;
    H::Header_Choice choice;
    int word, codes;
  };
  const Case cases[] = {
      {"no transition: a plain header page", {2, 1, {0, 0, 0, 0}}, 1234, 0},
      {"effect 4, fast", {5, 2, {0, 0, 0, 0}}, 681234, 0},
      {"random motion, fast", {1, 2, {0, 0, 0, 0}}, (64 + 1) * 10000 + 1234, 0},
      {"further codes take the variant; None is no code",
       {3, 2, {1, 3, 0, 34}},
       (64 + 2) * 10000 + 1234,
       ((3 + 64) << 8) | ((34 + 64) << 24)},
      {"no transition keeps no codes", {2, 3, {5, 5, 5, 5}}, 1234, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts at -1 so that a codes word of 0 has to come from `encode`.
    int w = 0, codes = -1;
    H::encode(c.choice, w, codes);
    EXPECT_EQ(w, c.word);
    EXPECT_EQ(codes, c.codes);
    EXPECT_TRUE(H::isHeaderPage(w));
    // Shown again, the dialog offers what was chosen.
    const H::Header_Choice back = H::decode(w, codes);
    int again = 0, codesAgain = 0;
    // The words are compared, not the choices, since encoding can drop part of a choice: {2, 3,
    // {5, 5, 5, 5}} and {2, 1, {0, 0, 0, 0}} both give 1234 and 0, so `decode` cannot tell them
    // apart.
    H::encode(back, again, codesAgain);
    EXPECT_EQ(again, w);
    EXPECT_EQ(codesAgain, codes);
  }
  const H::Header_Choice shown = H::decode((64 + 1) * 10000 + 1234, 0);
  EXPECT_EQ(shown.effect, 1);
  EXPECT_EQ(shown.variant, 2);
  EXPECT_FALSE(H::isHeaderPage(0));
}

TEST_F(Presentation, WithoutACurrentSubDrawingNothingChanges) {
  // 77 is neither 0 nor a header word, so both setting (mode 1) and unsetting (mode 0) would show
  // as a change.
  word(yv::counts::kHeaderWord) = 77;
  for (int mode : {1, 0}) {
    // The command takes its mode by reference; the copy keeps `mode` intact for the failure text.
    int m = mode;
    Header_Page_Command(m);
    EXPECT_EQ(word(yv::counts::kHeaderWord), 77) << mode;
  }
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << "no dialog was shown";
}

TEST_F(Presentation, ASetHeaderPageIsSavedWithTheSubDrawingAndReadBack) {
  const std::string target = savedPage("PAGES.DTA", "INTRO");
  // The command works on the current sub-drawing, so the page just saved is made current by its
  // store and its name.
  Current_Drawing_Names.fileName.set(work() + "/PAGES.DTA");
  Current_Drawing_Names.nameInStore.set("INTRO");
  // List positions count from 0: positions 4 and 1 are entries 5 and 2, the choice {5, 2}, whose
  // word is 681234.
  selectInDialog(1, 4);  // entry 5: effect 4
  selectInDialog(2, 1);  // entry 2: fast
  clickInDialog(kOk);
  clickInDialog(yv::prompt_form::kOk);  // saved over its stored copy: yes
  int mode = 1;
  Header_Page_Command(mode);
  EXPECT_EQ(word(yv::counts::kHeaderWord), 681234);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  // Read back: the page's transition becomes the default effect.
  word(yv::counts::kHeaderWord) = 0;
  // Starts at 1 so that the 0 checked below must have been set by the open.
  int status = 1;
  Open_Link_Drawing(target, status, Link_Origin::user);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(word(yv::counts::kHeaderWord), 681234);
  // 68 is the transition part of the word: 681234 / 10000, or effect 4 plus 64 for fast.
  EXPECT_EQ(Presentation_State.defaultEffect, 68);
  // Asked again and answered yes, the dialog shows the page's settings;
  // Cancel leaves the word as it was.
  clickInDialog(yv::prompt_form::kOk);
  clickInDialog(kCancel);
  Header_Page_Command(mode);
  EXPECT_EQ(word(yv::counts::kHeaderWord), 681234);
  // Unset: both words 0, saved.
  mode = 0;
  clickInDialog(yv::prompt_form::kOk);
  Header_Page_Command(mode);
  EXPECT_EQ(word(yv::counts::kHeaderWord), 0);
  EXPECT_EQ(word(yv::counts::kHeaderCodesWord), 0);
}

TEST_F(Presentation, HeaderLinksAreCarriedFromPageToPage) {
  auto& h = Link_History;
  auto& r = Header_Link_Registers;
  // The order matters: the entry is pushed first, then the header word of the new page is set, and
  // only then are the links restored, for the entry on top. The indices expected below count from
  // 1 and need a history that is empty at the start.
  const auto visit = [&](const std::string& entry, int headerWord) {
    Push_Link_History(1, entry);
    word(yv::counts::kHeaderWord) = headerWord;
    Restore_Header_Links();
  };
  visit("A|ONE", 1234);  // a header page
  EXPECT_EQ(r.pendingNext, 1);
  EXPECT_EQ(r.pendingPrevious, 1);
  visit("A|TWO", 0);  // a plain page: it takes the links
  EXPECT_EQ(h.nextHeader[2], 1);
  EXPECT_EQ(h.previousHeader[2], 1);
  visit("A|THREE", 1234);  // the next header page
  // Entry 3 points back to 1, not 2: the plain page between them is passed over.
  EXPECT_EQ(h.previousHeader[3], 1);
  EXPECT_EQ(r.pendingPrevious, 3);
  EXPECT_EQ(r.pendingNext, 3);
  visit("A|THREE", 1234);  // the same page again keeps the links it had
  EXPECT_EQ(h.previousHeader[4], h.previousHeader[3]);
  EXPECT_EQ(r.pendingNext, 3) << "the repeated page is not a new next header";
}

TEST_F(Presentation, StepsToTheNextHeaderPageAndBack) {
  const std::string first = savedPage("FIRST.DTA", "PAGE");
  const std::string second = savedPage("SECOND.DTA", "PAGE");
  auto& h = Link_History;
  h = Link_History_Record{};
  h.entries[1] = first;
  h.entries[2] = second;
  // The second page is the current one, at the end of a history of two entries.
  h.count = h.index = 2;
  h.nextHeader[2] = 1;  // the way back from the second page
  h.previousHeader[2] = 1;
  int back = 'O';
  clickInDialog(yv::prompt_form::kOk);  // the changes may go
  Next_Header_Page(back);
  // Stepping back also shortens the history: index and count both go from 2 to 1.
  EXPECT_EQ(h.index, 1);
  EXPECT_EQ(h.count, 1);
  EXPECT_EQ(std::string(yv::trimmedRight(Current_Drawing_Names.fileName.view())),
            work() + "/FIRST.DTA");
  // A link that cannot be opened leaves the drawing and the index.
  h.entries[2] = work() + "/GONE.DTA|PAGE";
  // The step back cut the count to 1, so it is raised again for entry 2 to be part of the history.
  h.count = 2;
  h.nextHeader[1] = 2;
  int next = 'N';
  clickInDialog(yv::prompt_form::kOk);
  Next_Header_Page(next);
  // Drops the queued yes in case the failed step did not ask for it.
  yv::test::clearDialogScript();
  EXPECT_EQ(h.index, 1);
  EXPECT_EQ(std::string(yv::trimmedRight(Current_Drawing_Names.fileName.view())),
            work() + "/FIRST.DTA");
  EXPECT_EQ(Presentation_State.transitionOverride, 0);
}

TEST_F(Presentation, WithoutANextHeaderTheHomePageIsTheWay) {
  auto& h = Link_History;
  h.entries[1] = "A|ONE";
  h.count = h.index = 1;
  // The counter runs on through the process, so the tests compare it with its value before the
  // call.
  const int before = yv::homePageCalls();
  int next = 'N';
  Next_Header_Page(next);
  EXPECT_EQ(yv::homePageCalls(), before + 1);
  EXPECT_EQ(yv::lastHomePageMode(), 1) << "as from the menu";
  EXPECT_EQ(linesWith(messageOf(3672)), 1) << "no home page is set";
}

// The start-up keys written by Reset Home Page SubDrawing Action are read by
// the next start, wherever the start-up looks for them.
TEST_F(Presentation, TheHomePageKeysAreWrittenWhereTheNextStartReadsThem) {
  struct Case {
    const char* what;
    bool workStartup, installStartup;
  };
  const Case cases[] = {
      {"STARTUP.INI of the work directory", true, true},
      {"STARTUP.INI of the installation only: a copy in the work directory", false, true},
  };
  const std::string off = "[SubDrawings]\nLoadAtStart=0\nStartInHotLinkMode=0\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // With an error code, `remove` reports a failure here instead of throwing.
    std::error_code ec;
    fs::remove(work() + "/STARTUP.INI", ec);
    fs::remove(install() + "/STARTUP.INI", ec);
    // The main ini file says 0 for both keys, so a home page opened at the next start cannot come
    // from there.
    Put_Ini_String("SubDrawings", "LoadAtStart", "0", iniFile());
    Put_Ini_String("SubDrawings", "StartInHotLinkMode", "0", iniFile());
    if (c.workStartup) write(work() + "/STARTUP.INI", off);
    if (c.installStartup) write(install() + "/STARTUP.INI", off);
    clickInDialog(kYes);  // Load at start: yes
    clickInDialog(kOk);
    int mode = 1;
    Home_Page_Command(mode);
    // The work directory's file is expected in both cases; in the second it does not exist until
    // the command makes it.
    const std::string file = work() + "/STARTUP.INI";
    EXPECT_EQ(key(file, "LoadAtStart"), "1");
    EXPECT_EQ(key(file, "StartInHotLinkMode"), "0");
    // The next start acts on them.
    const int before = yv::homePageCalls();
    // Starts at -1, so the 0 expected below must have been written by the start-up.
    int hotLink = -1;
    Load_Start_Drawings(hotLink);
    EXPECT_EQ(yv::homePageCalls(), before + 1);
    EXPECT_EQ(hotLink, 0);
  }
}

TEST_F(Presentation, ACancelledHomePageDialogWritesNothing) {
  const std::string off = "[SubDrawings]\nLoadAtStart=0\nStartInHotLinkMode=0\n";
  write(work() + "/STARTUP.INI", off);
  clickInDialog(kYes);
  clickInDialog(kCancel);
  int mode = 1;
  Home_Page_Command(mode);
  EXPECT_EQ(read(work() + "/STARTUP.INI"), off);
}

TEST_F(Presentation, TheHomePageChosenOpensFromTheMenu) {
  const std::string home = savedPage("HOME.DTA", "WELCOME");
  write(work() + "/STARTUP.INI", "[SubDrawings]\n");
  // The store, then its sub-drawing, then the start-up action: No for the
  // alternate directory writes "0".
  yv::test::answerInDialog(work() + "/HOME.DTA");
  yv::test::chooseInDialog(1);
  clickInDialog(kOk);
  int mode = 0;
  Home_Page_Command(mode);
  const std::string startup = work() + "/STARTUP.INI";
  EXPECT_EQ(key(startup, "AltdirFor0"), "0");
  EXPECT_EQ(key(startup, "0"), home);
  EXPECT_EQ(key(iniFile(), "0"), home) << "the File menu's home entry";
  // An empty history leaves the home page's own entry as the one `homeIndex` is compared with.
  Link_History = Link_History_Record{};
  clickInDialog(yv::prompt_form::kOk);  // the changes may go
  Go_To_Home_Page(0, 0);
  EXPECT_EQ(std::string(yv::trimmedRight(Current_Drawing_Names.nameInStore.view())), "WELCOME");
  EXPECT_EQ(Header_Link_Registers.homeIndex, Link_History.index);
}

TEST_F(Presentation, CanvasWordsAndWhatTheyApply) {
  // A colour word is 20000000 plus red * 65536 + green * 256 + blue; full red is 36711680.
  const int red = 20000000 + 0xFF0000;
  struct Case {
    const char* what;
    int word;
    bool canvasOn;
  };
  const Case cases[] = {
      {"a colour word: the canvas takes it", red, true},
      {"0: a black canvas", 0, true},
      {"5: the colour table is applied again, nothing else", 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts with the canvas off. Otherwise the canvas switched on by the case before
    // would still be on for word 5, which must leave it off and the pattern at 0.
    Set_Canvas_Colour(-1, 0, 0, 0);  // off
    Drawing_Counts.w[yv::counts::kCanvasColourWord] = c.word;
    Drawing_Counts.w[yv::counts::kCanvasPatternWord] = 3;
    Apply_Canvas();
    EXPECT_EQ(Pen_Colour_State.canvasWord, c.word);
    EXPECT_EQ(Screen_Setup.canvasOn != 0, c.canvasOn);
    EXPECT_EQ(Screen_Setup.canvasMode, c.canvasOn ? 3 : 0) << "the pattern";
  }
  // Components above 255 are cut to 255: 300, 128 and 0 give 20000000 + 16711680 + 32768 =
  // 36744448.
  Set_Canvas_Colour(300, 128, -0, 21);
  EXPECT_EQ(Drawing_Counts.w[yv::counts::kCanvasColourWord], 20000000 + 255 * 65536 + 128 * 256);
  EXPECT_EQ(Drawing_Counts.w[yv::counts::kCanvasPatternWord], 21);
}

// The pattern is not the button's number: button 6 gives 9 and button 17 gives 28. Cancel gives
// pattern 0 as the first button does, so only the `cancelled` flag tells the two apart.
TEST_F(Presentation, ThePatternDialogGivesThePatternOfItsButton) {
  struct Case {
    const char* what;
    int button;
    int pattern, cancelled;
  };
  const Case cases[] = {
      {"the first button: 00", 1, 0, 0},
      {"button 6: 09", 6, 9, 0},
      {"the last button: 28", 17, 28, 0},
      {"Cancel", kCancel, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    yv::test::answerDialogBox(c.button);
    int pattern = -1, cancelled = -1;
    Canvas_Pattern_Dialog(pattern, cancelled);
    EXPECT_EQ(pattern, c.pattern);
    EXPECT_EQ(cancelled, c.cancelled);
  }
  // A cancelled pattern leaves the canvas words.
  Drawing_Counts.w[yv::counts::kCanvasColourWord] = 7;
  yv::test::answerDialogBox(kCancel);
  Set_Canvas_Command();
  EXPECT_EQ(Drawing_Counts.w[yv::counts::kCanvasColourWord], 7);
}

TEST_F(Presentation, TheArrowSymbolFileNameIsKeptInTheMainIniFile) {
  yv::test::answerInDialog("MYARROWS.SYM");
  int mode = 0;
  Arrow_Symbol_Command(mode);
  std::string text(256, ' ');
  Get_Ini_String("Miscellaneous", "ArrowSymbolFile", " ", text, 256, iniFile());
  EXPECT_EQ(std::string(yv::trimmedRight(text)), "MYARROWS.SYM");
  // Cancelled: the name stays.
  yv::test::pressKeyInDialog(yv::test::DialogKey::Escape);
  Arrow_Symbol_Command(mode);
  Get_Ini_String("Miscellaneous", "ArrowSymbolFile", " ", text, 256, iniFile());
  EXPECT_EQ(std::string(yv::trimmedRight(text)), "MYARROWS.SYM");
  // Adding arrows from a file that is not there says so.
  mode = 1;
  Arrow_Symbol_Command(mode);
  EXPECT_EQ(linesWith("MYARROWS.SYM"), 1);
}

// A word of 1 means switched off. Both words must be 0 at the start: the first toggle makes it 1
// and writes the off message, the second brings back 0 with the on message.
TEST_F(Presentation, TheSwitchesToggleAndSaySo) {
  struct Case {
    void (*toggle)();
    int* word;
    int onMessage, offMessage;
  };
  const Case cases[] = {
      {Toggle_Transition_Display, &Redraw_Link_State.transitionsOff, 3854, 3855},
      {Toggle_Link_Sound, &Redraw_Link_State.soundOff, 3852, 3853},
  };
  for (const Case& c : cases) {
    std::size_t from = lineCount();
    c.toggle();
    EXPECT_EQ(*c.word, 1);
    EXPECT_EQ(linesWith(messageOf(c.offMessage), from), 1);
    // Moved on past the first message, so that only the lines of the second toggle are counted.
    from = lineCount();
    c.toggle();
    EXPECT_EQ(*c.word, 0);
    EXPECT_EQ(linesWith(messageOf(c.onMessage), from), 1);
  }
}

}  // namespace
