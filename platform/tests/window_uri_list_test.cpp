// File lists dragged from other programs: which entries become file names.
#include <gtest/gtest.h>

#include "platform/window/uri_list.h"

namespace {

struct Case {
  const char* list;
  std::vector<std::string> files;
};

class UriListTest : public ::testing::TestWithParam<Case> {};

TEST_P(UriListTest, LocalFilesAreTakenInOrder) {
  EXPECT_EQ(pl::detail::filesOfUriList(GetParam().list, "drafting-pc"), GetParam().files);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, UriListTest,
    ::testing::Values(
        Case{"file:///home/ann/plan.dta\r\n", {"/home/ann/plan.dta"}},
        Case{"file:///a.dta\r\nfile:///b.dxf", {"/a.dta", "/b.dxf"}},  // last line unended
        Case{"file:///a.dta\nfile:///b.dxf\n", {"/a.dta", "/b.dxf"}},  // bare line feeds
        Case{"# a comment\r\nfile:///a.dta\r\n\r\n", {"/a.dta"}},
        Case{"file:///my%20plans/r%C3%A9sum%C3%A9.dta\r\n", {"/my plans/r\xC3\xA9sum\xC3\xA9.dta"}},
        Case{"file://localhost/a.dta\r\nFILE://DRAFTING-PC/b.dta\r\n", {"/a.dta", "/b.dta"}},
        Case{"file://fileserver/share/a.dta\r\n", {}},                       // another machine
        Case{"http://example.org/a.dta\r\nsmb://x/y\r\n", {}},               // not files
        Case{"file:relative.dta\r\nfile://\r\n", {}},                        // no absolute path
        Case{"file:///bad%2\r\nfile:///bad%zz\r\nfile:///nul%00x\r\n", {}},  // broken escapes
        Case{"", {}}));

}  // namespace
