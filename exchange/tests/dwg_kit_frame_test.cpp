/*
 * Checks the life of the DWG kit and what the user is told when it fails. Starting makes the kit's
 * records, and stopping releases them together with those of the second path. Kit errors take
 * their wording from the kit's last error, so several tests first load a drawing that does not
 * exist to set one. A file error either asks for a retry or raises a flag that ends the import,
 * and reading that flag clears it.
 */
#include "exchange/dwg_kit_frame.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>

#include "base/directories.h"

#include "exchange/tests/exchange_fixture.h"

namespace {

class DwgKitFrame : public yv::test::ExchangeTest {
 protected:
  // Stops the kit and reads the end-of-import flag for its side effect, so neither a running kit
  // nor a raised flag reaches the next test.
  void TearDown() override {
    dwg_kit_stop();
    dwg_kit_import_ended();
    ExchangeTest::TearDown();
  }
};

TEST_F(DwgKitFrame, StartsOnceAndStops) {
  // The second round also shows that the kit can be started again after a stop.
  for (int mode : {0, 1}) {
    ASSERT_EQ(dwg_kit_start(mode), 0);
    EXPECT_TRUE(dwg_kit_started());
    Dwg_Kit_Records* records = dwg_kit_records();
    ASSERT_NE(records, nullptr);
    // A second start keeps the kit and its records as they are.
    EXPECT_EQ(dwg_kit_start(mode), 0);
    EXPECT_EQ(dwg_kit_records(), records);
    dwg_kit_stop();
    EXPECT_FALSE(dwg_kit_started());
    EXPECT_EQ(dwg_kit_records(), nullptr);
  }
  EXPECT_TRUE(boxes().empty());
  EXPECT_TRUE(lines().empty());
}

TEST_F(DwgKitFrame, StopReleasesTheSecondPathsRecords) {
  ASSERT_EQ(dwg_kit_start(0), 0);
  Dwg_Kit_Records* second = dwg_kit_second_records();
  ASSERT_NE(second, nullptr);
  // The second path's records are made once and then handed out again, apart from the main ones.
  EXPECT_EQ(dwg_kit_second_records(), second);
  EXPECT_NE(second, dwg_kit_records());
  dwg_kit_stop();
  dwg_kit_stop();  // stopping a stopped kit is harmless
  dwg_free_import_buffers();
  EXPECT_FALSE(dwg_kit_started());
}

TEST_F(DwgKitFrame, InitFindsTheInstalledInitialisationFile) {
  // Not a value the check accepts, so the call must have set the status itself.
  int status = -5;
  dwg_kit_init(status);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(lines().empty());
}

// An installation without the kit's initialisation file: the user is told
// and nothing starts.
TEST_F(DwgKitFrame, MissingInitialisationFileStartsNothing) {
  // The process number keeps test runs going on at the same time out of each other's folder.
  const std::filesystem::path empty =
      std::filesystem::temp_directory_path() / ("yv_no_kit_" + std::to_string(::getpid()));
  std::filesystem::create_directories(empty);
  const char* install = std::getenv("YV_INSTALL_DIR");
  const char* data = std::getenv("XDG_DATA_HOME");
  // Copied into strings at once, because setenv may invalidate the text getenv pointed to.
  const std::string savedInstall = install ? install : "";
  const std::string savedData = data ? data : "";
  ::setenv("YV_INSTALL_DIR", empty.c_str(), 1);
  ::setenv("XDG_DATA_HOME", empty.c_str(), 1);
  // Needed after each change of the variables, here and when they are put back, so that the
  // folders are worked out anew.
  yv::resetDirectories();
  EXPECT_EQ(dwg_kit_start(0), -1);
  EXPECT_FALSE(dwg_kit_started());
  EXPECT_EQ(dwg_kit_records(), nullptr);
  EXPECT_EQ(lastLine(), "Initialisation file not found: adinit26.dat");
  savedInstall.empty() ? ::unsetenv("YV_INSTALL_DIR")
                       : ::setenv("YV_INSTALL_DIR", savedInstall.c_str(), 1);
  savedData.empty() ? ::unsetenv("XDG_DATA_HOME") : ::setenv("XDG_DATA_HOME", savedData.c_str(), 1);
  yv::resetDirectories();
  std::filesystem::remove_all(empty);
}

TEST_F(DwgKitFrame, KitErrorsAreReportedWithTheKitsText) {
  ASSERT_EQ(adDrawingLoad("/nonexistent/folder/PLAN.DXF"), nullptr);
  ASSERT_EQ(dwg_kit_errno(), AD_ERR_OPEN);
  const std::string kitText = adErrorText(AD_ERR_OPEN);
  ASSERT_FALSE(kitText.empty());
  // 7161 is the caller's own code. The 1 in brackets is the kit's error, left behind by the failed
  // load above.
  EXPECT_EQ(dwg_kit_error(7161), 0);
  ASSERT_EQ(lines().size(), 1u);
  EXPECT_EQ(lastLine(), "DWG kit error 7161 (1): " + kitText);
}

// The same kit error is pending as in the test before; the sign of the code alone keeps it out of
// the text window.
TEST_F(DwgKitFrame, NegativeCodesGoToTheTraceOnly) {
  ASSERT_EQ(adDrawingLoad("/nonexistent/folder/PLAN.DXF"), nullptr);
  EXPECT_EQ(dwg_kit_error(-3324), 0);
  EXPECT_TRUE(lines().empty());
}

// A result of 0 tells the caller to try again, 1 to give up. A retry must leave the end-of-import
// flag down.
TEST_F(DwgKitFrame, ReadFailureAnsweredYesRetries) {
  boxAnswer() = yv::answer::Yes;
  EXPECT_EQ(dwg_kit_io_error(1), 0);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].text, yv::messageUsed(3086));
  EXPECT_EQ(boxes()[0].style & yv::box::ButtonsMask, yv::box::YesNo);
  EXPECT_NE(boxes()[0].style & yv::box::DefaultButton2, 0u);
  EXPECT_FALSE(dwg_kit_import_ended());
}

// A fatal file error used to end the program and lose the user's drawing:
// it ends only the import now, and says so.
TEST_F(DwgKitFrame, FatalFileErrorsEndTheImportNotTheProgram) {
  // Code 1 asks the user, and both No and Cancel count as giving up. Code 2 ends the import though
  // the box is answered with OK.
  const struct {
    int code;
    int answer;
  } cases[] = {{1, yv::answer::No}, {1, yv::answer::Cancel}, {2, yv::answer::Ok}};
  for (const auto& c : cases) {
    // Boxes and lines pile up within a test, so both are emptied for the counts of each row.
    boxes().clear();
    yv::clearTextWindowLines();
    boxAnswer() = c.answer;
    EXPECT_EQ(dwg_kit_io_error(c.code), 1) << c.code;
    EXPECT_EQ(boxes().size(), 1u);
    EXPECT_EQ(lastLine(), yv::messageUsed(2421));
    EXPECT_TRUE(dwg_kit_import_ended());
    EXPECT_FALSE(dwg_kit_import_ended());  // reading the flag clears it
  }
}

// The box shows two numbers: 2 is the code passed in, 1 the kit's own error from the failed load.
TEST_F(DwgKitFrame, NoBuffersBoxNamesTheKitError) {
  ASSERT_EQ(adDrawingLoad("/nonexistent/folder/PLAN.DXF"), nullptr);
  dwg_kit_io_error(2);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].text,
            "Out of memory (code 2, error 1: " + std::string(adErrorText(AD_ERR_OPEN)) + ")");
  EXPECT_EQ(boxes()[0].caption, yv::messageUsed(2669));
}

// Only 1 and 2 have a meaning here; other codes give 0 with no box and no flag.
TEST_F(DwgKitFrame, OtherCodesAreIgnored) {
  for (int code : {0, 3, -1, 99}) EXPECT_EQ(dwg_kit_io_error(code), 0);
  EXPECT_TRUE(boxes().empty());
  EXPECT_FALSE(dwg_kit_import_ended());
}

}  // namespace
