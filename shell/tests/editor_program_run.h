#pragma once
// Runs of the whole program with the real editor: a message bus folder of
// the test's own, and the built yve in the test's installation where the
// program looks for it.
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "shell/tests/program_run.h"

namespace frametest {

class EditorProgramRun : public ProgramRunBase {
 protected:
  void SetUp() override {
    ProgramRunBase::SetUp();
    const std::string bus = root() + "/bus";
    ::mkdir(bus.c_str(), 0700);
    ::setenv("YV_BUS_DIR", bus.c_str(), 1);
    std::filesystem::create_directories(installFile("YVE"));
    std::filesystem::create_symlink(std::filesystem::path(YV_INSTALL_DIR) / "YVE" / "yve",
                                    installFile("YVE/yve"));
  }
  void TearDown() override {
    ::unsetenv("YV_BUS_DIR");
    ProgramRunBase::TearDown();
  }
};

}  // namespace frametest
