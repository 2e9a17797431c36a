// The writer and the reader take the store and entry they work on as
// arguments: with the current drawing's names and the open store naming
// another store, the chain lands in (and comes from) the one given, and the
// drawing's names change only through the save and load commands.
#include <gtest/gtest.h>

#include <string>

#include "database/store_open.h"
#include "files/drawing_load.h"
#include "files/drawing_names.h"
#include "files/drawing_save.h"
#include "files/tests/drawing_fixture.h"

using namespace yv::test::drawing_fixture;
using yv::drawing::Drawing_Place;

namespace {

// Drops the trailing blanks of a fixed-width name, which would otherwise make it unequal to the
// plain path or entry name it is compared with.
std::string trimmed(std::string_view s) { return std::string(yv::trimmedRight(s)); }

// Each test starts with the drawing's names pointing at entry OLD in D.DTA, while the work is
// given B.DTA. Code that fell back on the recorded names would touch the wrong store, and the
// checks would show it.
class DrawingPlace : public DrawingChain {
 protected:
  void SetUp() override {
    DrawingChain::SetUp();
    // The writer does not create a store that is missing, so B.DTA must exist before a test writes
    // to it.
    makeStore(path("B.DTA"));
    Current_Drawing_Names.storePath.set(path("D.DTA"));
    Current_Drawing_Names.fileName.set(path("D.DTA"));
    Current_Drawing_Names.nameInStore.set("OLD");
  }
  // Leaves D.DTA open on the store unit, as the current store.
  void openCurrentStore() {
    // A lone section end is enough content, since no test reads OLD back. A failed ASSERT returns
    // from this helper only, and the calling test goes on.
    ASSERT_GT(writeEntry(path("D.DTA"), "OLD", {yv::drawing::kSectionEnd}), 0);
    Store_File_State.writeIntent = 0;
    int st = 0;
    Open_Store(yv::fixedField(path("D.DTA"), 256), 1, st);
    ASSERT_EQ(st, 0);
    ASSERT_EQ(yv::store::currentStorePath(), path("D.DTA"));
  }
  // Closes the store after a miss as well, so that one lookup leaves nothing open for the next.
  bool hasEntry(const std::string& store, const std::string& entry) {
    const bool found = positionAtEntry(store, entry) > 0;
    Close_Store(-1);
    return found;
  }
  void expectNamesUnchanged() const {
    EXPECT_EQ(trimmed(Current_Drawing_Names.fileName.view()), path("D.DTA"));
    EXPECT_EQ(trimmed(Current_Drawing_Names.storePath.view()), path("D.DTA"));
    EXPECT_EQ(trimmed(Current_Drawing_Names.nameInStore.view()), "OLD");
  }
  // Unit scales with no shift or turn bring the entities back where they were saved, so they can
  // be compared with a snapshot.
  static bool readBack(const Drawing_Place& source) {
    double sx = 1, sy = 1, sz = 1, ox = 0, oy = 0, oz = 0, a1 = 0, a2 = 0, a3 = 0;
    int opt1 = 0, opt2 = 0;
    return yv::load::readStoreEntry(source, 0, sx, sy, sz, ox, oy, oz, a1, a2, a3, opt1, opt2);
  }
};

TEST_F(DrawingPlace, TheChainLandsInTheStoreGivenNotTheCurrentOne) {
  buildDrawing();
  openCurrentStore();
  int status = -1;
  yv::drawing::writeDrawing(status, {path("B.DTA"), "NEW"}, yv::drawing::writeOptionsForMode(1));
  EXPECT_EQ(status, 0);
  // Has to come before hasEntry, which closes the store itself and would hide one left open.
  EXPECT_FALSE(yv::store::storeOpen());  // opened by the writer, closed by it
  expectNamesUnchanged();
  EXPECT_TRUE(hasEntry(path("B.DTA"), "NEW"));
  EXPECT_FALSE(hasEntry(path("D.DTA"), "NEW"));
  // The same drawing saved the usual way, into the current store: the
  // same words.
  save("NEW", true);
  EXPECT_EQ(readEntry(path("B.DTA"), "NEW", 400), chainOf("NEW", 400));
}

TEST_F(DrawingPlace, BothLayoutsAndASecondSaveRewriteTheEntryGiven) {
  buildDrawing();
  // The layout changes between saves, so an entry of one layout is rewritten by the other, in both
  // directions.
  for (int mode : {1, 21, 1}) {
    int status = -1;
    yv::drawing::writeDrawing(status, {path("B.DTA"), "TWICE"},
                              yv::drawing::writeOptionsForMode(mode));
    EXPECT_EQ(status, 0) << mode;
  }
  positionAtEntry(path("B.DTA"), "TWICE");
  int entries = 0;
  // A slot is taken when its first-record word is above zero. Three saves under one name must
  // leave one taken slot; a save that added an entry would leave more.
  for (int e = 1; e <= yv::store::kEntries; ++e)
    if (Store_Index.at(yv::store::kRowFirstRecordSub, e) > 0) ++entries;
  Close_Store(-1);
  EXPECT_EQ(entries, 1);
  expectNamesUnchanged();
}

TEST_F(DrawingPlace, AStoreThatIsNotThereWritesNothing) {
  buildDrawing();
  // Starts at 0, the value for success, so a nonzero result can only come from the writer.
  int status = 0;
  yv::drawing::writeDrawing(status, {path("NONE.DTA"), "NEW"}, yv::drawing::writeOptionsForMode(1));
  EXPECT_NE(status, 0);
  EXPECT_FALSE(std::filesystem::exists(path("NONE.DTA")));
  EXPECT_FALSE(yv::store::storeOpen());
  expectNamesUnchanged();
}

TEST_F(DrawingPlace, TheSaveCommandNamesTheDrawingAfterTheEntryWritten) {
  buildDrawing();
  int st = 0;
  openForWriting(path("B.DTA"), st);
  ASSERT_EQ(st, 0);
  // Set between opening the store and saving: the entry written must carry this name and not OLD
  // from SetUp.
  Current_Drawing_Names.nameInStore.set("LATER");
  int mode = 1, overwrite = yv::save::kSameEntry, err = 1;
  Save_Drawing(mode, overwrite, err);
  EXPECT_EQ(err, 0);
  EXPECT_EQ(trimmed(Current_Drawing_Names.fileName.view()), path("B.DTA"));
  EXPECT_EQ(trimmed(Current_Drawing_Names.storePath.view()), path("B.DTA"));
  EXPECT_EQ(trimmed(Current_Drawing_Names.nameInStore.view()), "LATER");
  EXPECT_TRUE(hasEntry(path("B.DTA"), "LATER"));
}

TEST_F(DrawingPlace, TheReaderReadsTheStoreGivenAndLeavesTheNames) {
  buildDrawing();
  const Snapshot before = snapshot();
  int status = -1;
  yv::drawing::writeDrawing(status, {path("B.DTA"), "NEW"}, yv::drawing::writeOptionsForMode(1));
  ASSERT_EQ(status, 0);
  freshDrawing();
  // D.DTA holds OLD but no NEW, so a successful read shows that the reader left the open store for
  // the one given.
  openCurrentStore();
  EXPECT_TRUE(readBack({path("B.DTA"), "NEW"}));
  EXPECT_FALSE(yv::store::storeOpen());
  EXPECT_EQ(snapshot().lines, before.lines);
  EXPECT_EQ(snapshot().symbols.size(), before.symbols.size());
  expectNamesUnchanged();
}

TEST_F(DrawingPlace, AMissingStoreOrEntryReadsNothing) {
  // The first source fails at the store, the second at the entry, in a store that exists. No
  // drawing is built here, so a line counted below could only come from the read.
  for (const Drawing_Place& source :
       {Drawing_Place{path("NONE.DTA"), "NEW"}, Drawing_Place{path("B.DTA"), "NONE"}}) {
    EXPECT_FALSE(readBack(source)) << source.store << "|" << source.entry;
    EXPECT_FALSE(yv::store::storeOpen());
    EXPECT_EQ(Drawing_Counts.highest(kLineClass), 0);
    expectNamesUnchanged();
  }
}

}  // namespace
