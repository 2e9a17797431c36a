// Which symbol fonts are drawn in TrueType faces, after a mapping file of
// the test's own, and the display flag's switching around drawing passes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "attributes/session_flags.h"
#include "attributes/truetype_mapping.h"
#include "database/file_name_forms.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "display/draw_switches.h"
#include "output/font_matching.h"

namespace {

namespace fs = std::filesystem;

// Each test writes its own mapping file into a private folder and points the engine's global
// mapping path at it. The font names, font table and session flags the tests read and write are
// globals too, so the order of calls inside a test matters.
class TrueTypeMapping : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folder.
    folder_ = fs::temp_directory_path() / ("ttfmap" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    Draw_Switches.directTrueType = 0;
  }
  void TearDown() override {
    Draw_Switches.directTrueType = 0;
    Set_TrueType_Map_File("");
    fs::remove_all(folder_);
  }
  // The mapping file with this text, named for the mapping.
  void mappingFile(const std::string& text) {
    const std::string path = (folder_ / "TTF.INI").string();
    // The stream is a temporary, so the file is flushed and closed before its path is handed over.
    // A second call in one test replaces the whole text.
    std::ofstream(path) << text;
    Set_TrueType_Map_File(path);
  }
  static void fonts(std::initializer_list<const char*> names) {
    int n = 0;
    // Names are numbered from 1, as font numbers are; entry 0 is left alone.
    for (const char* name : names) Symbol_File_Table.names[++n] = name;
    Symbol_File_Table.count = n;
  }
  fs::path folder_;
};

// UNMAPPED names a face here, yet MapUnmapped=0 keeps it from being used, so a font without an
// entry stays unmapped.
const char* kMapping =
    "[TTF]\nMode=1\nMapUnmapped=0\n[TrueTypeMappings]\nHELVET=Arial\n"
    "CENTURYS.SYM=Times New Roman\nUNMAPPED=DejaVu Sans\n";

TEST_F(TrueTypeMapping, MappedFontsAndTheFaceSuffixRule) {
  mappingFile(kMapping);
  fonts({"HELVET", "CENTURYS.SYM", "ASCIISYM", "DejaVu Serif_TTF", "_TTF", "HELVET.SYM"});
  struct Case {
    int font;
    int mapped;
    const char* face;
  };
  // Font 4 has no entry in the file and gets its face by losing "_TTF". Font 6 is found under
  // HELVET once ".SYM" is dropped, while font 2 matches a key that itself carries the extension.
  const Case cases[] = {
      {1, 1, "Arial"}, {2, 1, "Times New Roman"}, {3, 0, ""}, {4, 1, "DejaVu Serif"},
      {5, 0, ""},       // a bare suffix names no face
      {6, 1, "Arial"},  // the extension is no part of the shipped keys
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Map_TrueType_Font(c.font), c.mapped) << c.font;
    EXPECT_EQ(TrueType_Font_Table.face[static_cast<std::size_t>(c.font)], c.face) << c.font;
    if (c.mapped == 1) { EXPECT_GE(TrueType_Font_Table.font[static_cast<std::size_t>(c.font)], 0); }
  }
  EXPECT_EQ(TrueType_Font_Table.font[3], yv::truetype::kUntried) << "looked at again next time";
}

// Use maps a font listed in the file by itself, but finds a "_TTF" font only after Map has made
// it.
TEST_F(TrueTypeMapping, UseAsksTheDisplayFlagAndKnowsNoFaceSuffix) {
  mappingFile(kMapping);
  fonts({"HELVET", "DejaVu Serif_TTF"});
  int n = 1;
  EXPECT_EQ(Session_Flags.trueTypeDisplay, 0);
  EXPECT_EQ(TrueType_Font_Table.font[1], yv::truetype::kUntried);
  EXPECT_EQ(Use_TrueType_Font(n, 1.0), 0) << "display off";
  Session_Flags.trueTypeDisplay = 1;
  EXPECT_EQ(Use_TrueType_Font(n, 1.0), 1);
  EXPECT_EQ(n, 1);
  n = 2;
  EXPECT_EQ(Use_TrueType_Font(n, 1.0), 0) << "not mapped yet";
  EXPECT_EQ(Map_TrueType_Font(2), 1);
  EXPECT_EQ(Use_TrueType_Font(n, 1.0), 1) << "its font is made";
}

TEST_F(TrueTypeMapping, UnmappedFontsMapOnlyWhenTheFileSaysSo) {
  fonts({"ASCIISYM"});
  struct Case {
    const char* file;
    int mapped;
    const char* face;
  };
  // The number is read from the leading digits: "1yes" counts as 1 and "yes" as 0. With mapping on
  // and no UNMAPPED entry, the face is Arial.
  const Case cases[] = {
      {"[TTF]\nMapUnmapped=0\n", 0, ""},
      {"[TTF]\nMapUnmapped=1\n", 1, "Arial"},
      {"[TTF]\nMapUnmapped=1yes\n[TrueTypeMappings]\nUNMAPPED=DejaVu Sans\n", 1, "DejaVu Sans"},
      {"[TTF]\nMapUnmapped=yes\n", 0, ""},
  };
  for (const Case& c : cases) {
    // Without the reset, font 1 would keep the Arial of the second case and the third could not
    // show DejaVu Sans.
    Reset_TrueType_Font(0);
    mappingFile(c.file);
    EXPECT_EQ(Map_TrueType_Font(1), c.mapped) << c.file;
    EXPECT_EQ(TrueType_Font_Table.face[1], c.face) << c.file;
  }
}

TEST_F(TrueTypeMapping, TheMappingFileIsLookedAtAgainOnlyWhenItsReadsAreForgotten) {
  fonts({"ASCIISYM"});
  mappingFile("[TTF]\nMapUnmapped=0\n");
  EXPECT_EQ(Map_TrueType_Font(1), 0);
  // Rewritten behind the program's back: what was read is kept ...
  std::ofstream((folder_ / "TTF.INI").string()) << "[TTF]\nMapUnmapped=1\n";
  EXPECT_EQ(Map_TrueType_Font(1), 0);
  // ... until it is looked at again (a regeneration starts so).
  Forget_TrueType_Map_Reads();
  EXPECT_EQ(Map_TrueType_Font(1), 1);
  EXPECT_EQ(TrueType_Font_Table.face[1], "Arial");
  fs::remove(folder_ / "TTF.INI");
  EXPECT_EQ(Map_TrueType_Font(1), 1) << "the file was seen";
  Forget_TrueType_Map_Reads();
  // Font 1 was mapped a moment ago, so forgetting the reads must also drop a mapping already made.
  EXPECT_EQ(Map_TrueType_Font(1), 0) << "a removed file maps nothing";
}

TEST_F(TrueTypeMapping, NoMappingFileMapsNothingButDirectFonts) {
  fonts({"HELVET", "TTF=DejaVu Sans Mono"});
  Set_TrueType_Map_File((folder_ / "MISSING.INI").string());
  Session_Flags.trueTypeDisplay = 1;
  int n = 1;
  EXPECT_EQ(Use_TrueType_Font(n, 1.0), 0);
  EXPECT_EQ(Map_TrueType_Font(1), 0);
  Draw_Switches.directTrueType = 1;
  // The font number sits above the low 16 bits of the code word: 2 << 16 is 131072, which reads
  // back as font 2.
  Current.symbol.rec.w[yv::symbol::kCode] = 2 << 16;  // the text being drawn is in font 2
  n = 1;
  // The number goes in as 1 and comes back as 2: the direct font is taken from the symbol being
  // drawn, and its face is the text after "TTF=".
  EXPECT_EQ(Use_TrueType_Font(n, 1000.0), 1);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(TrueType_Font_Table.face[2], "DejaVu Sans Mono");
  n = 1;
  EXPECT_EQ(Use_TrueType_Font(n, 0.0), 0) << "a tiny text keeps its font";
  EXPECT_EQ(n, 1);
}

TEST_F(TrueTypeMapping, FontNumbersOutsideTheTableAreRefused) {
  mappingFile("[TTF]\nMapUnmapped=1\n");
  fonts({"HELVET"});
  Session_Flags.trueTypeDisplay = 1;
  for (int font : {121, 5000, -7}) {
    int n = font;
    EXPECT_EQ(Use_TrueType_Font(n, 1.0), 0) << font;
    double w = 0, h = 0;
    EXPECT_EQ(TrueType_Text_Extent(font, "AB", 2, w, h), 0) << font;
    // Both start at 0, so the 1.0 shows that a refused call still writes its results.
    EXPECT_EQ(w, 1.0);
    EXPECT_EQ(h, 1.0);
  }
  // Unlike the two calls above, Map brings a low number up to 1 and then maps HELVET as an
  // unmapped font.
  EXPECT_EQ(Map_TrueType_Font(-7), 1) << "below 1 counts as font 1";
}

TEST_F(TrueTypeMapping, AFaceThatCannotBeMadeIsNotTriedAgain) {
  mappingFile("[TTF]\n[TrueTypeMappings]\nHELVET=No Such Face\n[ExactMatch]\nNo Such Face=1\n");
  fonts({"HELVET"});
  EXPECT_EQ(Map_TrueType_Font(1), 0);
  // A failed face is stored as kCannotMap, whereas a font with no mapping stays kUntried and is
  // looked up again. A new mapping file alone does not clear the mark.
  EXPECT_EQ(TrueType_Font_Table.font[1], yv::truetype::kCannotMap);
  mappingFile("[TTF]\n[TrueTypeMappings]\nHELVET=Arial\n");
  EXPECT_EQ(Map_TrueType_Font(1), 0) << "until the entry is reset";
  Reset_TrueType_Font(1);
  EXPECT_EQ(Map_TrueType_Font(1), 1);
}

TEST_F(TrueTypeMapping, TextExtentsGrowWithTheText) {
  mappingFile(kMapping);
  fonts({"HELVET", "DejaVu Sans"});
  double w1 = 0, h1 = 0, w2 = 0, h2 = 0;
  ASSERT_EQ(TrueType_Text_Extent(1, "H", 1, w1, h1), 1);
  ASSERT_EQ(TrueType_Text_Extent(1, "HHHH", 4, w2, h2), 1);
  EXPECT_NEAR(w2, 4 * w1, 1e-9);
  EXPECT_DOUBLE_EQ(h1, h2);
  EXPECT_GT(h1, 1.0) << "the cell is taller than the text height";
  EXPECT_EQ(TrueType_Text_Extent(2, "H", 1, w1, h1), 1) << "the font's name is itself the face";
}

TEST_F(TrueTypeMapping, TheDisplaySwitchSavesClearsAndRestores) {
  struct Case {
    const char* name;
    std::vector<int> codes;
    std::vector<int> flags;  // the display flag after each code
  };
  // The second 1 in "1 1 0" must not save the cleared flag over the saved 1. Inside a 101 to 100
  // block, the codes 1 and 0 leave the flag off. The last 0 of "nested" has nothing saved and
  // takes the default, 1.
  const Case cases[] = {
      {"1 1 0", {1, 1, 0}, {0, 0, 1}},
      {"block", {101, 1, 0, 100}, {0, 0, 0, 1}},
      {"nested", {1, 0, 0}, {0, 1, 1}},
  };
  for (const Case& c : cases) {
    TrueType_Switch = TrueType_Switch_Record{};
    Session_Flags.trueTypeDisplay = 1;
    Session_Flags.trueTypeDefault = 1;
    for (std::size_t i = 0; i < c.codes.size(); ++i) {
      TrueType_Display_Switch(c.codes[i]);
      EXPECT_EQ(Session_Flags.trueTypeDisplay, c.flags[i]) << c.name << " step " << i;
    }
  }
  TrueType_Switch = TrueType_Switch_Record{};
  Session_Flags.trueTypeDisplay = 1;
  Session_Flags.trueTypeDefault = 0;
  TrueType_Display_Switch(0);
  EXPECT_EQ(Session_Flags.trueTypeDisplay, 0) << "nothing saved: the default";
  Session_Flags.trueTypeDisplay = 1;
  TrueType_Display_Nest(1);
  EXPECT_EQ(TrueType_Switch.blockOpen, 1);
  TrueType_Display_Nest(0);
  // The default is 0 here, so this 1 can only be the value saved when the block was opened.
  EXPECT_EQ(Session_Flags.trueTypeDisplay, 1);
}

TEST_F(TrueTypeMapping, TheModeComesFromTheMappingFile) {
  struct Case {
    const char* file;
    int display;
  };
  const Case cases[] = {{"[TTF]\nMode=1\n", 1},
                        {"[TTF]\nMode=0\n", 0},
                        {"[TTF]\n", 0},
                        {"[TTF]\nMode=11\n", 0},
                        {nullptr, 0}};
  for (const Case& c : cases) {
    // No case expects 7, so a flag left unwritten fails the test.
    Session_Flags.trueTypeDisplay = 7;
    if (c.file)
      mappingFile(c.file);
    else
      Set_TrueType_Map_File("");
    Read_TrueType_Mode();
    EXPECT_EQ(Session_Flags.trueTypeDisplay, c.display) << (c.file ? c.file : "no file");
    EXPECT_EQ(Session_Flags.trueTypeDefault, c.display);
  }
}

TEST_F(TrueTypeMapping, TheMenuFaceDoublesAmpersands) {
  TrueType_Font_Table.face[3] = "Black & White";
  std::string text;
  TrueType_Face_For_Menu(3, text);
  EXPECT_EQ(text.size(), 256u);
  // The doubled ampersand makes 14 characters of the 13; the 15th is the first padding blank. In
  // menu text, a single ampersand would mark a shortcut letter.
  EXPECT_EQ(text.substr(0, 15), "Black && White ");
  TrueType_Face_For_Menu(999, text);
  EXPECT_EQ(text, std::string(256, ' '));
}

}  // namespace
