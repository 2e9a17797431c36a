// The thumbnail file beside a store: its name, its index block, saving,
// deleting, exchanging and cleaning entries' pictures, and stores of
// another extension.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/system_hooks.h"
#include "bridge/bridge_hooks.h"
#include "database/tests/thumbnail_fixture.h"
#include "database/thumbnails.h"

namespace {
using yv::test::ThumbnailFolder;
using yv::test::ThumbnailIndex;

struct NameCase {
  const char* store;
  const char* thumbnails;
};
class ThumbnailName : public ThumbnailFolder, public ::testing::WithParamInterface<NameCase> {};

TEST_P(ThumbnailName, FollowsTheStore) {
  yv::installBridgeHooks();  // the slots are the shell's, as in the program
  useStore(GetParam().store);
  Thumbnail_File_Name();
  std::string slot(256, ' ');
  int length = 0;
  yv::above::getTextSlot(1, slot, length);
  EXPECT_EQ(yv::usedText(slot.substr(0, static_cast<std::size_t>(length))),
            path(GetParam().thumbnails));
}

INSTANTIATE_TEST_SUITE_P(Stores, ThumbnailName,
                         ::testing::Values(NameCase{"A.DTA", "A.TTA"},
                                           NameCase{"A.DTA|GROUND", "A.TTA"},
                                           NameCase{"A.OLD", "A.TTA"}, NameCase{"A", "A.TTA"}));

TEST_F(ThumbnailFolder, MissingFileGivesAnEmptyIndexOrFails) {
  int failed = 0;
  Open_Thumbnail_File(2, failed);
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(Thumbnail_File.index[128], 1);
  EXPECT_EQ(Thumbnail_File.index[2], 0);
  Open_Thumbnail_File(3, failed);
  EXPECT_EQ(failed, 1);
  EXPECT_FALSE(std::filesystem::exists(path("A.TTA")));
}

TEST_F(ThumbnailFolder, ModeThreeReadsTheIndexBlock) {
  const ThumbnailIndex index = indexOf({{0, 3}, {1, 1}, {2, -2}, {121, 0}}, 3);
  ThumbnailIndex withCarried = index;
  withCarried[122] = 77;
  writeThumbnails("A.TTA", withCarried, 3);
  int failed = 0;
  Open_Thumbnail_File(3, failed);
  ASSERT_EQ(failed, 0);
  for (int w = 1; w <= 128; ++w) EXPECT_EQ(Thumbnail_File.index[w], withCarried[w]) << w;
  Close_Unit(yv::thumbnails::kUnit);
}

TEST_F(ThumbnailFolder, SaveIntoANewFileWritesItsIndexBlock) {
  Store_Directory_State.currentEntryKept = 4;
  Save_Thumbnail(1);
  const auto bytes = bytesOf(path("A.TTA"));
  ASSERT_EQ(bytes.size(), 512u);
  EXPECT_EQ(readThumbnails("A.TTA"), ThumbnailIndex{});
  // The picture of entry 4 is asked of the image writer, into this file.
  EXPECT_EQ(yv::rasterLog().calls, 1);
  EXPECT_EQ(yv::rasterLog().b, 4);
  EXPECT_EQ(yv::rasterLog().mode, -7);
  EXPECT_EQ(yv::rasterLog().name, path("A.TTA"));
}

TEST_F(ThumbnailFolder, SaveIntoAnExistingFileKeepsItsPictures) {
  const ThumbnailIndex index = indexOf({{1, 1}, {2, 2}}, 2);
  writeThumbnails("A.TTA", index, 2);
  const auto before = bytesOf(path("A.TTA"));
  Store_Directory_State.currentEntryKept = 2;
  Save_Thumbnail(1);
  EXPECT_EQ(bytesOf(path("A.TTA")), before);
  EXPECT_EQ(yv::rasterLog().b, 2);
}

TEST_F(ThumbnailFolder, ExtraPictureSwitchIsUsedOnce) {
  Drawing_Chooser_Switches.extraPicture = 1;
  Store_Directory_State.currentEntryKept = 1;
  Save_Thumbnail(1);
  EXPECT_EQ(Drawing_Chooser_Switches.extraPicture, 0);
}

struct QuietCase {
  const char* what;
  int saveMode, preview, thumbnail, extra;
  const char* extension;
};
class QuietSave : public ThumbnailFolder, public ::testing::WithParamInterface<QuietCase> {};

TEST_P(QuietSave, WritesNothing) {
  const QuietCase& c = GetParam();
  Misc_Options.Preview = c.preview;
  Drawing_Chooser_Switches = {c.thumbnail, c.extra};
  File_Name_Folders.storeExtension = c.extension;
  Store_Directory_State.currentEntryKept = 1;
  Save_Thumbnail(c.saveMode);
  EXPECT_FALSE(std::filesystem::exists(path("A.TTA"))) << c.what;
  EXPECT_EQ(yv::rasterLog().calls, 0) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, QuietSave,
                         ::testing::Values(QuietCase{"backup", 101, 2, 1, 0, ".DTA"},
                                           QuietCase{"preview off", 1, 1, 1, 0, ".DTA"},
                                           QuietCase{"both switches off", 1, 2, 0, 0, ".DTA"},
                                           QuietCase{"other store extension", 1, 2, 1, 0, ".DSU"}));

TEST_F(ThumbnailFolder, DeletingTwiceKeepsTheBlocksKnown) {
  writeThumbnails("A.TTA", indexOf({{1, 1}, {2, 2}}, 2), 2);
  Delete_Thumbnail(2);
  EXPECT_EQ(readThumbnails("A.TTA")[3], -2);
  Delete_Thumbnail(2);
  EXPECT_EQ(readThumbnails("A.TTA")[3], -2);
  Delete_Thumbnail(5);  // no picture: stays 0
  const ThumbnailIndex after = readThumbnails("A.TTA");
  EXPECT_EQ(after[6], 0);
  EXPECT_EQ(after[2], 1);
  EXPECT_EQ(after[128], 2);
  EXPECT_EQ(bytesOf(path("A.TTA")).size(), 3u * 512);
}

TEST_F(ThumbnailFolder, SwappingExchangesThePictures) {
  writeThumbnails("A.TTA", indexOf({{1, 1}, {3, -2}}, 2), 2);
  Swap_Thumbnail(1, 3);
  const ThumbnailIndex after = readThumbnails("A.TTA");
  EXPECT_EQ(after[2], -2);
  EXPECT_EQ(after[4], 1);
  EXPECT_EQ(after[128], 2);
}

TEST_F(ThumbnailFolder, AnotherStoreExtensionLeavesTheFileAlone) {
  writeThumbnails("A.TTA", indexOf({{1, 1}, {2, 2}}, 2), 2);
  const auto before = bytesOf(path("A.TTA"));
  File_Name_Folders.storeExtension = ".DSU";
  Delete_Thumbnail(1);
  Swap_Thumbnail(1, 2);
  EXPECT_EQ(bytesOf(path("A.TTA")), before);
}

TEST_F(ThumbnailFolder, CleaningWithoutRenumberingCopiesTheFile) {
  ThumbnailIndex index = indexOf({{0, 2}, {1, 1}, {4, -3}}, 3);
  writeThumbnails("A.TTA", index, 3);
  const int entries[] = {4, 1};
  int result = 0;
  Clean_Thumbnails(path("A.DTA"), path("B.DTA"), entries, 2, 0, result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(bytesOf(path("B.TTA")), bytesOf(path("A.TTA")));
}

TEST_F(ThumbnailFolder, CleaningWithRenumberingFollowsTheNewOrder) {
  ThumbnailIndex old = indexOf({{0, 9}, {1, 1}, {2, -4}, {3, 3}, {5, -5}, {7, 2}}, 9);
  for (int w = 122; w <= 127; ++w) old[static_cast<std::size_t>(w)] = w;
  writeThumbnails("A.TTA", old, 9);
  const auto oldBytes = bytesOf(path("A.TTA"));
  const int entries[] = {3, 1};
  int result = 0;
  Clean_Thumbnails(path("A.DTA"), path("B.DTA"), entries, 2, 1, result);
  ASSERT_EQ(result, 1);
  const ThumbnailIndex fresh = readThumbnails("B.TTA");
  EXPECT_EQ(fresh[1], 9);
  EXPECT_EQ(fresh[2], 3);   // old entry 3
  EXPECT_EQ(fresh[3], 1);   // old entry 1
  EXPECT_EQ(fresh[4], -4);  // then the deleted pictures in entry order
  EXPECT_EQ(fresh[5], -5);
  for (int w = 6; w <= 121; ++w) EXPECT_EQ(fresh[w], 0) << w;
  for (int w = 122; w <= 128; ++w) EXPECT_EQ(fresh[w], old[w]) << w;
  EXPECT_EQ(bytesOf(path("B.TTA")).size(), oldBytes.size());
  EXPECT_EQ(bytesOf(path("A.TTA")), oldBytes);  // the source stays
}

TEST_F(ThumbnailFolder, CleaningAStoreWithoutThumbnailsRemovesAnOldTarget) {
  writeThumbnails("B.TTA", indexOf({{1, 1}}, 1), 1);
  const int entries[] = {1};
  int result = 1;
  Clean_Thumbnails(path("A.DTA"), path("B.DTA"), entries, 1, 1, result);
  EXPECT_EQ(result, 0);
  EXPECT_FALSE(std::filesystem::exists(path("B.TTA")));
}

}  // namespace
