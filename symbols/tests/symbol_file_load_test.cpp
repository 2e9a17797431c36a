// Loading the shipped fonts and other symbol files into the image, writing
// it back, and refusing damaged files with the image left whole.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "base/directories.h"
#include "base/fixed_text.h"
#include "base/text_window.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "base/units.h"
#include "console/pen_settings.h"
#include "database/file_name_forms.h"
#include "display/display_state.h"
#include "geometry/drawing_scale.h"
#include "graphics/data_file_lookup.h"
#include "links/current_drawing.h"
#include "symbols/symbol_file_names.h"
#include "symbols/symbol_file_settings.h"
#include "symbols/standard_fonts.h"
#include "symbols/symbol_files.h"
#include "symbols/text_extents.h"
#include "symbols/tests/symbol_file_fixture.h"
#include "symbols/tests/work_folder.h"

using namespace yv;
using namespace yv::symfile;

namespace {

using yv::test::Bytes;
using yv::test::fileBytes;
using yv::test::writeBytes;
// Shipped files are read from this folder as reference bytes; the tests put their altered copies
// under work() instead.
std::string installed(const std::string& file) { return std::string(YV_INSTALL_DIR) + "/" + file; }

// The questions of the loading are dialog windows, answered as a user does.
class SymbolFileLoad : public yv::test::Symbol_File_Test {
 protected:
  // The helpers below read the global image, settings and names that the loader fills, so a test
  // sees what its last load left there.
  SymbolFileLoad() : Symbol_File_Test("yvsym") {}
  // The name is kept in a blank-padded field, so the padding is trimmed before it is compared with
  // a plain literal.
  static std::string current() {
    return std::string(trimmedRight(Symbol_File_Names.current.view()));
  }
  // Status starts at -1, which is neither the 0 of a success nor the 1 of a refusal, so a loader
  // that forgets to set it fails the test. The name is padded to 256 characters before the call.
  static int load(const std::string& name, int mode, int& number) {
    int status = -1;
    Load_Symbol_File(fixedField(name, 256), mode, status, number);
    return status;
  }
  // A character counts as defined when its metrics word is not zero, so a cleared or newly created
  // image gives 0.
  static int definedSymbols() {
    int n = 0;
    for (const int m : Symbol_File_Image.metrics) n += m != 0 ? 1 : 0;
    return n;
  }
  // Counts the text window lines that hold both strings, each line once. An empty string is found
  // in every line, so passing "" for b counts on a alone.
  static int linesWith(const std::string& a, const std::string& b) {
    int n = 0;
    for (const std::string& l : yv::textWindowLines())
      n += l.find(a) != std::string::npos && l.find(b) != std::string::npos ? 1 : 0;
    return n;
  }
};

// The name is passed to the loader as it stands, with or without .SYM; defined is the count
// definedSymbols() must give after the load.
struct Shipped {
  const char* name;
  int defined;
};

class ShippedFont : public SymbolFileLoad, public ::testing::WithParamInterface<Shipped> {};

TEST_P(ShippedFont, LoadsWithItsCountsAndBecomesCurrent) {
  const Shipped& f = GetParam();
  int number = 0;
  // The load has to succeed before anything else is looked at, because number indexes the loaded
  // table below.
  ASSERT_EQ(load(f.name, 1, number), 0);
  EXPECT_GE(number, 1);
  EXPECT_EQ(Symbol_File_Settings.loaded[number], 1);
  EXPECT_EQ(Symbol_File_Image.layout, kDefaultLayout);
  EXPECT_EQ(textGridRows(), kDefaultGridRows);
  EXPECT_EQ(definedSymbols(), f.defined);
  // kEmptyCount is the count of a file with no characters, so a real font must lie above it, and
  // kDefinitionWords is the most the definition area holds.
  EXPECT_GT(Symbol_File_Image.count, kEmptyCount);
  EXPECT_LE(Symbol_File_Image.count, kDefinitionWords);
  EXPECT_EQ(checkSymbolImage(Symbol_File_Image), SymbolFileFault::None);
  // The opened name carries the extension even when the caller left it out, as with ASCIISYM.
  EXPECT_TRUE(std::string(trimmedRight(Symbol_File_Names.lastOpened.view())).ends_with(".SYM"));
  // The file is the word-record form, and the image writes it back unchanged.
  const std::string file =
      std::string(f.name).ends_with(".SYM") ? f.name : std::string(f.name) + ".SYM";
  EXPECT_EQ(wordRecordSymbolFile(Symbol_File_Image), fileBytes(installed(file)));
}

// ASCIISYM stands here with and without its extension, so both spellings have to reach the same
// file. ARROWS is the one entry with 8 defined characters instead of 96.
INSTANTIATE_TEST_SUITE_P(Fonts, ShippedFont,
                         ::testing::Values(Shipped{"ASCIISYM", 96}, Shipped{"ASCIISYM.SYM", 96},
                                           Shipped{"CENTURYS.SYM", 96}, Shipped{"ISOCT.SYM", 96},
                                           Shipped{"GOTHFILL.SYM", 96}, Shipped{"ISOBSYM.SYM", 96},
                                           Shipped{"EUROSYM.SYM", 96}, Shipped{"ENVIRO.SYM", 96},
                                           Shipped{"HELVET.SYM", 96}, Shipped{"GOTHMED.SYM", 96},
                                           Shipped{"OPTIMA.SYM", 96}, Shipped{"AVANT.SYM", 96},
                                           Shipped{"SOUVENIR.SYM", 96}, Shipped{"MONOTXT.SYM", 96},
                                           Shipped{"SANSERIF.SYM", 96}, Shipped{"SIMPLEXQ.SYM", 96},
                                           Shipped{"VELMOFNT.SYM", 96}, Shipped{"STENCIL.SYM", 96},
                                           Shipped{"FUTURLYT.SYM", 96}, Shipped{"HOLOFSYM", 96},
                                           Shipped{"CITYMED.SYM", 96}, Shipped{"DATA70SY.SYM", 96},
                                           Shipped{"ARROWS.SYM", 8}),
                         [](const auto& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, so ISOCT.SYM becomes ISOCT_SYM. ASCIISYM and ASCIISYM.SYM
                           // still give two different names, which is required as well.
                           std::string n = info.param.name;
                           for (char& c : n)
                             if (c == '.') c = '_';
                           return n;
                         });

TEST_F(SymbolFileLoad, ASavedImageLoadsBackToTheSameBytesInBothForms) {
  const Bytes shipped = fileBytes(installed("ISOCT.SYM"));
  // The save below goes to the last opened name, so the test loads a copy in the work folder and
  // the installed font is not overwritten.
  writeBytes(work("MINE.SYM"), shipped);
  int number = 0;
  ASSERT_EQ(load("MINE", 1, number), 0);
  // One changed size makes the saved bytes differ from the shipped ones; without it a save that
  // wrote nothing would pass unnoticed.
  Symbol_File_Image.sizes[4] = -2.0F;
  ASSERT_EQ(writeSymbolFile(std::string(trimmedRight(Symbol_File_Names.lastOpened.view())),
                            Symbol_File_Image),
            0);
  const Bytes saved = fileBytes(work("MINE.SYM"));
  EXPECT_NE(saved, shipped);
  EXPECT_EQ(saved, wordRecordSymbolFile(Symbol_File_Image));
  const auto before = symbolFileWords(Symbol_File_Image);
  // The image is cleared between saving and loading, so equal words can only come from the file
  // and not from what was still in memory.
  yv::clearSymbolFileImage();
  ASSERT_EQ(load("MINE", 1, number), 0);
  EXPECT_EQ(symbolFileWords(Symbol_File_Image), before);
  // The unformatted form of the same image reads back word for word too.
  Symbol_File_Image.promptFlag = 1;
  // With the prompt flag at 0 the unformatted form ends after its first record. The flag is set to
  // 1 so that the second record, with the kTailWords words, is written and read back too.
  writeBytes(work("SEQ.SYM"), unformattedSymbolFile(Symbol_File_Image));
  yv::clearSymbolFileImage();
  ASSERT_EQ(load("SEQ", 1, number), 0);
  EXPECT_EQ(symbolFileWords(Symbol_File_Image), before);
}

// [Miscellaneous] RESCUE of the main INI file chooses the form a saved
// symbol file takes; a file of either form loads whatever the setting.
struct RescueCase {
  const char* setting;  // the INI line under [Miscellaneous] ("" none)
  // Not zero adds the second record to the unformatted form; the word-record rows set it as well,
  // to show that it does not choose the form.
  int promptFlag;
  // True in the RESCUE=2 rows alone: no setting, 0, 1 and 3 all give the word-record form.
  bool unformatted;
};

class RescueFixture : public SymbolFileLoad {
 protected:
  // Opening the stream truncates the file, so each call replaces the previous setting. The
  // temporary stream is closed at the end of its statement, which puts the text on disk before the
  // file is named as the main INI file. An empty line leaves the section without the key.
  void useSetting(const std::string& line) {
    const std::string ini = work("MAIN.INI");
    std::ofstream(ini) << "[Miscellaneous]\n" << line << "\n";
    setMainIniFile(ini.c_str());
  }
  // The INI name outlives the test object, so it is reset here; otherwise the next test would
  // still be pointed at this test's file.
  void TearDown() override {
    setMainIniFile("");
    SymbolFileLoad::TearDown();
  }
};

class RescueSetting : public RescueFixture, public ::testing::WithParamInterface<RescueCase> {};

TEST_P(RescueSetting, ChoosesTheFormOfASavedFileAndBothFormsLoadBack) {
  const RescueCase& c = GetParam();
  writeBytes(work("MINE.SYM"), fileBytes(installed("ISOCT.SYM")));
  int number = 0;
  ASSERT_EQ(load("MINE", 1, number), 0);
  Symbol_File_Image.sizes[7] = -1.5F;
  Symbol_File_Image.promptFlag = c.promptFlag;
  // The setting is put in place after the load and before the save, so it is the save alone that
  // it can influence here.
  useSetting(c.setting);
  ASSERT_EQ(writeSymbolFile(std::string(trimmedRight(Symbol_File_Names.lastOpened.view())),
                            Symbol_File_Image),
            0);
  const Bytes saved = fileBytes(work("MINE.SYM"));
  EXPECT_EQ(saved, c.unformatted ? unformattedSymbolFile(Symbol_File_Image)
                                 : wordRecordSymbolFile(Symbol_File_Image));
  if (c.unformatted) {
    // The record framing: the byte length of record 1 before and after it.
    const auto first = static_cast<std::size_t>(4 * (kHeadWords + Symbol_File_Image.count));
    // Guards the indexing and the memcmp below, which reach up to byte first + 7.
    ASSERT_GE(saved.size(), first + 8);
    // The length is stored low byte first, unlike the words of the other form, which putBig writes
    // high byte first.
    EXPECT_EQ(saved[0] | saved[1] << 8 | saved[2] << 16 | saved[3] << 24, static_cast<int>(first));
    // The closing length follows the 4 bytes of the opening one and the first bytes of data, hence
    // the offset 4 + first.
    EXPECT_EQ(std::memcmp(saved.data(), saved.data() + 4 + first, 4), 0);
    // Each record costs 8 bytes of framing. With the flag set, the second one adds 4 bytes for
    // each tail word and 8 more for its own lengths.
    EXPECT_EQ(saved.size(), first + 8 + (c.promptFlag != 0 ? 4U * kTailWords + 8 : 0U));
  }
  // A full copy is needed because the loop clears the global image before each load.
  auto expected = Symbol_File_Image;
  // The same file is read under the setting for either form, so the loader must recognise the form
  // from the file itself.
  for (const char* reading : {"RESCUE=2", "RESCUE=0"}) {
    SCOPED_TRACE(reading);
    useSetting(reading);
    yv::clearSymbolFileImage();
    ASSERT_EQ(load("MINE", 1, number), 0);
    EXPECT_EQ(symbolFileWords(Symbol_File_Image), symbolFileWords(expected));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, RescueSetting,
    ::testing::Values(RescueCase{"", 0, false}, RescueCase{"RESCUE=0", 1, false},
                      RescueCase{"RESCUE=1", 0, false}, RescueCase{"RESCUE=2", 0, true},
                      RescueCase{"RESCUE=2", 1, true}, RescueCase{"RESCUE=3", 1, false}));

TEST_F(RescueFixture, ANewEmptyFileTakesTheWordRecordFormEvenWithRescue2) {
  useSetting("RESCUE=2");
  std::string name = fixedField("NEWFONT", 256);
  int status = -1;
  // Dialog answers are queued before the command runs and are used up in this order: OK to
  // creating the file, then the characters per font.
  yv::test::clickInDialog(yv::prompt_form::kOk);
  yv::test::answerInDialog("96");
  Load_Or_Create_Symbol_File(99, 1, name, status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(fileBytes(work("NEWFONT.SYM")), wordRecordSymbolFile(Symbol_File_Image));
}

TEST_F(SymbolFileLoad, TheCurrentFileIsNotReadAgainInModeZero) {
  writeBytes(work("MINE.SYM"), fileBytes(installed("ASCIISYM.SYM")));
  int number = 0;
  // Mode 0 does read here, as MINE is not yet the current file.
  ASSERT_EQ(load("MINE", 0, number), 0);
  const int first = number;
  // The file is spoiled behind the loaded image. A second read would fail on these four bytes, so
  // status 0 with the same number and no error line shows that nothing was read, and that MINE.SYM
  // counts as the same file as MINE.
  writeBytes(work("MINE.SYM"), Bytes{'Y', 'V', 'S', 'Q'});
  EXPECT_EQ(load("MINE.SYM", 0, number), 0);
  EXPECT_EQ(number, first);
  EXPECT_EQ(linesWith(messageUsed(kSymbolReadErrorMessage), "MINE"), 0);
  EXPECT_EQ(load("MINE", 1, number), 1);  // mode 1 always reads
  EXPECT_EQ(linesWith(messageUsed(kSymbolReadErrorMessage), "MINE"), 1);
}

TEST_F(SymbolFileLoad, WhileTheReportFlagIsSetEachFileReadIsNamedWithItsNumber) {
  writeBytes(work("MINE.SYM"), fileBytes(installed("ASCIISYM.SYM")));
  for (const int report : {0, 1}) {
    // Without this the line of one pass would still be counted in the next.
    yv::clearTextWindowLines();
    Display_State.symbolFileReport = report;
    int number = 0;
    ASSERT_EQ(load("MINE", 1, number), 0);
    char tail[32];
    // The number is padded to two places, so 3 is looked for as "Symbol File  3" with two blanks.
    std::snprintf(tail, sizeof tail, "MINE (Symbol File %2d)", number);
    // The flag doubles as the expected count: no line when it is 0, one when it is 1.
    EXPECT_EQ(linesWith(messageUsed(638), tail), report) << report;
  }
  // The flag is global and would make later loads report as well.
  Display_State.symbolFileReport = 0;
}

TEST_F(SymbolFileLoad, AMissingFileIsReplacedByTheDefaultOnce) {
  int number = 0;
  // The substitution counts as a success: status is 0 and the current name is that of the default,
  // not the one asked for.
  ASSERT_EQ(load("NOSUCH", 1, number), 0);
  EXPECT_EQ(current(), "ASCIISYM");
  EXPECT_EQ(definedSymbols(), 96);
  // Now the default is missing too, so the load gives up with 1 instead of substituting again, and
  // the image loaded before stays current.
  Symbol_File_Names.defaultName.set("NOTHERE");
  ASSERT_EQ(load("NOSUCH", 1, number), 1);
  EXPECT_EQ(current(), "ASCIISYM");  // the name still names the image
}

// A damaged file written beside the drawing: its bytes from the shipped
// ASCIISYM.SYM.
struct Damaged {
  const char* name;
  // Edits the good bytes in place and may also change their number.
  void (*spoil)(Bytes&);
};

// Writes v high byte first at a byte offset; the four bytes must already exist. Going through
// unsigned keeps the bits of a negative value: (60000 << 16) | 97 is negative as an int and is
// written as EA 60 00 61.
void putBig(Bytes& b, std::size_t at, int v) {
  const auto u = static_cast<unsigned>(v);
  for (int i = 0; i < 4; ++i)
    b[at + static_cast<std::size_t>(i)] = static_cast<unsigned char>(u >> (24 - 8 * i));
}

class DamagedFile : public SymbolFileLoad, public ::testing::WithParamInterface<Damaged> {};

TEST_P(DamagedFile, IsRefusedWithMessage106AndTheImageStaysWhole) {
  int number = 0;
  // ARROWS is loaded first because its contents differ from ASCIISYM, the source of the damaged
  // bytes, so even a partly applied read would show in the comparison.
  ASSERT_EQ(load("ARROWS", 1, number), 0);
  const auto before = symbolFileWords(Symbol_File_Image);
  Bytes b = fileBytes(installed("ASCIISYM.SYM"));
  GetParam().spoil(b);
  writeBytes(work("BAD.SYM"), b);
  EXPECT_EQ(load("BAD", 1, number), 1);
  // A refused load hands back number 0, not the number of the file loaded before.
  EXPECT_EQ(number, 0);
  EXPECT_EQ(linesWith(messageUsed(kSymbolReadErrorMessage), "BAD"), 1);
  EXPECT_EQ(symbolFileWords(Symbol_File_Image), before);
  EXPECT_EQ(current(), "ARROWS");
  EXPECT_EQ(Symbol_File_Settings.loaded[findSymbolFile("BAD")], 0);
}

// The offsets follow the word-record form: 4 leading bytes, then the head words of 4 bytes each.
// Byte 12 is thus head word 2, the layout as characters * 256 + rows, and byte 16 is head word 3,
// the count. The definition words start at 4 + 4 * kHeadWords; the loop case puts 34 in both
// halves of the 34th of them, so that it refers to itself.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFile,
    ::testing::Values(
        Damaged{"Truncated", [](Bytes& b) { b.resize(b.size() / 2); }},
        Damaged{"Empty", [](Bytes& b) { b.clear(); }},
        Damaged{"FourBytes", [](Bytes& b) { b.assign(4, 0); }},
        Damaged{"HugeCount", [](Bytes& b) { putBig(b, 16, 0x40000000); }},
        Damaged{"CountBeyondTheArea", [](Bytes& b) { putBig(b, 16, kDefinitionWords + 1); }},
        Damaged{"DirectoryLoop",
                [](Bytes& b) { putBig(b, 4 + 4 * kHeadWords + 4 * 33, (34 << 16) | 34); }},
        Damaged{"DirectoryOutsideTheWords",
                [](Bytes& b) { putBig(b, 4 + 4 * kHeadWords, (60000 << 16) | 97); }},
        Damaged{"TooManyCharacters", [](Bytes& b) { putBig(b, 12, 200 * 256 + 41); }},
        Damaged{"Binary",
                [](Bytes& b) {
                  // A fixed formula, not random bytes, so a failure can be repeated: byte 0 is 0,
                  // byte 1 is 7919 >> 3 = 989, cut to 221.
                  for (std::size_t i = 0; i < b.size(); ++i)
                    b[i] = static_cast<unsigned char>(i * 7919 >> 3);
                }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SymbolFileLoad, TextsMeasureInTheShippedDefaultFont) {
  int number = 0;
  ASSERT_EQ(load("ASCIISYM", 1, number), 0);
  // Scale and ratio 1 and height 2.1 over 21 units make one unit 0.1, and zero spacing adds
  // nothing between characters.
  Drawing_Scale_Common.baseScale = 1.0;
  Set_Text_Width_Ratio(1.0);
  Set_Text_Height(2.1);
  setTextSpacingSlant(0.0, 0.0);
  // The Hershey capitals are 21 units high: "H" is 22 wide, "I" 8, "W" 24.
  struct Case {
    const char* text;
    double W, H;
  };
  // HIW is 22 + 8 + 24 = 54 units, so 5.4. The character 7F starts a new line: the width is that
  // of the wider line, 2.2, and the height 2.1 plus a line step of 1.5 * 2.1 gives 5.25.
  for (const Case c : {Case{"H", 2.2, 2.1}, Case{"I", 0.8, 2.1}, Case{"HIW", 5.4, 2.1},
                       Case{"H\x7fI", 2.2, 5.25}}) {
    const std::string t = c.text;
    double W = 0, H = 0;
    Text_Extent(t, static_cast<int>(t.size()), W, H);
    EXPECT_NEAR(W, c.W, 0.002) << c.text;
    EXPECT_NEAR(H, c.H, 1e-9) << c.text;
  }
  // Spacing is shared state, so the zero used for measuring is not left to later tests.
  setTextSpacingSlant(1.0, 0.0);
}

TEST_F(SymbolFileLoad, TheLoadingCommandLoadsAnExistingFile) {
  std::string name = fixedField("ISOCT", 256);
  int status = -1;
  // No dialog answer is queued, since a file that exists is to be loaded without a question.
  Load_Or_Create_Symbol_File(99, 1, name, status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(definedSymbols(), 96);
  EXPECT_EQ(Symbol_File_Settings.loaded[findSymbolFile("ISOCT")], 1);
  EXPECT_EQ(wordRecordSymbolFile(Symbol_File_Image), fileBytes(installed("ISOCT.SYM")));
}

TEST_F(SymbolFileLoad, TheLoadingCommandCreatesAnEmptyFileInTheWordRecordForm) {
  std::string name = fixedField("NEWFONT", 256);
  int status = -1;
  // Create it? Yes; characters per font: 12 is not offered, 32 is.
  yv::test::clickInDialog(yv::prompt_form::kOk);
  // The refused 12 must make the dialog ask again, and then 32 is taken. No steps left afterwards
  // proves that both answers were used.
  yv::test::answerInDialog("12");
  yv::test::answerInDialog("32");
  Load_Or_Create_Symbol_File(99, 1, name, status);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  ASSERT_EQ(status, 0);
  const Bytes b = fileBytes(work("NEWFONT.SYM"));
  // 4 leading bytes, then 4 for each word of the head, the empty definition area and the tail.
  ASSERT_EQ(b.size(), 4U + 4U * (kHeadWords + kEmptyCount + kTailWords));
  EXPECT_EQ(b, wordRecordSymbolFile(Symbol_File_Image));
  EXPECT_EQ(Symbol_File_Image.count, kEmptyCount);
  // The layout packs characters per font and grid rows into one number, here 8192 plus the rows.
  EXPECT_EQ(Symbol_File_Image.layout, 32 * 256 + kDefaultGridRows);
  EXPECT_EQ(definedSymbols(), 0);
  EXPECT_EQ(linesWith(messageUsed(127), ""), 1);
  EXPECT_EQ(Symbol_File_Settings.loaded[findSymbolFile(name)], 1);
}

TEST_F(SymbolFileLoad, ANewFileThatCannotBeCreatedLeavesTheImageAsItWas) {
  int number = 0;
  ASSERT_EQ(load("ARROWS", 1, number), 0);
  const auto before = symbolFileWords(Symbol_File_Image);
  // The path is given in drive and backslash form, and its folders do not exist, so the file
  // cannot be created there.
  std::string folder = "C:" + work("missing/deeper/");
  for (char& c : folder)
    if (c == '/') c = '\\';
  std::string name = fixedField(folder + "NEWFONT.SYM", 256);
  int status = -1;
  // Both questions come before the attempt to create the file, so they need answers even though it
  // fails.
  yv::test::clickInDialog(yv::prompt_form::kOk);
  yv::test::answerInDialog("96");
  Load_Or_Create_Symbol_File(99, 1, name, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(symbolFileWords(Symbol_File_Image), before);
  EXPECT_EQ(current(), "ARROWS");
  EXPECT_FALSE(std::filesystem::exists(work("missing/deeper/NEWFONT.SYM")));
  EXPECT_NE(yv::lastOpenReport().status, 0);  // the failure was reported
  EXPECT_NE(yv::lastOpenReport().name.find("NEWFONT.SYM"), std::string::npos);
}

TEST_F(SymbolFileLoad, AStandardFontIsLoadedByItsNumber) {
  struct Case {
    int item;
    const char* file;
  };
  for (const Case c :
       {Case{5, "EUROSYM.SYM"}, Case{18, "HOLOFSYM.SYM"}, Case{21, "DATA70SY.SYM"}}) {
    yv::test::chooseInDialog(c.item);
    int status = -1;
    Load_Standard_Font(status);
    ASSERT_EQ(status, 0) << c.file;
    EXPECT_EQ(wordRecordSymbolFile(Symbol_File_Image), fileBytes(installed(c.file))) << c.file;
    // Five letters are enough to tell the files apart, so the lines need no clearing between the
    // passes.
    EXPECT_EQ(linesWith(messageUsed(3926), std::string(c.file).substr(0, 5)), 1) << c.file;
  }
  // Numbers outside the list, here 0, 22 and -3, fall back to one font instead of indexing past
  // its ends.
  EXPECT_EQ(standardFontName(0), "CENTURYS.SYM");
  EXPECT_EQ(standardFontName(22), "CENTURYS.SYM");
  EXPECT_EQ(standardFontName(-3), "CENTURYS.SYM");
  // A cancelled choice gives status 1, the same value as a failed load.
  yv::test::clickInDialog(yv::prompt_form::kCancel);
  int status = -1;
  Load_Standard_Font(status);
  EXPECT_EQ(status, 1);
}

TEST(SymbolFileNames, TtfNamesAreTheLongerOnesEndingInTheSuffix) {
  struct Case {
    const char* name;
    bool ttf;
    const char* stripped;
  };
  // The suffix counts only in capitals, at the end before the padding, and with at least one
  // character in front: _TTF alone stays as it is, and a following .SYM hides it.
  for (const Case c : {Case{"ARIAL_TTF", true, "ARIAL"}, Case{"_TTF", false, "_TTF"},
                       Case{"A_TTF   ", true, "A"}, Case{"ARIAL_TTF.SYM", false, "ARIAL_TTF.SYM"},
                       Case{"ARIAL_ttf", false, "ARIAL_ttf"}, Case{"", false, ""}}) {
    std::string n = fixedField(c.name, 256);
    // The order matters: 0 only asks and 1 also strips the suffix. If the first call stripped it,
    // the second would answer false.
    EXPECT_EQ(Is_TTF_Name(n, 0), c.ttf) << c.name;
    EXPECT_EQ(Is_TTF_Name(n, 1), c.ttf) << c.name;
    EXPECT_EQ(std::string(trimmedRight(n)), c.stripped);
    // Stripping puts blanks in place of the suffix, so the field keeps its full length.
    EXPECT_EQ(n.size(), 256U);
  }
}

}  // namespace
