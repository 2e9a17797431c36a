// The polyline fixtures imported whole through the import's entry: every
// kind of polyline and mesh goes through the item loop to its converter,
// and the import ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "database/tests/dialog_windows.h"
#include "exchange/dxf_import.h"
#include "exchange/dxf_import_steps.h"
#include "exchange/import_names.h"
#include "exchange/polyline_state.h"
#include "exchange/tests/import_drawing_fixture.h"
#include "exchange/tests/temp_data_home.h"

namespace fs = std::filesystem;

namespace {

class PolylineImport : public yv::test::ImportDrawingTest {
 protected:
  void SetUp() override {
    ImportDrawingTest::SetUp();
    home_.emplace("polyline_import");
    ASSERT_TRUE(yv::test::startDialogWindows());
  }
  void TearDown() override {
    yv::test::stopDialogToolkit();
    home_.reset();
    ImportDrawingTest::TearDown();
  }
  int import(const std::string& name) {
    const fs::path to = home_->root() / name;
    fs::copy_file(fs::path(YV_TEST_DATA) / name, to, fs::copy_options::overwrite_existing);
    Dxf_Import_Names.dxfName = to.string();
    int format = 0, picker = 0, status = -99;
    int options = yv::dxf_option::kNameGiven | yv::dxf_option::kQuietStart;
    YVRDXF(format, picker, options, status);
    return status;
  }
  std::optional<yv::test::TempDataHome> home_;
};

TEST_F(PolylineImport, FixturesImportToTheEnd) {
  for (const char* file : {"polylines_ac1015.dxf", "polyline_long_ac1009.dxf"}) {
    yv::test::clearDrawingForFiles();
    EXPECT_EQ(import(file), 0) << file << "\n" << said();
    // No polyline is left half read.
    EXPECT_EQ(Rdwg_Polyline.closingPending, 0) << file;
  }
}

}  // namespace
