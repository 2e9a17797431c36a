#pragma once
// Running KIRN programs in tests: listings assembled with kirnasm into a
// folder of the test's own, started through the loader as the program's
// commands start them, and what the user was shown.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "base/text_window.h"
#include "console/messages.h"
#include "database/program_tables.h"
#include "gui/dialog_script.h"
#include "kirn/cells.h"
#include "kirn/machine.h"
#include "kirn/program_loader.h"
#include "tools/kirnasm/kirn_assembler.h"

namespace yv::test {

// A folder of the test's own that programs are assembled into and run
// from, and what a run left: for fixtures of any base.
class KirnPrograms {
 protected:
  void openFolder() {
    static int serial = 0;
    folder = std::filesystem::temp_directory_path() /
             ("kirn_run_" + std::to_string(getpid()) + "_" + std::to_string(++serial));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  void closeFolder() {
    Kirn_Clear_Slots();
    std::filesystem::remove_all(folder);
  }

  // Writes a file of the test's folder; gives its path.
  std::string write(const std::string& name, const std::string& text) {
    const std::filesystem::path path = folder / name;
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }
  // Assembles the listing into NAME.Y2X and NAME.MAP; gives the path
  // without ".Y2X", as a user starts it.
  std::string program(const std::string& name, const std::string& listing) {
    const yv::kirnasm::Assembly a = yv::kirnasm::assemble(listing);
    EXPECT_TRUE(a.ok) << a.error;
    write(name + ".Y2X", a.y2x);
    write(name + ".MAP", a.map);
    return (folder / name).string();
  }
  // Assembles and runs; gives Load_Run_Kirn's result.
  int run(const std::string& listing, const std::string& name = "PROG") {
    return Load_Run_Kirn(program(name, listing));
  }

  // Whether a line shown to the user holds the text.
  static bool shown(const std::string& text) {
    for (const auto& line : textWindowLines())
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  static std::string allShown() {
    std::string all;
    for (const auto& line : textWindowLines()) all += line + "\n";
    return all;
  }
  static std::string message(int n) { return messageUsed(n); }
  std::string dump() const {
    std::ifstream in(folder / "ST.DUM");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  bool dumpWritten() const { return std::filesystem::exists(folder / "ST.DUM"); }

  // Cells of the slot that ran last.
  static int cellInt(int i) { return yv::kirn::getInt(i); }
  static double cellReal(int i) { return yv::kirn::getReal(i); }

  std::filesystem::path folder;
};

class KirnRun : public ::testing::Test, protected KirnPrograms {
 protected:
  void SetUp() override {
    ASSERT_TRUE(startDialogsWithoutLayout());
    ASSERT_TRUE(setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    openFolder();
  }
  void TearDown() override {
    closeFolder();
    stopDialogToolkit();
  }
};

}  // namespace yv::test
