#pragma once
// A print-service configuration folder of its own for each test, named by
// CUPS_SERVERROOT, with an empty ppd/ folder for queue descriptions; PATH
// set for one test, for stand-ins of the service's programs.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>

#include "platform/system.h"
#include "platform/tests/temp_dir.h"

namespace pltest {

// PATH for one test, restored afterwards.
class PathFor {
 public:
  explicit PathFor(const std::string& value) : old_(pl::getEnv("PATH")) {
    pl::setEnv("PATH", value);
  }
  ~PathFor() {
    if (old_)
      pl::setEnv("PATH", *old_);
    else
      pl::unsetEnv("PATH");
  }
  PathFor(const PathFor&) = delete;
  PathFor& operator=(const PathFor&) = delete;

 private:
  std::optional<std::string> old_;
};

// An environment variable for one test, restored afterwards.
class EnvFor {
 public:
  EnvFor(std::string name, const std::string& value)
      : name_(std::move(name)), old_(pl::getEnv(name_)) {
    pl::setEnv(name_, value);
  }
  ~EnvFor() {
    if (old_)
      pl::setEnv(name_, *old_);
    else
      pl::unsetEnv(name_);
  }
  EnvFor(const EnvFor&) = delete;
  EnvFor& operator=(const EnvFor&) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_;
};

// A shell script written as an executable program dir/bin/name; gives the
// folder.
inline std::string writeProgram(const TempDir& dir, const std::string& name,
                                const std::string& script) {
  const std::string bin = dir / "bin";
  std::filesystem::create_directories(bin);
  dir.write("bin/" + name, "#!/bin/sh\n" + script);
  ::chmod((bin + "/" + name).c_str(), 0755);
  return bin;
}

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
