/*
 * Checks two ways of going through a folder: handing out its names one call at a time, and
 * searching its files for a text. The listing keeps its place between calls, so setting the
 * directory begins a pass and a length of 0 ends it. The search keeps no place of its own here:
 * the caller passes the last name found and gets the next match in name order.
 */
#include "base/file_listing.h"

#include <fstream>

#include "base/fixed_text.h"
#include "base/tests/scratch_dir.h"

namespace {

class Listing : public yvtest::ScratchDir {
 protected:
  void SetUp() override {
    ScratchDir::SetUp();
    // Written out of order, so that the sorted result is the listing's work.
    for (const char* n : {"B.DTA", "A.DTA", ".HIDDEN.DTA", "C.TXT"}) writeText(path(n), "x");
    for (const char* n : {"SUB1", "SUB2"}) std::filesystem::create_directory(path(n));
  }
  std::vector<std::string> listAll(const std::string& extension) {
    yv::setListDirectory(dir().c_str(), static_cast<int>(dir().size()));
    std::vector<std::string> got;
    // Limits the calls, so that a listing that never ends fails the test and does not hang it.
    for (int guard = 0; guard < 20; ++guard) {
      std::string name(256, '#');
      int length = -1;
      yv::listNextFile(name, length, extension);
      if (length == 0) {
        EXPECT_EQ(name, std::string(256, ' ')) << "blank at the end";
        break;
      }
      // The name comes back in a field of 256 characters; the length says how much of it counts.
      got.push_back(name.substr(0, static_cast<std::size_t>(length)));
    }
    return got;
  }
};

TEST_F(Listing, FilesByExtensionWithoutDotNames) {
  EXPECT_EQ(listAll(".DTA"), (std::vector<std::string>{"A.DTA", "B.DTA"}));
  EXPECT_EQ(listAll(".TXT"), (std::vector<std::string>{"C.TXT"}));
}

TEST_F(Listing, DirAsksForFoldersOnly) {
  EXPECT_EQ(listAll(".DIR"), (std::vector<std::string>{"SUB1", "SUB2"}));
}

class TextSearch : public yvtest::ScratchDir {
 protected:
  void SetUp() override {
    ScratchDir::SetUp();
    writeText(path("ONE.TXT"), "nothing here\n");
    writeText(path("TWO.TXT"), "a line\nThe Needle is here\n");
    // A match that crosses the 1023-character border of a long line.
    writeText(path("THREE.TXT"), std::string(1020, 'x') + "needle" + std::string(2000, 'y') + "\n");
    // Holds the text but does not fit *.TXT, so it must not turn up in a result.
    writeText(path("FOUR.LOG"), "needle\n");
  }
  // The result is also an input in list mode, where it names the file to write.
  int find(int mode, const std::string& start, std::string& result, int caseFlag = 0) {
    return findFilesWithText(dir(), "*.TXT", start, mode, "needle", caseFlag, result);
  }
};

TEST_F(TextSearch, ForwardBackwardAndCase) {
  std::string result;
  EXPECT_EQ(find(1, "", result), 1);
  EXPECT_EQ(result, "THREE.TXT") << "sorted by name: ONE, THREE, TWO";
  EXPECT_EQ(find(1, "THREE.TXT", result), 1);
  EXPECT_EQ(result, "TWO.TXT");
  // TWO.TXT is the last name, and the search does not start again from the front.
  EXPECT_EQ(find(1, "TWO.TXT", result), 0);
  EXPECT_EQ(find(-1, "", result), 1);
  EXPECT_EQ(result, "TWO.TXT") << "backward from an empty name begins at the last entry";
  EXPECT_EQ(find(1, "", result, 1), 1);
  EXPECT_EQ(result, "THREE.TXT") << "with case: the capital Needle does not count";
  EXPECT_EQ(find(1, "THREE.TXT", result, 1), 0);
}

TEST_F(TextSearch, BadModes) {
  std::string result;
  for (int mode : {0, 4, 10, 14, -4, 100}) EXPECT_EQ(find(mode, "", result), -1) << mode;
}

TEST_F(TextSearch, ListModeWritesNames) {
  std::string list = path("LIST.OUT");
  // Mode 11 returns the number of matches and writes their names to the list file.
  EXPECT_EQ(find(11, "", list), 2);
  std::ifstream in(list);
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(all, "THREE.TXT\nTWO.TXT\n");
  std::string bad = path("NO/SUCH/LIST.OUT");
  // A list file that cannot be created is an error, told apart from 0 matches.
  EXPECT_EQ(find(11, "", bad), -1);
}

TEST_F(TextSearch, NoMatchingFileGivesZero) {
  std::string result;
  EXPECT_EQ(findFilesWithText(dir(), "*.NONE", "", 1, "needle", 0, result), 0);
}

TEST(FileContainsText, MissingFileHoldsNothing) {
  EXPECT_FALSE(fileContainsText("/no/such/file", "x", 0));
}

}  // namespace
