// Work folders in the private temporary folder: made 0700 under a fresh
// name, removed with what they hold; nothing outside is ever removed.
#include "base/private_work_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "base/tests/base_fixture.h"

namespace fs = std::filesystem;

namespace {

class PrivateWorkFolder : public basetest::TempFolder {};

TEST_F(PrivateWorkFolder, IsMadePrivateAndFreshAndGoesWithWhatItHolds) {
  const std::string a = yv::makePrivateWorkFolder("yv-test-");
  // The same prefix twice must still give two names, and removing the first folder must not touch
  // the second.
  const std::string b = yv::makePrivateWorkFolder("yv-test-");
  ASSERT_FALSE(a.empty());
  ASSERT_NE(a, b);
  EXPECT_EQ(a.back(), '/');
  struct stat st {};
  ASSERT_EQ(::stat(a.c_str(), &st), 0);
  // The mask drops the file type bits, which st_mode also carries.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  // A file inside a nested folder makes the removal go down the tree; an empty folder would not
  // show that.
  fs::create_directories(a + "inner");
  std::ofstream(a + "inner/work.dxf") << "0\nEOF\n";
  yv::removePrivateWorkFolder(a);
  EXPECT_FALSE(fs::exists(a));
  EXPECT_TRUE(fs::exists(b));
  yv::removePrivateWorkFolder(b);
  EXPECT_FALSE(fs::exists(b));
}

TEST_F(PrivateWorkFolder, AFolderOutsideThePrivateOneIsLeftAlone) {
  const std::string inside = yv::makePrivateWorkFolder("yv-test-");
  ASSERT_FALSE(inside.empty());
  write("keep.txt", "kept");
  // The last name begins with a genuine work folder and climbs out again through "..", so
  // comparing the start of the path is not enough to refuse it.
  const std::string outside[] = {path(""), path("keep.txt"), "", "/",
                                 inside + "../" + fs::path(path("")).filename().string()};
  for (const std::string& folder : outside) yv::removePrivateWorkFolder(folder);
  EXPECT_EQ(read("keep.txt"), "kept");
  yv::removePrivateWorkFolder(inside);
}

}  // namespace
