// The TrueType mapping table read from a mapping file, and the lookups
// between symbol files and faces that use it.
#include "symbols/truetype_mappings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/truetype_faces.h"
#include "symbols/tests/scratch_folder.h"

namespace {

// Fixture for the one global mapping table. Reading a file replaces the whole table, and TearDown
// frees it so that no entry reaches the next test.
class TrueTypeMappings : public ::testing::Test {
 protected:
  void TearDown() override { Free_TrueType_Mappings(); }
  void read(const std::string& text) { Read_TrueType_Mappings(folder_.write("TTF.INI", text)); }
  // The table as "symbol file=face" lines.
  static std::vector<std::string> table() {
    // Keeps the order of the table, so comparing with the expected lines also checks the order of
    // the entries.
    std::vector<std::string> lines;
    for (const TrueType_Mapping_Entry& e : TrueType_Mappings())
      lines.push_back(e.symbolFile + "=" + e.face);
    return lines;
  }
  // A face the system has, for the lookups that need an installed one.
  static std::string installedFace() {
    const auto families = yv::ttf::installedFamilies();
    // Empty when the system has no fonts; tests that build names from it check that first, since
    // an empty face would make their rows meaningless.
    return families.empty() ? std::string() : families.front().name;
  }

  yv::test::Scratch_Folder folder_{"yvttf"};
};

using Lines = std::vector<std::string>;

TEST_F(TrueTypeMappings, OnlyWellFormedLinesOfTheSectionMakeEntries) {
  struct Case {
    const char* what;
    std::string file;
    Lines entries;
  };
  // One character over and exactly at the longest name accepted. A name or face that is too long
  // drops its whole line instead of being cut: 259 and 31 characters are kept, 260 and 32 are not.
  const std::string longName(260, 'N'), longestName(259, 'N');
  // The section opens at a line that contains the header, even with text around it, and ends at
  // the next line with a bracket. Lines starting with a semicolon count for neither, and blanks
  // beside the equals sign stay part of the name and the face.
  const Case cases[] = {
      {"the usual kinds of line",
       "[TrueTypeMappings]\nArial_TTF=Arial\n;Times_TTF=Times\nno equals sign\nLong_TTF=" +
           std::string(40, 'v') + "\n",
       {"Arial_TTF=Arial"}},
      {"blanks kept, the first '=' splits", "[TrueTypeMappings]\n A B = C=D\n", {" A B = C=D"}},
      {"value of 31 kept, of 32 skipped",
       "[TrueTypeMappings]\nA=" + std::string(31, 'f') + "\nB=" + std::string(32, 'f') + "\n",
       {"A=" + std::string(31, 'f')}},
      {"name of 259 kept, of 260 skipped",
       "[TrueTypeMappings]\n" + longestName + "=F\n" + longName + "=G\n",
       {longestName + "=F"}},
      {"text before the header opens it; the next '[' ends it",
       "Before=X\nxx [TrueTypeMappings] yy\nA=B\n[Other]\nC=D\n",
       {"A=B"}},
      {"a comment naming the section does not open it",
       ";[TrueTypeMappings]\nA=B\n[TrueTypeMappings]\nC=D\n",
       {"C=D"}},
      {"a comment inside does not end it", "[TrueTypeMappings]\n;[end]\nA=B\n", {"A=B"}},
      {"no section", "[TTF]\nA=B\n", {}},
      {"empty value and empty name", "[TrueTypeMappings]\nA=\n=B\n", {"A=", "=B"}},
      {"last line without newline", "[TrueTypeMappings]\nA=B", {"A=B"}},
  };
  for (const Case& c : cases) {
    read(c.file);
    EXPECT_EQ(table(), c.entries) << c.what;
  }
}

TEST_F(TrueTypeMappings, AMissingFileLeavesTheTableEmpty) {
  read("[TrueTypeMappings]\nA=B\n");
  // Makes sure that there is an entry to lose; otherwise the empty table after the missing file
  // would prove nothing.
  ASSERT_EQ(TrueType_Mappings().size(), 1u);
  Read_TrueType_Mappings(folder_.path("missing.ini"));
  EXPECT_TRUE(TrueType_Mappings().empty());
}

TEST_F(TrueTypeMappings, FreeingEmptiesTheTable) {
  read("[TrueTypeMappings]\nA=B\nC=D\n");
  Free_TrueType_Mappings();
  EXPECT_TRUE(TrueType_Mappings().empty());
  // Arial is the answer when neither a mapping nor an installed face fits.
  EXPECT_EQ(Symbol_File_To_Face("A"), "Arial") << "no mapping is left";
}

// Bytes no mapping file holds: a message-free empty or partial table, never
// a crash or a hang.
TEST_F(TrueTypeMappings, HostileFilesGiveATableAndNothingElse) {
  const std::string header = "[TrueTypeMappings]\n";
  // Strings with zero bytes are given with their length, as the constructor would otherwise stop
  // at the first zero. The rows of 1022 and 1023 letters lie around the length at which a line may
  // no longer be read in one piece.
  const std::string cases[] = {
      "",
      std::string("\0\0\0", 3),
      header + std::string(5000, '='),
      header + std::string(1023, 'a') + "=tail\n",
      header + std::string(1022, 'a') + "\n" + "A=B\n",
      header + std::string("A\0=B\n", 5),
      header + "\r\n\r\n\xff\xfe=\x80\n",
      std::string(100000, '['),
  };
  for (const std::string& text : cases) {
    read(text);
    // Whatever the bytes were, entries keep to the same limits as those from ordinary files.
    for (const TrueType_Mapping_Entry& e : TrueType_Mappings()) {
      EXPECT_LE(e.face.size(), 31u);
      EXPECT_LE(e.symbolFile.size(), 259u);
    }
  }
  // The long line has no equals sign and makes no entry. A=B as the single entry shows that
  // reading picks up again at the start of the next line.
  read(header + std::string(1022, 'a') + "\nA=B\n");
  EXPECT_EQ(table(), Lines{"A=B"}) << "a line of 1022 characters is one line";
}

TEST_F(TrueTypeMappings, SymbolFileToFace) {
  const std::string face = installedFace();
  ASSERT_FALSE(face.empty()) << "the test system has outline fonts";
  read("[TrueTypeMappings]\nHELVET=Mapped Face\nHELVET=Second\n");
  // The table is searched first, by the exact name. Without an entry the name is cut at the dot
  // and at _TTF, and what is left is the face if it is installed: a face X given as X_TTF.SYM
  // comes back as X. Otherwise the answer is Arial, also for an empty name.
  struct Case {
    std::string symbolFile, face;
  } cases[] = {
      {"HELVET", "Mapped Face"},  // the first entry of that name
      {"helvet", "Arial"},        // names compare with their case
      {face + "_TTF.SYM", face},  // cut at "." and at "_TTF"
      {face + ".SYM", face},
      {face + "_TTF", face},
      {"No Such Face_TTF.SYM", "Arial"},  // not installed
      {std::string(40, 'Z'), "Arial"},
      {"", "Arial"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Symbol_File_To_Face(c.symbolFile.c_str()), c.face) << c.symbolFile;
}

TEST_F(TrueTypeMappings, FaceTestIgnoresCaseAndKnowsOnlyInstalledFaces) {
  const std::string face = installedFace();
  ASSERT_FALSE(face.empty());
  EXPECT_EQ(TrueType_Face_Exists(face.c_str()), 1);
  EXPECT_EQ(TrueType_Face_Exists(yv::ttf::lowerCase(face).c_str()), 1);
  std::string upper = face;
  // The cast to unsigned char is needed because toupper is undefined for negative values, which a
  // plain char can hold for letters outside ASCII.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_EQ(TrueType_Face_Exists(upper.c_str()), 1);
  EXPECT_EQ(TrueType_Face_Exists("No Such Face At All"), 0);
  EXPECT_EQ(TrueType_Face_Exists(""), 0);
  // Blanks are not trimmed, so a name with one at its end is a different, unknown face.
  EXPECT_EQ(TrueType_Face_Exists((face + " ").c_str()), 0);
}

}  // namespace
