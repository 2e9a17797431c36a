#pragma once
// A print-service configuration folder of its own for each test, named by
// CUPS_SERVERROOT, with an empty ppd/ folder for queue descriptions.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/tests/temp_dir.h"

namespace pltest {

class PrintService : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* old = std::getenv("CUPS_SERVERROOT");
    hadRoot_ = old != nullptr;
    if (hadRoot_) oldRoot_ = old;
    ::setenv("CUPS_SERVERROOT", dir.path().c_str(), 1);
    std::filesystem::create_directories(dir / "ppd");
  }
  void TearDown() override {
    if (hadRoot_)
      ::setenv("CUPS_SERVERROOT", oldRoot_.c_str(), 1);
    else
      ::unsetenv("CUPS_SERVERROOT");
  }
  TempDir dir;

 private:
  bool hadRoot_ = false;
  std::string oldRoot_;
};

}  // namespace pltest
