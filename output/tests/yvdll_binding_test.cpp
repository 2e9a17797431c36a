/*
 * Loads the library, calls some of its functions through the Yvdll table and checks that freeing
 * it clears the pointers again. The binding is global to the process, so each test that loads the
 * library frees it before it ends.
 */
#include <gtest/gtest.h>

#include <string>

#include "output/yvdll_binding.h"

namespace {
const std::string kLibrary = std::string(YV_INSTALL_DIR) + "/YVDLL.dll";

TEST(YvdllBinding, BindsAllEightEntryPointsByNameAndFreesThem) {
  ASSERT_EQ(yvdllLoad(kLibrary), 1) << yv::yvdllLoadError();
  EXPECT_TRUE(yv::yvdllBound());
  // A null pointer here would crash the calls below, so the test stops instead.
  ASSERT_NE(Yvdll.find_printer_paper_name, nullptr);
  PaperNameTable table{nullptr, 0};
  Yvdll.setup_printer_paper_names("PDF file", &table);
  EXPECT_EQ(Yvdll.find_printer_paper_name(&table, "A4"), 1);
  Yvdll.free_printer_paper_names(&table);
  EXPECT_EQ(Yvdll.dlg_yv_print_options(nullptr, nullptr), -1);  // no block: not shown
  EXPECT_EQ(yvdllLoad(kLibrary), 1);                            // bound once
  yvdllFree();
  EXPECT_FALSE(yv::yvdllBound());
  EXPECT_EQ(Yvdll.write_jpg, nullptr);
  EXPECT_EQ(Yvdll.free_printer_paper_names, nullptr);
}

TEST(YvdllBinding, AMissingLibraryOrEntryPointBindsNothing) {
  // The second name is a library that does exist but lacks the entry points, so a partial binding
  // must be undone too.
  for (const std::string& name :
       {std::string(YV_INSTALL_DIR) + "/NOSUCH.dll", std::string("libm.so.6")}) {
    EXPECT_EQ(yvdllLoad(name), 0) << name;
    EXPECT_FALSE(yv::yvdllBound()) << name;
    EXPECT_EQ(Yvdll.write_jpg, nullptr);
    EXPECT_FALSE(yv::yvdllLoadError().empty());
  }
}

TEST(YvdllBinding, TheDriveFormOfTheLibraryPathIsFound) {
  std::string drive = "C:" + std::string(YV_INSTALL_DIR) + "/YVDLL.dll";
  for (auto& c : drive) c = c == '/' ? '\\' : c;
  ASSERT_EQ(yvdllLoad(drive), 1) << yv::yvdllLoadError();
  yvdllFree();
}
}  // namespace
