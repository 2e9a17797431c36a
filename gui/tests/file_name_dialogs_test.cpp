// The engine's file-name dialogs: the filter list, the general open dialog,
// the per-type dialogs into the shared and a local buffer, and the drawing
// window saved as a BMP picture, answered through the window system's
// dialog answers.
#include "gui/file_name_dialogs.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/directories.h"
#include "base/settings.h"
#include "console/messages.h"
#include "gui/application_dialogs_pictures.h"
#include "gui/dialog_hooks.h"
#include "gui/dialog_texts.h"
#include "gui/file_dialogs.h"
#include "gui/gui_fonts.h"
#include "gui/main_layout.h"
#include "gui/main_window.h"
#include "gui/program_resources.h"
#include "gui/tests/toolkit_fixture.h"
#include "output/image_settings.h"
#include "platform/controls/combo_box.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/dialog_test.h"
#include "platform/dialogs/file_dialog.h"
#include "platform/window/resources.h"

namespace {
namespace fs = std::filesystem;
namespace fid = pl::fileDialogId;

constexpr int kDrawingWidth = 90, kDrawingHeight = 60;

// The filter list's characters as a string (its closing NUL included).
std::string listed() { return std::string(File_Filters.text, File_Filters.used + 1); }

// The filter lists, the shared picture name and the picture folder outlive a single dialog, so
// they are reset both before and after each test; otherwise one test's pairs or names would show
// up in the next.
class FileNameDialogs : public guitest::ToolkitUp {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "namedlgXXXXXX").string();
    dir = ::mkdtemp(pattern.data());
    ini = dir + "/YORVANE.INI";
    setMainIniFile(ini.c_str());
    Ini_Write_Blocked = 0;
    // A fatal failure here keeps the test body from running, while TearDown still runs and cleans
    // up.
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    guitest::ToolkitUp::SetUp();
    // One test below replaces the picture filter's string resource with an empty text, so the
    // resource is registered anew for every test.
    dlgRegisterPictureFilter();
    dlgFilterReset();
    yv::resetPictureDialogs();
    guiSetPictureName("");
  }
  void TearDown() override {
    // The layout holds the window's index, which must not outlast the toolkit that gave it.
    Main_Layout.drawingWindow = 0;
    guitest::ToolkitUp::TearDown();
    dlgFilterReset();
    yv::resetPictureDialogs();
    guiSetPictureName("");
    yv::resetMessageCatalogue();
    setMainIniFile("");
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  std::string folder(const std::string& name) const {
    fs::create_directories(dir + "/" + name);
    return dir + "/" + name;
  }
  static std::string file(const std::string& path) {
    std::ofstream(path) << "x\n";
    return path;
  }
  // Creates and shows a drawing window and enters it in Main_Layout, where the picture command
  // looks for it. A failed assertion returns from this helper only.
  void addDrawingWindow() {
    const int drawing = gxCreateDrawingWindow(10, 10, kDrawingWidth, kDrawingHeight);
    ASSERT_GT(drawing, kMainWindowIndex);
    Main_Layout.drawingWindow = drawing;
    pl::showWindow(pl::Window{gxWindowHandle(drawing)}, pl::sw::normal);
  }
  static std::vector<std::uint8_t> bytes(const std::string& path) {
    // Binary mode and the stream-buffer iterator keep every byte, white space included. A file
    // that cannot be opened gives an empty vector, which the caller's size check catches.
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
  }
  std::string dir, ini;
};

// ---- the filter list

struct FilterStep {
  // Mode 0 empties a list, 1 starts it again with the given pair and 2 appends the pair; other
  // modes change nothing. The lists word is a set of bits that says which lists the step applies
  // to.
  int mode, lists;
  const char* description;
  const char* pattern;
};
struct FilterCase {
  const char* what;
  std::vector<FilterStep> steps;
  std::string expected;  // the list with its closing NUL
};

TEST_F(FileNameDialogs, TheFilterListIsBuiltPairByPair) {
  using namespace std::string_literals;
  // The expected texts need the s suffix because a plain literal would end at its first NUL. For
  // "A" and "*.a", used is 6, each text counted with its NUL, and the closing NUL is the seventh
  // character.
  const FilterCase cases[] = {
      {"a pair on an empty list", {{2, 1, "DWG", "*.dwg"}}, "DWG\0*.dwg\0\0"s},
      {"two pairs", {{2, 1, "A", "*.a"}, {2, 1, "B", "*.b"}}, "A\0*.a\0B\0*.b\0\0"s},
      {"mode 1 starts again", {{2, 1, "A", "*.a"}, {1, 1, "B", "*.b"}}, "B\0*.b\0\0"s},
      {"mode 0 empties", {{2, 1, "A", "*.a"}, {0, 1, "B", "*.b"}}, "\0"s},
      {"without bit 0 nothing happens",
       {{2, 1, "A", "*.a"}, {0, 2, "", ""}, {2, 4, "B", "*.b"}},
       "A\0*.a\0\0"s},
      {"an odd lists word with bit 0", {{2, 3, "A", "*.a"}}, "A\0*.a\0\0"s},
      {"other modes add nothing", {{2, 1, "A", "*.a"}, {7, 1, "B", "*.b"}}, "A\0*.a\0\0"s},
  };
  for (const FilterCase& c : cases) {
    dlgFilterReset();
    // Steps of one case build on each other, so only the start of a case resets the list.
    for (const FilterStep& s : c.steps) dlgFilterList(s.mode, s.lists, s.description, s.pattern);
    EXPECT_EQ(listed(), c.expected) << c.what;
  }
  dlgFilterReset();
  EXPECT_EQ(File_Filters.used, 0);
  EXPECT_EQ(listed(), "\0"s);
}

TEST_F(FileNameDialogs, APairThatWouldOverfillTheListLeavesItAsItWas) {
  // One pair of 2000 characters, then a pair that fits exactly to the last
  // character and one that is a character too long.
  const std::string big(1995, 'd');
  // 1995 characters and a NUL, then 3 characters and a NUL, make exactly 2000.
  dlgFilterList(2, 1, big.c_str(), "*.x");
  ASSERT_EQ(File_Filters.used, 2000);
  // The 3 stands for the NULs after the two new texts and the list's closing NUL.
  const int room = kFilterListRoom - File_Filters.used - 3;  // the texts of a fitting pair
  // With room - 5 characters here, the six of "*.yyyy" go one past the room and the five of
  // "*.yyy" fill it exactly.
  const std::string tooLong(static_cast<std::size_t>(room - 5), 'e');
  const std::string before = listed();
  dlgFilterList(2, 1, tooLong.c_str(), "*.yyyy");
  EXPECT_EQ(listed(), before) << "one character past the room";
  dlgFilterList(2, 1, tooLong.c_str(), "*.yyy");
  // 2000 plus the fitting texts plus their two NULs comes to kFilterListRoom - 1, which leaves the
  // last place for the closing NUL.
  EXPECT_EQ(File_Filters.used, kFilterListRoom - 1);
  EXPECT_EQ(File_Filters.text[kFilterListRoom - 1], '\0');
  EXPECT_EQ(File_Filters.text[kFilterListRoom - 2], '\0');
}

// Bit 0 of the lists word builds the open list, bit 1 the save list; each
// list keeps its own room.
TEST_F(FileNameDialogs, EachFilterListIsBuiltByItsOwnBit) {
  using namespace std::string_literals;
  struct Case {
    const char* what;
    std::vector<FilterStep> steps;
    std::string open, save;  // the lists with their closing NUL
  } cases[] = {
      {"the save bit alone", {{2, 2, "S", "*.s"}}, "\0"s, "S\0*.s\0\0"s},
      {"both bits", {{1, 3, "A", "*.a"}}, "A\0*.a\0\0"s, "A\0*.a\0\0"s},
      {"mode 0 empties only the list named",
       {{2, 3, "A", "*.a"}, {0, 2, "", ""}},
       "A\0*.a\0\0"s,
       "\0"s},
      {"mode 2 on an empty save list adds its first pair",
       {{2, 1, "O", "*.o"}, {2, 2, "S", "*.s"}, {2, 2, "T", "*.t"}},
       "O\0*.o\0\0"s,
       "S\0*.s\0T\0*.t\0\0"s},
  };
  for (const Case& c : cases) {
    dlgFilterReset();
    // The same steps drive both lists, and both are compared after every case, so a step that
    // touched the wrong list would show.
    for (const FilterStep& s : c.steps) dlgFilterList(s.mode, s.lists, s.description, s.pattern);
    EXPECT_EQ(listed(), c.open) << c.what;
    EXPECT_EQ(std::string(File_Save_Filters.text, File_Save_Filters.used + 1), c.save) << c.what;
  }
  // A full open list refuses a pair the save list still takes.
  dlgFilterReset();
  // 2040 characters, one for "*" and two NULs give the 2043 expected below. The next pair needs
  // nine more.
  const std::string big(2040, 'd');
  dlgFilterList(2, 1, big.c_str(), "*");
  // Both bits are set, but each list checks its own room: the refusal by the open list must not
  // keep the pair from the save list.
  dlgFilterList(2, 3, "Next", "*.n");
  EXPECT_EQ(File_Filters.used, 2043);
  EXPECT_EQ(std::string(File_Save_Filters.text, File_Save_Filters.used + 1), "Next\0*.n\0\0"s);
}

// ---- the general open dialog

TEST_F(FileNameDialogs, TheOpenDialogHandsBackTheChosenNameAndItsOffsets) {
  const std::string f = folder("plans");
  const std::string chosen = file(f + "/site.dwg");
  // Mode 1 starts the list and mode 2 adds to it. Filter indexes count from 1, so index 2 is "DWG
  // Files".
  dlgFilterList(1, 1, "All (*.*)", "*.*");
  dlgFilterList(2, 1, "DWG Files", "*.dwg");
  pl::test::answerFileDialog(chosen);
  // The buffer goes both ways: it brings in a suggested name and takes back the chosen path. The
  // extra character is for the NUL.
  char name[kAskedNameRoom + 1] = "start.dwg";
  // The results start at values that a successful call cannot leave, so an output that was never
  // written fails its check.
  int index = 2, flags = 0, length = -1, nameOffset = -1, extensionOffset = -1, error = -1;
  dlgOpenFileDialog("Pick a plan", index, name, length, f.c_str(), flags, nameOffset,
                    extensionOffset, "dwg", error);
  EXPECT_EQ(error, 0);
  EXPECT_STREQ(name, chosen.c_str());
  EXPECT_EQ(length, static_cast<int>(chosen.size()));
  EXPECT_EQ(index, 2);
  // Offsets count from 0 in the whole path: the name begins after the folder and its separator,
  // and the extension begins three characters before the end, past the dot.
  EXPECT_EQ(nameOffset, static_cast<int>(f.size()) + 1);
  EXPECT_EQ(extensionOffset, static_cast<int>(chosen.size()) - 3);
  // The flags also go both ways; they went in as 0, so this bit was added by the call.
  EXPECT_NE(flags & static_cast<int>(pl::ofn::hideReadOnly), 0);
  const auto shown = pl::test::shownDialogs();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back().title, "Pick a plan");
}

TEST_F(FileNameDialogs, ACancelledOpenDialogGivesErrorOneAndNoName) {
  dlgFilterList(1, 1, "All", "*.*");
  pl::test::answerDialogButton(fid::cancel);
  char name[kAskedNameRoom + 1] = "keep";
  int index = 1, flags = 0, length = 7, nameOffset = 0, extensionOffset = 0, error = 0;
  dlgOpenFileDialog("Open", index, name, length, dir.c_str(), flags, nameOffset, extensionOffset,
                    "", error);
  // After a cancel the length is 0 but the buffer keeps its old text, so a caller has to go by the
  // error or the length and not by the name.
  EXPECT_EQ(error, 1);
  EXPECT_EQ(length, 0);
  EXPECT_STREQ(name, "keep");
}

TEST_F(FileNameDialogs, AProgramsOpenDialogTakesItsOwnFilterOrTheList) {
  const std::string chosen = file(folder("p") + "/a.txt");
  dlgFilterList(1, 1, "Kept", "*.k");
  const std::string kept = listed();
  struct Case {
    // The first filter brings two pairs of its own, and index 2 means "All". The second is all
    // blanks, which stands for no filter, so the kept list is used.
    const char* filter;
    int index;
  } cases[] = {{"Text|*.txt|All|*.*|", 2}, {"        ", 1}};
  for (const Case& c : cases) {
    pl::test::answerFileDialog(chosen);
    char name[kAskedNameRoom + 1] = "";
    int index = c.index, flags = 0, length = 0, nameOffset = 0, extensionOffset = 0, error = -1;
    dlgOpenFileName(c.filter, index, name, flags, "Read a list   ", length, nameOffset,
                    extensionOffset, "txt", error);
    EXPECT_EQ(error, 0) << c.filter;
    EXPECT_STREQ(name, chosen.c_str());
    EXPECT_EQ(index, c.index);
    EXPECT_EQ(listed(), kept) << "the program's filter does not replace the list";
  }
  // The title was passed with three trailing blanks, which the dialog does not show.
  EXPECT_EQ(pl::test::shownDialogs().back().title, "Read a list");
}

// The general save dialog shows the save list's descriptions (not the open
// list's) in its type list and hands back the name typed, with the
// default extension added.
TEST_F(FileNameDialogs, TheSaveDialogShowsTheSaveListAndHandsBackTheName) {
  const std::string f = folder("out");
  dlgFilterList(1, 1, "Open only", "*.o");
  dlgFilterList(1, 2, "Plans", "*.pln");
  dlgFilterList(2, 2, "All", "*.*");
  std::vector<std::string> types;
  // The answer runs while the dialog is open. It reads the type list and returns without pressing
  // a button, which ends the dialog as cancelled.
  pl::test::answerDialog([&](pl::Window dialog) {
    const auto count = pl::sendDialogItemMessage(dialog, fid::typeCombo, pl::cb::getCount, 0, 0);
    for (int i = 0; i < count; ++i) {
      std::string line;
      // The address of the string travels as the LParam. The message is sent and not posted, so
      // line is filled before it is used and before it goes out of scope.
      pl::sendDialogItemMessage(dialog, fid::typeCombo, pl::cb::getLBText,
                                static_cast<pl::WParam>(i), reinterpret_cast<pl::LParam>(&line));
      types.push_back(line);
    }
  });
  char name[kAskedNameRoom + 1] = "";
  int index = 1, flags = 0, length = 0, nameOffset = 0, extensionOffset = 0, error = -1;
  dlgSaveFileDialog("Keep the plan", index, name, length, f.c_str(), flags, nameOffset,
                    extensionOffset, "pln", error);
  EXPECT_EQ(types, (std::vector<std::string>{"Plans", "All"}));
  EXPECT_EQ(error, 1) << "looked at, then left: cancelled";

  // The answer has no extension and names no existing file; "pln" is added from the default
  // extension.
  pl::test::answerFileDialog(f + "/site");
  dlgSaveFileDialog("Keep the plan", index, name, length, f.c_str(), flags, nameOffset,
                    extensionOffset, "pln", error);
  EXPECT_EQ(error, 0);
  EXPECT_STREQ(name, (f + "/site.pln").c_str());
  // "/site.pln" adds 9 characters to the folder; the name begins 1 past the folder's length and
  // the extension 6 past it.
  EXPECT_EQ(length, static_cast<int>(f.size()) + 9);
  EXPECT_EQ(nameOffset, static_cast<int>(f.size()) + 1);
  EXPECT_EQ(extensionOffset, static_cast<int>(f.size()) + 6);
  EXPECT_EQ(pl::test::shownDialogs().back().title, "Keep the plan");
}

// ---- the per-type dialogs

TEST_F(FileNameDialogs, TheSharedBridgeKeepsTheNameForLaterAndTheLocalOneHandsItBack) {
  const std::string chosen = file(folder("t") + "/toolbox.tbe");
  int failed = -1;
  yv::test::answerFileChooser(chosen);
  // The third argument chooses the dialog: 0 opens, 1 saves. The name is not returned here but
  // kept for dlgGetLastFileName.
  dlgAskFileShared("Toolbox|*.tbe|", "tbe", 0, failed);
  EXPECT_EQ(failed, 0);
  EXPECT_FALSE(yv::lastFileDialog().save);
  char text[kAskedNameRoom + 1] = {};
  int length = 0;
  dlgGetLastFileName(text, length);
  EXPECT_STREQ(text, chosen.c_str());
  EXPECT_EQ(length, static_cast<int>(chosen.size()));

  yv::test::cancelFileChooser();
  dlgAskFileShared("Toolbox|*.tbe|", "tbe", 1, failed);
  // The two bridges report a cancel differently: the shared one gives 1, the local one -1 with the
  // length set to 0.
  EXPECT_EQ(failed, 1);
  EXPECT_TRUE(yv::lastFileDialog().save);
  dlgGetLastFileName(text, length);
  EXPECT_STREQ(text, chosen.c_str()) << "a cancelled dialog keeps the shared name";

  char local[kAskedNameRoom + 1] = {};
  int status = 5;
  const std::string saved = folder("s") + "/styles.lin";
  yv::test::answerFileChooser(saved);
  // A save dialog takes a name that does not exist yet, so no file is created for this answer.
  dlgAskFile("Styles|*.lin|", "lin", local, 1, length, status);
  EXPECT_EQ(status, 0);
  EXPECT_STREQ(local, saved.c_str());
  EXPECT_EQ(length, static_cast<int>(saved.size()));
  dlgGetLastFileName(text, length);
  EXPECT_STREQ(text, chosen.c_str()) << "the local bridge leaves the shared name";

  yv::test::cancelFileChooser();
  dlgAskFile("Styles|*.lin|", "lin", local, 0, length, status);
  EXPECT_EQ(status, -1);
  EXPECT_EQ(length, 0);
}

TEST_F(FileNameDialogs, LongNamesAreCutTo256CharactersAndTerminated) {
  // A shared name longer than the callers' buffers.
  const std::string longName(300, 'n');
  // The picture name and the last file name are one shared text, which is why setting it here is
  // enough for dlgGetLastFileName to find it.
  guiSetPictureName(longName.c_str());
  // One place beyond the terminator holds a '#' as a guard: of the 300 characters 256 are copied,
  // the NUL follows, and the guard must survive.
  char text[kAskedNameRoom + 2];
  std::memset(text, '#', sizeof text);
  int length = 0;
  dlgGetLastFileName(text, length);
  EXPECT_EQ(length, kAskedNameRoom);
  EXPECT_EQ(text[kAskedNameRoom], '\0');
  EXPECT_EQ(text[kAskedNameRoom + 1], '#') << "nothing written past the buffer";
}

// ---- picture names and the window picture

TEST_F(FileNameDialogs, PictureNamesGetBmpOnlyWithoutAnExtension) {
  // The folder's own name contains a dot, so a search for the extension over the whole path would
  // wrongly find one in "shots.d/plan".
  const std::string f = folder("shots.d");
  struct Case {
    const char* typed;
    const char* saved;
  } cases[] = {{"/plan", "/plan.bmp"}, {"/plan.x", "/plan.x"}, {"/plan.BMP", "/plan.BMP"}};
  for (const Case& c : cases) {
    pl::test::answerFileDialog(f + c.typed);
    std::string name;
    EXPECT_EQ(dlgAskPictureFile(name), 1) << c.typed;
    EXPECT_EQ(name, f + c.saved) << "a dot in the folder does not count";
    // The folder of the accepted name is remembered for the next picture dialog.
    EXPECT_EQ(yv::pictureSaveFolder(), f);
  }
  const auto shown = pl::test::shownDialogs();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back().title, gxDialogTitleText(kPictureTitleMessage));
}

TEST_F(FileNameDialogs, ACancelledOrUnavailablePictureDialogGivesNoName) {
  pl::test::answerDialogButton(fid::cancel);
  std::string name = "old";
  EXPECT_EQ(dlgAskPictureFile(name), 0);
  // Unlike the general open dialog, this one clears the caller's name when it is cancelled.
  EXPECT_EQ(name, "");
  char work[1024] = {};
  getWorkDirectory(work, sizeof work);
  EXPECT_EQ(yv::pictureSaveFolder(), work) << "the picture folder starts in the work directory";

  pl::registerStringResource(kPictureFilterString, "");  // the filter cannot be loaded
  std::string none = "old";
  EXPECT_EQ(dlgAskPictureFile(none), 0);
  EXPECT_EQ(none, "");
}

TEST_F(FileNameDialogs, TheWindowPictureIsABmpAtTheDisplaysDepthAskedForOnce) {
  addDrawingWindow();
  const std::string f = folder("pictures");
  // The display metrics are program-wide, so the real depth is put back after the loop.
  const int keptBits = gxDisplayMetrics.colourBits;
  struct Case {
    int displayBits, fileBits;
    // Depths up to 8 bits are saved with 8 bits per pixel and the higher ones with 24: 4 becomes 8
    // and 16 becomes 24.
    const char* name;
  } cases[] = {{8, 8, "low"}, {4, 8, "lower"}, {16, 24, "high"}, {24, 24, "true"}};
  for (const Case& c : cases) {
    gxDisplayMetrics.colourBits = c.displayBits;
    // The format starts as TIFF in each round, so finding BMP afterwards proves that the call
    // itself selected it.
    Image_Settings.outputFormat = kImageFormatTiff;
    const std::size_t before = pl::test::shownDialogs().size();
    pl::test::answerFileDialog(f + "/" + c.name);
    dlgSaveWindowPicture();
    EXPECT_EQ(pl::test::shownDialogs().size(), before + 1) << "one question";
    const std::vector<std::uint8_t> b = bytes(f + "/" + c.name + ".bmp");
    // A BMP file has a 14-byte file header and a 40-byte information header, so anything useful is
    // longer than 54 bytes. Byte 28 is the low byte of the bits per pixel.
    ASSERT_GT(b.size(), 54u) << c.name;
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(b[28], c.fileBits) << c.name;
    EXPECT_EQ(Image_Settings.outputFormat, kImageFormatBmp);
  }
  gxDisplayMetrics.colourBits = keptBits;
  Image_Settings = Image_Layer_Settings{};
  // Four rounds must leave exactly four files, so no file in another format or under another name
  // was written beside them.
  EXPECT_EQ(std::distance(fs::directory_iterator(f), fs::directory_iterator{}), 4);
}

TEST_F(FileNameDialogs, ACancelledWindowPictureWritesNothing) {
  addDrawingWindow();
  const std::string f = folder("none");
  pl::test::answerDialogButton(fid::cancel);
  dlgSaveWindowPicture();
  EXPECT_TRUE(fs::is_empty(f));
}

}  // namespace
