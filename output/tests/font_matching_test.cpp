// The TrueType font table: requests turned into entries with the faces the
// system offers, the fallbacks of the family lookup, the width factors of
// narrow and wide faces, and the settings file's exact matches.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/text_window.h"
#include "console/messages.h"
#include "output/font_matching.h"
#include "output/truetype_text.h"
#include "shell/text_slots.h"

namespace {

namespace fs = std::filesystem;

// Drives the font table through text slot 1, as its callers do: a request goes into the slot, and
// the lookup gives back an index into the shared table and a status. Initialising the fonts
// empties the table, so SetUp does it before each test, and tests with their own settings do it
// again once the settings file is in place. The folder carries the process number, which keeps
// parallel runs apart. TearDown unsets the settings file before deleting it.
class FontTable : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("ttftable" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    ttfInitFonts();
  }
  void TearDown() override {
    Set_TrueType_Map_File("");
    fs::remove_all(folder_);
  }
  // The file must be complete before its path is handed over, and the fonts are initialised last
  // so that no entry made under earlier settings remains. ttfSetIniPath returns the length of the
  // path plus one.
  void settings(const std::string& text) {
    const std::string path = (folder_ / "TTF.INI").string();
    std::ofstream(path) << text;
    Set_Text_Slot(1, path, static_cast<int>(path.size()));
    EXPECT_EQ(ttfSetIniPath(), static_cast<int>(path.size()) + 1);
    ttfInitFonts();
  }
  static int find(const std::string& request, int& status) {
    Set_Text_Slot(1, request, static_cast<int>(request.size()));
    // Stays -1 unless the lookup sets it, so callers can tell a refused request by a negative
    // index.
    int index = -1;
    ttfFindFont(index, status);
    return index;
  }
  fs::path folder_;
};

TEST_F(FontTable, RequestsBecomeEntries) {
  struct Case {
    const char* request;
    const char* face;
    int weight;
    int italic;
    double widthFactor;
  };
  // A request is a family name, then optionally | and marks: B1 gives weight 700, I1 italic. Words
  // in the name such as Bold leave the weight at 400, but Narrow and Wide as separate words set
  // the factor to 0.8 or 1.2 even when the family falls back to the default.
  const Case cases[] = {
      {"Arial", "Arial", 400, 0, 1.0},
      {"Arial|B1I1", "Arial", 700, 1, 1.0},
      {"arial|i1", "Arial", 400, 1, 1.0},
      {"DejaVu Sans", "DejaVu Sans", 400, 0, 1.0},
      {"Liberation Serif|B1", "Liberation Serif", 700, 0, 1.0},
      {"Arial Narrow", "Arial", 400, 0, 0.8},  // falls back to the default
      {"Nowhere Narrow", "Arial", 400, 0, 0.8},
      {"Nowhere Wide", "Arial", 400, 0, 1.2},
      {"Nowhere Wideband", "Arial", 400, 0, 1.0},     // " wide" not alone
      {"Nowhere Narrow Bold", "Arial", 400, 0, 0.8},  // the blank after it counts
      {"Arial Black", "Arial", 400, 0, 1.0},          // the second pass finds Arial
      {"DejaVu Serif Extra Bold", "DejaVu Serif", 400, 0, 1.0},
  };
  for (const Case& c : cases) {
    int status = 1;
    const int index = find(c.request, status);
    ASSERT_EQ(status, yv::ttf::kFound) << c.request;
    ASSERT_GE(index, 0);
    const TrueType_Font_Entry& e = Font_Match_Table.entry[index];
    // The key keeps the request as it was written, marks and case included, while the face is the
    // name the system uses.
    EXPECT_EQ(e.key, c.request);
    EXPECT_EQ(e.face, c.face) << c.request;
    EXPECT_EQ(e.weight, c.weight) << c.request;
    EXPECT_EQ(e.italic, c.italic) << c.request;
    EXPECT_DOUBLE_EQ(e.width_factor, c.widthFactor) << c.request;
    EXPECT_GT(e.ascent_ratio, 1.1) << c.request;
    EXPECT_LT(e.ascent_ratio, 2.0) << c.request;
  }
  // No two requests are equal when case is ignored, so each must have made its own entry.
  EXPECT_EQ(Font_Match_Table.count, static_cast<int>(std::size(cases)));
}

TEST_F(FontTable, RequestsDifferingInCaseShareAnEntry) {
  int status = 1;
  const int first = find("DejaVu Sans|B1", status);
  EXPECT_EQ(find("DEJAVU SANS|b1", status), first);
  EXPECT_EQ(status, yv::ttf::kFound);
  EXPECT_EQ(Font_Match_Table.count, 1);
}

TEST_F(FontTable, ExactMatchRefusesAnotherFace) {
  // A value of 1 makes the lookup refuse a substitute for that request; 0 allows the fallback, as
  // if the line were absent.
  settings("[ExactMatch]\nNo Such Face=1\nArial=1\nDejaVu Sans|B1=1\nOther Face=0\n");
  struct Case {
    const char* request;
    int status;
  };
  const Case cases[] = {
      {"No Such Face", yv::ttf::kNotExact},
      {"Arial", yv::ttf::kFound},
      {"DejaVu Sans|B1", yv::ttf::kFound},  // the marks are no part of the face
      {"Other Face", yv::ttf::kFound},
  };
  for (const Case& c : cases) {
    int status = 99;
    const int index = find(c.request, status);
    EXPECT_EQ(status, c.status) << c.request;
    EXPECT_EQ(index >= 0, c.status == yv::ttf::kFound) << c.request;
  }
  EXPECT_EQ(Font_Match_Table.count, 3) << "a refused request is not counted";
}

TEST_F(FontTable, TheDefaultFamilyComesFromTheSettings) {
  settings("[TTF]\nDefaultFont=DejaVu Serif\n");
  int status = 1;
  // The same kind of unknown name gives Arial when no default is set.
  const int index = find("No Such Face", status);
  ASSERT_EQ(status, yv::ttf::kFound);
  EXPECT_EQ(Font_Match_Table.entry[index].face, "DejaVu Serif");
}

TEST_F(FontTable, AFullTableRefusesTheNextRequest) {
  int status = 1;
  for (int i = 0; i < yv::ttf::kFontEntries; ++i) {
    // The number after | makes each key different while the family stays the same. Entries fill in
    // order from 0, which is why request 7 is later expected at index 7.
    find("DejaVu Sans|" + std::to_string(i), status);
    ASSERT_EQ(status, yv::ttf::kFound) << i;
  }
  EXPECT_EQ(find("DejaVu Sans|full", status), -1);
  EXPECT_EQ(status, yv::ttf::kNotCreated);
  EXPECT_EQ(find("DejaVu Sans|7", status), 7) << "known requests are still found";
}

TEST_F(FontTable, FaceOfKeyAndWidthFactor) {
  int status = 1;
  const int index = find("Nowhere Narrow", status);
  // The face replaces the key in slot 4 itself, so the slot is filled again before the second
  // call. Keys are found whatever their case.
  Set_Text_Slot(4, "NOWHERE NARROW", 14);
  ttfFaceOfKey();
  EXPECT_EQ(yv::textSlot(4), "Arial");
  Set_Text_Slot(4, "Never Asked", 11);
  ttfFaceOfKey();
  EXPECT_EQ(yv::textSlot(4), "") << "one blank";
  double value = 10;
  ttfApplyWidthFactor(index, value);
  EXPECT_DOUBLE_EQ(value, 8.0);
  // Only one entry is in use. The value still holds 8.0 = 10 * 0.8 from the call before, and an
  // index beyond the count must leave it so.
  ttfApplyWidthFactor(55, value);
  EXPECT_DOUBLE_EQ(value, 8.0) << "an entry not in use changes nothing";
}

TEST_F(FontTable, FreeingTheTableKeepsItUsable) {
  int status = 1;
  find("Arial", status);
  // Without a cached face here, the count of 0 after freeing would prove nothing.
  ASSERT_GT(yv::ttf::cachedFaces(), 0);
  Free_Font_Match_Table();
  EXPECT_TRUE(Font_Match_Table.families.empty());
  EXPECT_EQ(yv::ttf::cachedFaces(), 0);
  find("DejaVu Sans", status);
  EXPECT_EQ(status, yv::ttf::kFound) << "the families are listed again";
}

bool shown(const std::string& text) {
  for (const std::string& line : yv::textWindowLines())
    if (line.find(text) != std::string::npos) return true;
  return false;
}

TEST_F(FontTable, AHostileSettingsFileIsReportedByLineAndStillUsed) {
  // The prompt file is set first because the reports appear during Set_TrueType_Map_File, before
  // the fonts are initialised.
  ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
  const std::string path = (folder_ / "TTF.INI").string();
  // The 3000 equals signs are one line, reported for its length and not for a missing =.
  std::ofstream(path, std::ios::binary) << "[TTF]\nDefaultFont=DejaVu Serif\nrubbish\n[ExactMatch\n"
                                        << std::string(3000, '=') << "\n";
  Set_TrueType_Map_File(path);
  EXPECT_TRUE(shown("TrueType settings line passed over"));
  EXPECT_TRUE(shown("TTF.INI line 3: no = in the line"));
  EXPECT_TRUE(shown("TTF.INI line 4: section head without ]"));
  EXPECT_TRUE(shown("TTF.INI line 5: line too long"));
  ttfInitFonts();
  int status = 1;
  const int index = find("No Such Face", status);
  ASSERT_EQ(status, yv::ttf::kFound);
  EXPECT_EQ(Font_Match_Table.entry[index].face, "DejaVu Serif") << "the good lines still count";
}

TEST_F(FontTable, AFileOfGarbageGivesAFewMessagesAndNoCrash) {
  const std::string path = (folder_ / "TTF.INI").string();
  {
    // The block closes the stream, so all 3 MiB are on disk before the file is read. The fixed
    // seed gives the same bytes on each run.
    std::ofstream out(path, std::ios::binary);
    unsigned seed = 12345;
    for (int i = 0; i < 3 << 20; ++i) {
      seed = seed * 1103515245u + 12345u;
      out.put(static_cast<char>(seed >> 16));
    }
  }
  const std::size_t before = yv::textWindowLines().size();
  Set_TrueType_Map_File(path);
  // Each report may take two lines of the text window, a heading and its detail, hence 2 * 8.
  EXPECT_LE(yv::textWindowLines().size() - before, 2u * 8u) << "at most eight reports";
  EXPECT_EQ(yv::trueTypeMapFile(), path);
  int status = 1;
  find("Arial", status);
  EXPECT_EQ(status, yv::ttf::kFound);
}

TEST(TrueTypeSettingsCheck, LinesAnIniReaderCannotTakeAreFound) {
  const std::string longKey(300, 'k'), longValue(300, 'v');
  struct Case {
    std::string text;
    std::vector<int> lines;
  };
  const Case cases[] = {
      {"[TTF]\nMode=1\n; note\n\n# note\n[TrueTypeMappings]\nHELVET = Arial\n", {}},
      {"[TTF\nMode=1\n", {1}},
      {"[TTF]\njust words\n=Arial\n", {2, 3}},
      {"[TTF]\n" + longKey + "=1\nA=" + longValue + "\n", {2, 3}},
      {"[TTF]\nMo\x01"
       "de=1\nA=B\0C\n",
       {2}},
      {std::string(5000, 'x') + "\n", {1}},
      {std::string("[TTF]\nA=B\n\0\0\0", 12), {3}},
      {"", {}},
  };
  for (const Case& c : cases) {
    std::vector<int> found;
    for (const auto& f : yv::ttf::checkSettingsText(c.text)) found.push_back(f.line);
    EXPECT_EQ(found, c.lines) << c.text.substr(0, 40);
  }
}

}  // namespace
