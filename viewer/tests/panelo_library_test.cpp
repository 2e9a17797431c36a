// The binding of the control-panel library: a library file that is absent,
// one without the entry points, and the library loaded from the program
// folder and released again for each command.
#include "viewer/panelo_library.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/dialogs/dialog_test.h"
#include "platform/window/test.h"
#include "viewer/tests/viewer_app_support.h"

namespace vz {
namespace {

class PaneloLibraryTest : public test::ViewerConfigTest {
 protected:
  void SetUp() override {
    test::ViewerConfigTest::SetUp();
    pl::test::reset();
    program_ = path("prog/vuzo3d_c/");
    std::filesystem::create_directories(program_);
  }
  void TearDown() override {
    pl::test::reset();
    test::ViewerConfigTest::TearDown();
  }
  void install(const std::string& library) {
    std::filesystem::copy_file(library, program_ + "libPanelos.so");
  }
  // True while the library file of the program folder is loaded.
  bool loaded() const {
    void* handle = ::dlopen((program_ + "libPanelos.so").c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle != nullptr) ::dlclose(handle);
    return handle != nullptr;
  }
  std::string program_;
};

TEST_F(PaneloLibraryTest, WithoutTheLibraryEveryCommandLogsOneLineAndDoesNothing) {
  int settings[3] = {1, 0, 2};
  {
    CPaneloLibrary library(program_);
    EXPECT_EQ(library.handle, nullptr);
    EXPECT_TRUE(library.scaleBackground(nullptr));
    EXPECT_TRUE(library.output(nullptr));
    EXPECT_TRUE(library.setBackGroundColor(nullptr));
    EXPECT_TRUE(library.centCtrl(0, settings));
  }
  const std::string line = "<Error>: Load " + program_ + "libPanelos.so error!\n";
  EXPECT_EQ(log(), line);
  EXPECT_EQ(settings[2], 2);
}

TEST_F(PaneloLibraryTest, TheLibraryIsLookedForInTheProgramFolderAlone) {
  // A library beside the test program or on the search path is not taken:
  // the path is the program folder's.
  EXPECT_EQ(CPaneloLibrary::libraryPath(program_), program_ + "libPanelos.so");
  EXPECT_EQ(CPaneloLibrary::libraryPath("C:\\vuzo3d_c\\"), "/vuzo3d_c/libPanelos.so");
}

TEST_F(PaneloLibraryTest, ALibraryWithoutTheEntryPointsGivesFalse) {
  // The print library is a library without any of the four.
  install(std::string(YV_INSTALL_DIR) + "/libYVDLL.so");
  CPaneloLibrary library(program_);
  ASSERT_NE(library.handle, nullptr);
  int settings[3] = {1, 1, 1};
  EXPECT_FALSE(library.scaleBackground(nullptr));
  EXPECT_FALSE(library.output(nullptr));
  EXPECT_FALSE(library.setBackGroundColor(nullptr));
  EXPECT_FALSE(library.centCtrl(0, settings));
  EXPECT_EQ(log(), "");
}

TEST_F(PaneloLibraryTest, EachCommandLoadsAndReleasesTheLibrary) {
  install(PANELOS_FILE);
  // A data model whose program folder holds the library.
  CDataModel program;
  program.setModelSection("MODEL0", "");
  ASSERT_TRUE(program.build(program_, config_, program_, ""));
  ASSERT_EQ(program.getProfile()->appDirectory(), program_);
  EXPECT_FALSE(loaded());
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k);
    pl::test::answerDialogButton(1);  // OK
    int settings[3] = {0, 1, 0};
    runCentringDialog(program, settings);
    EXPECT_EQ(settings[1], 1);
    EXPECT_FALSE(loaded());
    ASSERT_EQ(pl::test::shownDialogs().size(), static_cast<std::size_t>(k + 1));
    EXPECT_EQ(pl::test::shownDialogs().back().title, "Centralizing Contral Dialog");
  }
  EXPECT_EQ(log().find("libPanelos.so error"), std::string::npos) << log();
}

}  // namespace
}  // namespace vz
