// The part files, the parts library and the working parts file: byte
// layouts, the list walkers, the chain copy, and their damaged forms.
#include <gtest/gtest.h>

#include "database/drawing_parts.h"
#include "console/messages.h"
#include "database/parts_lists.h"
#include "database/tests/parts_fixture.h"

namespace {
using yv::parts::chainLink;
using yv::parts::slotFirst;
using yv::parts::slotName;

// Adds parts to the working file the way the program does, by way of a part file on disk. The
// working file is shared global state: newWorkingFile replaces it, and from then on both working()
// and Find_Work_Part refer to the new one.
class PartFiles : public yv::test::PartsFolder {
 protected:
  // An empty message text counts as not shown, because shown() refuses an empty string, so a
  // missing catalogue entry cannot pass for a message.
  static bool shownMessage(int n) { return shown(yv::messageUsed(n)); }
  // A part of n records copied in from a part file of its own.
  void addPart(const std::string& name, int n, int tag) {
    // The file is named after the part, so adding the same name again first overwrites the earlier
    // part file.
    const std::string file = name + ".DF3";
    writePartFile(file, n, tag);
    Add_Part_From_DF3(name, path(file));
  }
  // Reads the file from disk, so that checks see the records as written and not the header and
  // directory held in memory.
  std::vector<Record> working() const { return recordsOf(Parts_Lists.workingName); }
};

TEST_F(PartFiles, PartFilesOfOneAndManyRecordsBecomeOneChain) {
  struct Case {
    int records;
  };
  for (const Case c : {Case{1}, Case{3}, Case{20}}) {
    SCOPED_TRACE(c.records);
    // Each case gets a file of its own, so the chain starts at record 3 every time.
    newWorkingFile("W" + std::to_string(c.records) + ".TMP");
    addPart("P", c.records, 10);
    const int first = Find_Work_Part("P", 0);
    EXPECT_EQ(first, 3);  // header 1, directory 2, the chain from 3
    const auto file = working();
    std::vector<int> want;
    for (int k = 0; k < c.records; ++k) want.push_back(10 + k);
    EXPECT_EQ(chainTags(file, first), want);
    EXPECT_EQ(Work_Parts_File.header[127], 2 + c.records);
    EXPECT_EQ(file[0][0], 2);                // header word 1 on disk
    EXPECT_EQ(file[0][127], 2 + c.records);  // highest on disk
    EXPECT_EQ(slotName(file[1], 1), yv::fixedField("P", 32));
    EXPECT_EQ(slotFirst(file[1], 1), 3);
    // The last record's link is 0, the others byte-reversed numbers.
    EXPECT_EQ(file[static_cast<std::size_t>(1 + c.records)][127], 0);
    // Index 2 is record 3, whose link names record 4. Byte-reversed, 4 is stored as 0x04000000.
    if (c.records > 1) { EXPECT_EQ(file[2][127], static_cast<int>(__builtin_bswap32(4))); }
  }
}

TEST_F(PartFiles, AddingANameAlreadyHeldCopiesNothing) {
  addPart("P", 2, 1);
  const int highest = Work_Parts_File.header[127];
  // P.DF3 now holds five records tagged from 50, yet the chain must still read 1, 2 and the
  // highest record must not move.
  addPart("P", 5, 50);
  EXPECT_EQ(Work_Parts_File.header[127], highest);
  EXPECT_EQ(chainTags(working(), Find_Work_Part("P", 0)), (std::vector<int>{1, 2}));
}

// A directory record has 14 slots, so the fifteenth part is the first to need another one. Its
// link in word 128 then stops being 0.
TEST_F(PartFiles, FifteenPartsTakeASecondDirectoryRecord) {
  for (int i = 1; i <= 15; ++i) addPart("P" + std::to_string(i), 1, i);
  for (int i = 1; i <= 15; ++i) {
    const int first = Find_Work_Part("P" + std::to_string(i), 0);
    ASSERT_GT(first, 0) << i;
    EXPECT_EQ(chainTags(working(), first), (std::vector<int>{i}));
  }
  const auto file = working();
  EXPECT_NE(file[1][127], 0);  // the first directory names the second
}

TEST_F(PartFiles, MarkedPartsAreFoundOnlyWhenAccepted) {
  addPart("SHOWN", 1, 7);
  auto& dir = Work_Parts_File.directory;
  // A part is marked by the negative of its first record number, here -3 for 3. A search with 0
  // passes over it, and one with 1 returns the number without its sign.
  slotFirst(dir, 1) = -slotFirst(dir, 1);
  int status = 0;
  // The changed directory is also written to record 2, so that memory and disk agree whichever of
  // them the search reads.
  yv::parts::writeRecord(Work_Parts_File.unit, 2, dir, status);
  EXPECT_EQ(Find_Work_Part("SHOWN", 0), 0);
  EXPECT_EQ(Find_Work_Part("SHOWN", 1), 3);
  EXPECT_EQ(Work_Parts_File.current, 3);
  EXPECT_EQ(Find_Work_Part("MISSING", 1), 0);
}

TEST_F(PartFiles, AShortPartFileIsReportedAndKeepsWhatWasCopied) {
  // Three records whose last still names a fourth: the file ends early.
  writePartFile("SHORT.DF3", 3, 1);
  // Tag 3 matches what writePartFile gave the third record. Only its link changes, from 0 to a
  // record 4 that the file does not have.
  Record last = dataRecord(3, 4);
  putRecord(path("SHORT.DF3"), 3, last);
  Add_Part_From_DF3("SHORT", path("SHORT.DF3"));
  EXPECT_TRUE(shown("(In Copy_DF3_To_Temp_Core)"));
  EXPECT_TRUE(shown("SHORT.DF3"));
  // Header, directory and three copied records make 5.
  EXPECT_EQ(Work_Parts_File.header[127], 5);  // the three records stay
  EXPECT_GT(Find_Work_Part("SHORT", 0), 0);
}

TEST_F(PartFiles, AMissingPartFileIsReported) {
  Add_Part_From_DF3("GONE", path("GONE.DF3"));
  EXPECT_TRUE(shown("(In Open_Df3)"));
}

// Moves parts between the working file and the library S.PTA, which belongs to the store S.DTA.
// Each store entry has its own list of parts, chosen by the entry number given to useStore.
class PartsLibrary : public PartFiles {
 protected:
  std::string library() const { return path("S.PTA"); }
  // Saves whatever the working file holds at this moment, so the parts must be added first.
  void save(int entry) {
    useStore("S.DTA", entry);
    Copy_Temps_To_Part_Core(0);
  }
  // Starts with an empty working file, so any part found afterwards came from the library. The new
  // file also clears the record of what was already loaded, which would otherwise hold back a
  // second copy.
  void load(int entry, const std::string& work) {
    newWorkingFile(work);
    useStore("S.DTA", entry);
    Copy_Parts_To_Temp(0);
  }
};

TEST_F(PartsLibrary, SavedPartsComeBackWithTheirChains) {
  addPart("A", 2, 1);
  addPart("B", 3, 20);
  save(5);
  const auto lib = recordsOf(library());
  ASSERT_GE(lib.size(), 2u);
  // Word n of the header holds the record number of entry n's list, so entry 5 is index 4. Record
  // numbers count from 1, hence the dir - 1 below.
  const int dir = lib[0][4];  // header word 5: entry 5's list
  ASSERT_GT(dir, 1);
  EXPECT_EQ(slotName(lib[static_cast<std::size_t>(dir - 1)], 1), yv::fixedField("A", 32));
  EXPECT_EQ(slotName(lib[static_cast<std::size_t>(dir - 1)], 3)[0], '\0');  // end mark
  load(5, "W2.TMP");
  EXPECT_EQ(chainTags(working(), Find_Work_Part("A", 0)), (std::vector<int>{1, 2}));
  EXPECT_EQ(chainTags(working(), Find_Work_Part("B", 0)), (std::vector<int>{20, 21, 22}));
  load(6, "W3.TMP");
  EXPECT_EQ(Find_Work_Part("A", 0), 0);  // entry 6 has no list
}

TEST_F(PartsLibrary, PartsThatGrowAndShrinkKeepTheirRecords) {
  addPart("A", 2, 1);
  save(1);
  // Word 128 of the header is the highest record in use. Growing from two records to four adds
  // only two, and the later one-record part does not lower the number.
  const int highest = recordsOf(library())[0][127];
  // A longer A: its old records are reused and it goes on at the end.
  newWorkingFile("W2.TMP");
  addPart("A", 4, 40);
  save(1);
  auto lib = recordsOf(library());
  EXPECT_EQ(lib[0][127], highest + 2);
  load(1, "W3.TMP");
  EXPECT_EQ(chainTags(working(), Find_Work_Part("A", 0)), (std::vector<int>{40, 41, 42, 43}));
  // A shorter A stays within the old records.
  newWorkingFile("W4.TMP");
  addPart("A", 1, 70);
  save(1);
  EXPECT_EQ(recordsOf(library())[0][127], highest + 2);
  load(1, "W5.TMP");
  EXPECT_EQ(chainTags(working(), Find_Work_Part("A", 0)), (std::vector<int>{70}));
}

TEST_F(PartsLibrary, FourteenPartsFillARecordWithoutAnEndMark) {
  for (int i = 1; i <= 14; ++i) addPart("P" + std::to_string(i), 1, i);
  save(2);
  const auto lib = recordsOf(library());
  // With every slot taken there is no room for an empty name as end mark, so the link of 0 has to
  // end the list.
  const auto& dir = lib[static_cast<std::size_t>(lib[0][1] - 1)];
  EXPECT_EQ(dir[127], 0);
  for (int s = 1; s <= 14; ++s) EXPECT_NE(slotName(dir, s)[0], '\0') << s;
  load(2, "W2.TMP");
  for (int i = 1; i <= 14; ++i) EXPECT_GT(Find_Work_Part("P" + std::to_string(i), 0), 0) << i;
}

// The list shrinks from three names to one. The slots of B and C must not be read behind the new
// end.
TEST_F(PartsLibrary, FewerPartsThanBeforeEndTheOldList) {
  addPart("A", 1, 1);
  addPart("B", 1, 2);
  addPart("C", 1, 3);
  save(3);
  newWorkingFile("W2.TMP");
  addPart("A", 1, 9);
  save(3);
  load(3, "W3.TMP");
  EXPECT_GT(Find_Work_Part("A", 0), 0);
  EXPECT_EQ(Find_Work_Part("B", 0), 0);
  EXPECT_EQ(Find_Work_Part("C", 0), 0);
}

TEST_F(PartsLibrary, ADrawingSavedWithoutPartsGetsAnEmptyList) {
  addPart("OLD", 1, 1);
  save(4);
  // Saved again with the collection on and no reference symbol in the
  // drawing: the old part must not come back.
  Parts_Lists.collecting = 1;
  // The store is named again because saving takes its target from the current store and entry.
  useStore("S.DTA", 4);
  Save_Drawing_Parts(0);
  Parts_Lists.collecting = 0;
  EXPECT_TRUE(shown("OLD"));  // named as left out
  load(4, "W2.TMP");
  EXPECT_EQ(Find_Work_Part("OLD", 0), 0);
}

TEST_F(PartsLibrary, LoadingTwiceCopiesThePartsOnce) {
  addPart("A", 2, 1);
  save(1);
  load(1, "W2.TMP");
  const int highest = Work_Parts_File.header[127];
  // Called without load(), whose new working file would forget that entry 1 was already copied.
  Copy_Parts_To_Temp(0);
  EXPECT_EQ(Work_Parts_File.header[127], highest);
}

TEST_F(PartsLibrary, ANameHeldFromAnotherDrawingKeepsTheFirstAndIsNamed) {
  addPart("SAME", 1, 1);
  save(1);
  newWorkingFile("W2.TMP");
  addPart("SAME", 1, 2);
  save(2);
  load(1, "W3.TMP");
  // Entry 2 is loaded on top of entry 1 in the same working file, so its SAME, tagged 2, meets the
  // one already held, tagged 1.
  useStore("S.DTA", 2);
  Copy_Parts_To_Temp(0);
  EXPECT_EQ(chainTags(working(), Find_Work_Part("SAME", 0)), (std::vector<int>{1}));
  EXPECT_TRUE(shownMessage((4062)));
  EXPECT_TRUE(shown("SAME"));
}

TEST_F(PartsLibrary, AnUnreadableHeaderIsReportedAndTheFileLeft) {
  // 100 bytes are less than one 512-byte record, so the header cannot be read. The size checked at
  // the end shows that the file was not overwritten with a new header.
  std::ofstream(library(), std::ios::binary) << std::string(100, 'x');
  std::string store = yv::fixedField(path("S.DTA"), 256);
  int failed = 0;
  Open_Parts_Library(store, 0, 2, failed);
  EXPECT_EQ(failed, 1);
  EXPECT_TRUE(shownMessage((107)));
  EXPECT_TRUE(shownMessage((1352)));
  EXPECT_EQ(std::filesystem::file_size(library()), 100u);
}

TEST_F(PartsLibrary, ALoopingOrLeavingListStopsWithAMessage) {
  struct Case {
    const char* what;
    int link;  // the first directory record's next record
  };
  // The list being damaged is record 2, so a link of 2 makes it follow itself, while 999 points
  // past the end of the file.
  for (const Case c : {Case{"loop", 2}, Case{"beyond the file", 999}}) {
    SCOPED_TRACE(c.what);
    addPart("A", 1, 1);
    save(1);
    auto lib = recordsOf(library());
    Record dir = lib[1];
    for (int s = 2; s <= 14; ++s) {  // full slots, so that the walk goes on
      yv::parts::setSlotName(dir, s, "X" + std::to_string(s));
      slotFirst(dir, s) = -1;
    }
    dir[127] = c.link;
    putRecord(library(), 2, dir);
    yv::resetPromptLine();
    load(1, std::string("W") + c.what + ".TMP");
    EXPECT_TRUE(shown("(In Copy_Parts_To_Temp)"));
    EXPECT_GT(Find_Work_Part("A", 0), 0);  // what was copied stays
    // The next case needs a fresh library, in which entry 1's list is record 2 again, and a
    // working file without part A.
    std::filesystem::remove(library());
    newWorkingFile(std::string("N") + c.what + ".TMP");
  }
}

TEST_F(PartsLibrary, AMissingLibraryLoadsNothingQuietly) {
  load(1, "W2.TMP");
  // The working file still has its header alone, with record 1 as the highest.
  EXPECT_EQ(Work_Parts_File.header[127], 1);
  EXPECT_FALSE(shownMessage((107)));
}

TEST_F(PartsLibrary, CleaningKeepsTheListedEntriesDensely) {
  addPart("A", 2, 1);
  save(5);
  newWorkingFile("W2.TMP");
  addPart("B", 1, 9);
  save(7);
  newWorkingFile("W3.TMP");
  addPart("C", 1, 4);
  save(9);
  struct Case {
    int renumber;
    int entryOfB, entryOfA;
  };
  // The entries are given as 7, 5. Renumbered, they become 1 and 2 in that order, so B is found
  // under 1 and A under 2. Without renumbering they stay under 7 and 5.
  for (const Case c : {Case{1, 1, 2}, Case{0, 7, 5}}) {
    SCOPED_TRACE(c.renumber);
    const int entries[] = {7, 5};
    int status = 0;
    Clean_PTA(path("S.DTA"), path("N.DTA"), entries, 2, c.renumber, status);
    EXPECT_EQ(status, 1);
    const auto lib = recordsOf(path("N.PTA"));
    EXPECT_EQ(static_cast<int>(lib.size()), lib[0][127]);  // nothing outside a chain
    // The result is read under another store name, which also frees N.PTA for the next case.
    std::rename(path("N.PTA").c_str(), path("T.PTA").c_str());
    newWorkingFile("C" + std::to_string(c.renumber) + ".TMP");
    useStore("T.DTA", c.entryOfB);
    Copy_Parts_To_Temp(0);
    EXPECT_EQ(chainTags(working(), Find_Work_Part("B", 0)), (std::vector<int>{9}));
    useStore("T.DTA", c.entryOfA);
    Copy_Parts_To_Temp(0);
    EXPECT_EQ(chainTags(working(), Find_Work_Part("A", 0)), (std::vector<int>{1, 2}));
    EXPECT_EQ(Find_Work_Part("C", 0), 0);  // entry 9 was not kept
    std::filesystem::remove(path("T.PTA"));
  }
}

TEST_F(PartsLibrary, CleaningWithoutAnOldLibraryDeletesTheNewName) {
  std::ofstream(path("N.PTA")) << "stale";
  const int entries[] = {1};
  // Starts at 1, the value for a library that was written, so the 0 must come from the call.
  int status = 1;
  Clean_PTA(path("S.DTA"), path("N.DTA"), entries, 1, 1, status);
  EXPECT_EQ(status, 0);
  EXPECT_FALSE(std::filesystem::exists(path("N.PTA")));
}

TEST_F(PartsLibrary, CleaningLeavesTheWorkingFileAsItWas) {
  addPart("A", 1, 1);
  save(1);
  // A copy of the whole state, because cleaning goes through part records too and must give back
  // the header and current record that the open working file relies on.
  const Parts_File_State before = Work_Parts_File;
  const int entries[] = {1};
  int status = 0;
  Clean_PTA(path("S.DTA"), path("N.DTA"), entries, 1, 1, status);
  EXPECT_EQ(Work_Parts_File.header, before.header);
  EXPECT_EQ(Work_Parts_File.current, before.current);
  EXPECT_GT(Find_Work_Part("A", 0), 0);
}

TEST_F(PartsLibrary, TheLibraryNameReplacesTheStoreExtension) {
  // Text from the bar onwards is dropped before the extension is replaced, so X.DTA|ENTRY gives
  // X.PTA.
  EXPECT_EQ(yv::parts::libraryNameOf(path("X.DTA") + "|ENTRY"), path("X.PTA"));
  EXPECT_EQ(yv::parts::libraryNameOf(path("Y.DTA")), path("Y.PTA"));
}
}  // namespace
