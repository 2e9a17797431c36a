#pragma once
// The print library opened as the main program opens it, with the window
// system it shares with the program brought back to its start.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/window/test.h"
#include "platform/window/window.h"
#include "printlib/yvdll_exports.h"

namespace printlibtest {

class Library : public ::testing::Test {
 public:
  void SetUp() override {
    pl::test::reset();
    handle = ::dlopen(YVDLL_FILE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << ::dlerror();
  }
  void TearDown() override {
    if (handle != nullptr) ::dlclose(handle);
    pl::test::reset();
  }
  template <typename F>
  F entry(const char* name) {
    return reinterpret_cast<F>(::dlsym(handle, name));
  }
  void* handle = nullptr;
};

// The queues of the print service come from its configuration folder, here a
// fresh one per test named by CUPS_SERVERROOT; description() writes a queue's
// printer description.
class PrintServiceRoot {
 public:
  PrintServiceRoot() {
    std::string pattern = (std::filesystem::temp_directory_path() / "yvdllXXXXXX").string();
    root = ::mkdtemp(pattern.data());
    std::filesystem::create_directories(root + "/ppd");
    if (const char* old = std::getenv("CUPS_SERVERROOT")) {
      oldRoot = old;
      hadRoot = true;
    }
    ::setenv("CUPS_SERVERROOT", root.c_str(), 1);
  }
  ~PrintServiceRoot() {
    if (hadRoot)
      ::setenv("CUPS_SERVERROOT", oldRoot.c_str(), 1);
    else
      ::unsetenv("CUPS_SERVERROOT");
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }
  void description(const std::string& queue, const std::string& text) const {
    std::ofstream(root + "/ppd/" + queue + ".ppd", std::ios::binary) << text;
  }
  std::string root, oldRoot;
  bool hadRoot = false;
};

// A dialog as drawn, compared with its reference picture in the test data
// ("" when they match; YV_UPDATE_REFERENCES=1 writes the reference anew).
inline std::string pictureDifference(pl::Window dialog, const std::string& reference) {
  for (pl::Window child : pl::childrenOf(dialog)) pl::updateWindow(child);
  pl::updateWindow(dialog);
  return pl::test::differenceFromReference(pl::test::windowPixels(dialog),
                                           std::string(PRINTLIB_TEST_DATA) + "/" + reference);
}

}  // namespace printlibtest
