#pragma once
// The import tests' fixture: the exchange fixture with text slots kept here,
// and files written for a test into a folder of its own.
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "exchange/tests/exchange_fixture.h"
#include "exchange/tests/temp_data_home.h"

namespace yv::test {

class ImportTest : public ExchangeTest {
 protected:
  void SetUp() override {
    ExchangeTest::SetUp();
    // A work folder of the test's own: an import finds and may write back
    // the settings files there, never in the user's own work folder.
    importHome_.emplace("yv_import_home");
    slots() = {};
    yv::System_Hooks hooks;
    hooks.showBox = [](const std::string& text, const std::string& caption, unsigned style) {
      boxes().push_back({text, caption, style});
      return boxAnswer();
    };
    hooks.getTextSlot = [](int n, std::string& text, int& length) {
      const std::string& kept = slots()[static_cast<std::size_t>(n) % slots().size()];
      text = kept;
      length = static_cast<int>(kept.size());
    };
    hooks.setTextSlot = [](int n, const std::string& text, int length) {
      slots()[static_cast<std::size_t>(n) % slots().size()] =
          text.substr(0, static_cast<std::size_t>(std::max(length, 0)));
    };
    yv::setSystemHooks(hooks);
    folder_ = std::filesystem::temp_directory_path() /
              ("yv_import_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    std::filesystem::remove_all(folder_);
    importHome_.reset();
    ExchangeTest::TearDown();
  }
  static std::array<std::string, 16>& slots() {
    static std::array<std::string, 16> kept;
    return kept;
  }
  // Writes the bytes into a file of the test's folder; gives its path.
  std::string writeFile(const std::string& name, const std::string& bytes) const {
    const std::string path = (folder_ / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  std::filesystem::path folder_;
  std::optional<TempDataHome> importHome_;
};

}  // namespace yv::test
