// The part lists of two exchanged entries follow them in the store's parts
// library, whether or not the store keeps thumbnails; a store without a
// library gets none from the exchange.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "database/parts_files.h"
#include "database/tests/thumbnail_fixture.h"
#include "database/thumbnails.h"

namespace {
using yv::test::ThumbnailFolder;

class ThumbnailPartLists : public ThumbnailFolder {
 protected:
  // A library whose header words 1 to 3 name part lists 11, 22 and 33.
  bool makeLibrary() {
    std::string store = Store_Names.current;
    int failed = 0;
    Open_Parts_Library(store, 0, 1, failed);
    if (failed != 0) return false;
    for (int w = 1; w <= 3; ++w)
      Parts_Library_File.header[static_cast<std::size_t>(w - 1)] = 11 * w;
    yv::parts::writeLibraryHeader(failed);
    return failed == 0;
  }
  std::array<int, 3> lists() {
    std::string store = Store_Names.current;
    int failed = 0;
    Open_Parts_Library(store, 0, 0, failed);
    EXPECT_EQ(failed, 0);
    return {Parts_Library_File.header[0], Parts_Library_File.header[1],
            Parts_Library_File.header[2]};
  }
};

TEST_F(ThumbnailPartLists, FollowTheEntriesWithThumbnails) {
  if (!makeLibrary()) GTEST_SKIP() << "the parts library is not built in this tree";
  writeThumbnails("A.TTA", indexOf({{1, 1}}, 1), 1);
  Swap_Thumbnail(1, 3);
  EXPECT_EQ(lists(), (std::array<int, 3>{33, 22, 11}));
  EXPECT_EQ(readThumbnails("A.TTA")[4], 1);
}

TEST_F(ThumbnailPartLists, FollowTheEntriesWithoutThumbnails) {
  if (!makeLibrary()) GTEST_SKIP() << "the parts library is not built in this tree";
  Swap_Thumbnail(2, 3);
  EXPECT_EQ(lists(), (std::array<int, 3>{11, 33, 22}));
  EXPECT_FALSE(std::filesystem::exists(path("A.TTA")));
}

TEST_F(ThumbnailPartLists, NoLibraryIsMadeByTheExchange) {
  Swap_Thumbnail(1, 2);
  EXPECT_FALSE(std::filesystem::exists(path("A.PTA")));
}

TEST_F(ThumbnailPartLists, FollowTheEntriesOfAStoreOfAnotherExtension) {
  if (!makeLibrary()) GTEST_SKIP() << "the parts library is not built in this tree";
  writeThumbnails("A.TTA", indexOf({{1, 1}}, 1), 1);
  const auto pictures = bytesOf(path("A.TTA"));
  File_Name_Folders.storeExtension = ".DSU";
  useStore("A.DSU");
  Swap_Thumbnail(1, 2);
  File_Name_Folders.storeExtension = ".DTA";
  useStore("A.DTA");
  EXPECT_EQ(lists(), (std::array<int, 3>{22, 11, 33}));
  EXPECT_EQ(bytesOf(path("A.TTA")), pictures);
}

}  // namespace
