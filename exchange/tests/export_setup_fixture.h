#pragma once
// The set-up tests' fixture: a folder of the test's own for the written
// files, the export's settings at a chosen release and encoding, and the
// kit drawing of the export made and freed around each test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "exchange/dxf_output_state.h"
#include "exchange/export_settings.h"
#include "exchange/export_setup.h"
#include "exchange/tests/exchange_fixture.h"
#include "shell/text_slots.h"

namespace yv::test {

inline void setSlot(int n, const std::string& text) {
  Set_Text_Slot(n, text, static_cast<int>(text.size()));
}

class ExportSetupTest : public ExchangeTest {
 protected:
  void SetUp() override {
    ExchangeTest::SetUp();
    folder_ = std::filesystem::temp_directory_path() /
              ("yv_export_setup_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    // Column 0 of the colour map: every colour itself.
    for (int c = 0; c < 64; ++c) Output_Colour_Map.colour[c][0] = c;
  }
  void TearDown() override {
    wdwg_free_drawing();
    std::error_code ec;
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(folder_, ec);
    ExchangeTest::TearDown();
  }
  std::string file(const std::string& name) const { return (folder_ / name).string(); }

  // The export's drawing of the release, output name in text slot 1, and
  // its tables reset and sized for layerCount layers.
  void newDrawing(int release, int binary, const std::string& output, int layerCount = 4) {
    Export_Settings.acadver = release;
    Export_Settings.binaryDxf = binary;
    setSlot(1, output);
    int status = -1;
    wdwg_new_drawing(status);
    ASSERT_EQ(status, 0);
    ASSERT_NE(Dwg_Work_Buffers.drawing, nullptr);
    wdwg_reset_state();
    wdwg_alloc_tables(layerCount, status);
    ASSERT_EQ(status, 0);
    wdwg_text_styles_init(status);
    ASSERT_EQ(status, 0);
  }
  static void layer(int number, const std::string& name, int colour, int code, int state) {
    setSlot(1, name);
    wdwg_layer(number, colour, code, state, 0);
  }
  adDrawing* dwg() const { return Dwg_Work_Buffers.drawing; }

  std::filesystem::path folder_;
};

}  // namespace yv::test
