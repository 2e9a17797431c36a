#pragma once
// A DWG import through a stand-in converter: the test's data folder with a
// dxf.ini whose [DefaultsIn] "DwgConverter" names a small sh script the test
// writes into its own folder, and a "DWG" file (it begins as one and is
// large enough) for the script to turn into the ezdxf fixture DXF.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "database/tests/dialog_windows.h"
#include "gui/dialog_script.h"
#include "exchange/dxf_import.h"
#include "exchange/dxf_import_steps.h"
#include "exchange/import_ini.h"
#include "exchange/import_names.h"
#include "exchange/tests/import_drawing_fixture.h"
#include "exchange/tests/temp_data_home.h"

namespace yv::test {

class DwgConverterTest : public ImportDrawingTest {
 protected:
  void SetUp() override {
    ImportDrawingTest::SetUp();
    home_.emplace("dwg_converter");
    root_ = home_->root();
    work_ = root_ / "yorvane" / "work";
    ASSERT_TRUE(startDialogWindows());
  }
  void TearDown() override {
    stopDialogToolkit();
    home_.reset();
    ImportDrawingTest::TearDown();
  }
  // dxf.ini of the work folder with these [DefaultsIn] lines; false when the
  // import's settings do not read it (the test is then skipped).
  bool useSettings(const std::string& lines) const {
    std::ofstream(work_ / "dxf.ini") << "[DefaultsIn]\n" << lines << "ProbeKey=seen\n";
    return dxf_ini_value("DefaultsIn", "ProbeKey").value_or("") == "seen";
  }
  // An executable sh script of the test's data folder; its path.
  std::string script(const std::string& name, const std::string& body) const {
    const std::filesystem::path path = root_ / name;
    std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
    ::chmod(path.c_str(), 0755);
    return path.string();
  }
  // A stand-in that writes the fixture DXF as its output ($2).
  std::string convertingScript() const {
    return script("convert.sh", "cp '" + fixtureDxf() + "' \"$2\"");
  }
  static std::string fixtureDxf() {
    return (std::filesystem::path(YV_TEST_DATA) / "import_plan_ac1015.dxf").string();
  }
  // A file that begins as a DWG file of the release (release 2000 unless
  // told), of 1500 bytes.
  std::string dwgFile(const std::string& name, const std::string& release = "AC1015") const {
    const std::filesystem::path path = root_ / name;
    std::ofstream(path, std::ios::binary) << release << std::string(1494, '\x01');
    return path.string();
  }
  // Imports the DWG file without the prompt and without the options dialog.
  static int importDwg(const std::string& file) {
    Dxf_Import_Names.dwgName = file;
    int format = 1, picker = 0, status = -99;
    int options = yv::dxf_option::kNameGiven | yv::dxf_option::kQuietStart;
    YVRDXF(format, picker, options, status);
    return status;
  }
  std::filesystem::path root_, work_;
  std::optional<TempDataHome> home_;
};

}  // namespace yv::test
