// Typed file names: the name part of a path is upper-cased in place, its
// folders and the blank padding are left as they were.
#include <gtest/gtest.h>

#include <string>

#include "symbols/file_name_case.h"

namespace {

constexpr int kWhole = 1000;

TEST(UpcaseFileName, UpperCasesTheNamePartOverTheGivenLength) {
  const struct {
    const char* in;
    int length;  // kWhole: the whole text
    const char* out;
  } cases[] = {
      {"c:/dir/file.sym", kWhole, "c:/dir/FILE.SYM"},
      {"c:\\dir\\file.sym", kWhole, "c:\\DIR\\FILE.SYM"},    // after the drive's ":"
      {"dir\\sub\\file.sym", kWhole, "DIR\\SUB\\FILE.SYM"},  // neither "/" nor ":"
      {"   dir\\file.sym   ", kWhole, "   DIR\\FILE.SYM   "},
      {"/home/ann/plan.dta", kWhole, "/home/ann/PLAN.DTA"},
      {"c:/dir/", kWhole, "c:/dir/"},
      {"a:b/c:d", kWhole, "a:b/c:D"},  // the last of either separator
      {"file.sym", 4, "FILE.sym"},     // only the first length characters
      {"c:/dir/file.sym", 0, "c:/dir/file.sym"},
      {"c:/dir/file.sym", -5, "c:/dir/file.sym"},
      {"file", 99, "FILE"},  // a length beyond the text
      {"     ", kWhole, "     "},
      {"", kWhole, ""},
      {"Mixed-Case_9.Sym", kWhole, "MIXED-CASE_9.SYM"},
      {"c:/dir/\xe9t\xe9.sym", kWhole, "c:/dir/\xe9T\xe9.SYM"},  // a-z only
  };
  for (const auto& c : cases) {
    std::string text = c.in;
    Upcase_File_Name(text, c.length == kWhole ? static_cast<int>(text.size()) : c.length);
    EXPECT_EQ(text, c.out) << '"' << c.in << "\" length " << c.length;
  }
}

}  // namespace
