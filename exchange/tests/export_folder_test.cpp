// The folder of the batch DWG output: made on demand (with the folders
// above it), taken as it is when it exists, and refused, with the error
// and nothing remembered, where a file stands in its place.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/private_work_folder.h"
#include "exchange/export_folder.h"

namespace {

class ExportFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = yv::makePrivateWorkFolder("export-folder-");
    ASSERT_FALSE(root_.empty());
    Export_Folder = {};
  }
  void TearDown() override {
    yv::removePrivateWorkFolder(root_);
    Export_Folder = {};
  }
  std::string root_;
};

TEST_F(ExportFolder, IsMadeOrTakenAndRemembered) {
  for (const std::string& folder : {root_ + "JOBS/HOUSE", root_ + "JOBS/HOUSE"}) {
    int status = -1;
    Make_Export_Folder(folder + "/tail", static_cast<int>(folder.size()), status);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(Export_Folder.dwgFolder, folder);
    EXPECT_FALSE(std::filesystem::exists(folder + "/tail"));  // only length characters count
  }
}

TEST_F(ExportFolder, AFileInItsPlaceIsRefused) {
  const std::string file = root_ + "HOUSE";
  std::ofstream(file) << "not a folder";
  for (const std::string& folder : {file, file + "/INNER"}) {
    int status = 0;
    Make_Export_Folder(folder, static_cast<int>(folder.size()), status);
    EXPECT_NE(status, 0) << folder;
    EXPECT_TRUE(Export_Folder.dwgFolder.empty()) << folder;
  }
  int status = 0;
  Make_Export_Folder(file, 0, status);  // no folder named at all
  EXPECT_NE(status, 0);
}

}  // namespace
