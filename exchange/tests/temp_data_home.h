#pragma once
// A data folder of the test's own: XDG_DATA_HOME pointed at a fresh folder
// holding yorvane/work, and the previous setting put back when it goes.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "base/directories.h"

namespace yv::test {

class TempDataHome {
 public:
  explicit TempDataHome(const std::string& stem)
      : root_(std::filesystem::temp_directory_path() / (stem + "_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(root_ / "yorvane" / "work");
    if (const char* home = std::getenv("XDG_DATA_HOME")) previous_ = home;
    ::setenv("XDG_DATA_HOME", root_.c_str(), 1);
    yv::resetDirectories();
  }
  ~TempDataHome() {
    if (previous_) {
      ::setenv("XDG_DATA_HOME", previous_->c_str(), 1);
    } else {
      ::unsetenv("XDG_DATA_HOME");
    }
    yv::resetDirectories();
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  TempDataHome(const TempDataHome&) = delete;
  TempDataHome& operator=(const TempDataHome&) = delete;

  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
  std::optional<std::string> previous_;
};

}  // namespace yv::test
