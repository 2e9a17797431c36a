#pragma once
// A fresh drawing with a fresh journal file in its own temporary directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/units.h"
#include "database/journal.h"
#include "database/tests/fresh_drawing.h"

namespace yv::test {

class FreshJournal : public FreshDrawing {
 protected:
  void SetUp() override {
    FreshDrawing::SetUp();
    dir_ = std::filesystem::temp_directory_path() /
           ("yv_journal_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_suite()->name()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    path_ = (dir_ / yv::journal::kFileName).string();
    ASSERT_EQ(yv::journal::openAt(path_), 0);
  }
  void TearDown() override {
    Close_Unit(yv::journal::kUnit);
    std::filesystem::remove_all(dir_);
  }
  std::filesystem::path dir_;
  std::string path_;
};

}  // namespace yv::test
