// The main of every test program: GoogleTest's, with two additions. Before
// each test the program's state goes back to its start-up value, so a test
// sees only what it sets up itself, alone or in any order. And a run that
// executes no test fails, unless a filter, a listing or sharding chose that.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "cmake/test_guard.h"

namespace yv::test {
// Puts the program's own state back; a program that links the engine links
// the engine's version (engine_test_state.cpp), the others keep this one.
[[gnu::weak]] void resetProgramState() {}
}  // namespace yv::test

namespace {

class Clean_State_Listener : public ::testing::EmptyTestEventListener {
  // Runs before the test's fixture is made, so its SetUp builds on clean state.
  void OnTestStart(const ::testing::TestInfo&) override { yv::test::resetProgramState(); }
};

// Whether the run was asked to select tests: then running none is no fault.
bool selectionGiven() {
  const std::string filter = GTEST_FLAG_GET(filter);
  return (filter != "*" && !filter.empty()) || GTEST_FLAG_GET(list_tests) ||
         std::getenv("GTEST_TOTAL_SHARDS") != nullptr;
}

// Each test program keeps its own work folder (the default one below
// XDG_DATA_HOME), removed when it ends: test programs running side by side
// never share work files, nor touch the user's own work folder.
struct Own_Data_Home {
  std::string dir;
  Own_Data_Home() {
    std::string pattern = (std::filesystem::temp_directory_path() / "yvtesthomeXXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return;
    dir = pattern;
    ::setenv("XDG_DATA_HOME", dir.c_str(), 1);
  }
  ~Own_Data_Home() {
    std::error_code ignored;
    if (!dir.empty()) std::filesystem::remove_all(dir, ignored);
  }
};

}  // namespace

int main(int argc, char** argv) {
  const Own_Data_Home dataHome;
  yv::test::markTestMainRan();
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new Clean_State_Listener);
  const int result = RUN_ALL_TESTS();
  if (result == 0 && ::testing::UnitTest::GetInstance()->test_to_run_count() == 0 &&
      !selectionGiven()) {
    std::fprintf(stderr, "%s: no test ran\n", argc > 0 ? argv[0] : "test program");
    return 1;
  }
  return result;
}
