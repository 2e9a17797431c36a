#pragma once
// The import settings' tests: a work folder of the test's own (its INIFILES
// copied from the installation, as a first start copies them), the dxf.ini
// there written by the test, the options dialog answered in its window, and
// a restart that is a new run of the program.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "base/directories.h"
#include "base/engine_reset.h"
#include "base/host_path.h"
#include "base/text_window.h"
#include "console/messages.h"
#include "database/tests/dialog_windows.h"
#include "exchange/dwg_kit_frame.h"
#include "exchange/import_ini.h"
#include "exchange/import_session.h"
#include "exchange/import_settings.h"
#include "exchange/tests/import_fixture.h"
#include "exchange/tests/temp_data_home.h"
#include "gui/dialog_script.h"

namespace yv::test {

class ImportSettingsTest : public ImportTest {
 protected:
  void SetUp() override {
    ImportTest::SetUp();
    home_.emplace(std::string("import_settings_") +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    iniFiles_ = yv::hostFileName(yv::iniFilesDir());
    while (!iniFiles_.empty() && iniFiles_.back() == '/') iniFiles_.pop_back();
    ASSERT_TRUE(startDialogWindows());
    clearDialogScript();
  }
  void TearDown() override {
    EXPECT_EQ(dialogStepsLeft(), 0) << "the dialog ended before all its steps";
    clearDialogScript();
    rdwg_session_end();
    rdwg_import_end();
    dwg_kit_stop();
    stopDialogToolkit();
    home_.reset();
    ImportTest::TearDown();
  }
  // A file of the work folder's INIFILES (the shipped one replaced).
  std::string iniFile(const std::string& name) const { return iniFiles_ + "/" + name; }
  std::string writeIni(const std::string& name, const std::string& text) const {
    std::ofstream(iniFile(name), std::ios::binary | std::ios::trunc) << text;
    return iniFile(name);
  }
  void removeIni(const std::string& name) const { std::filesystem::remove(iniFile(name)); }
  std::string iniText(const std::string& name) const {
    std::ifstream in(iniFile(name), std::ios::binary);
    std::ostringstream o;
    o << in.rdbuf();
    return o.str();
  }
  struct Outputs {
    double tolerance = 1e-6;
    int doublePoints = -1, attributeRecords = -1, bits = -1, status = 0;
  };
  // Mode 1: no options dialog; 0: the dialog of an interactive import.
  static Outputs start(int mode = 1, double tolerance = 1e-6) {
    Outputs o;
    o.tolerance = tolerance;
    o.status = mode;
    rdwg_session_start(o.tolerance, o.doublePoints, o.attributeRecords, o.bits, 0, o.status, 0);
    return o;
  }
  // The engine started afresh, as a new run of the program finds it.
  static void restart() {
    stopDialogToolkit();
    yv::resetEngineState();
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    connectHooks(false);
    ASSERT_TRUE(startDialogWindows());
  }
  static int linesWith(const std::string& text) {
    int n = 0;
    for (const std::string& l : lines())
      if (l.find(text) != std::string::npos) ++n;
    return n;
  }
  // The line that names a value or line that did not read.
  static std::string badValueLine(const std::string& path, int line, const std::string& what) {
    return "Bad value in " + path + " line " + std::to_string(line) + ": " + what;
  }
  static std::string badLine(const std::string& path, int line, const std::string& what) {
    return "Bad line in " + path + " line " + std::to_string(line) + ": " + what;
  }

  std::optional<TempDataHome> home_;
  std::string iniFiles_;
};

}  // namespace yv::test
