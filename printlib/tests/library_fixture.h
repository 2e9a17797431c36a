#pragma once
// The print library opened as the main program opens it, with the window
// system it shares with the program brought back to its start.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "platform/window/test.h"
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

}  // namespace printlibtest
