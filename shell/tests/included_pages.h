#pragma once
// The pages of a PDF file included into another PDF, taken apart again
// with pdfseparate and read back with poppler's tools: each has the text,
// the size and the picture of the page of the file it came from.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "shell/tests/command_output.h"

namespace frametest {

// "W x H pts" of the page, as pdfinfo gives it (all it said when it gives
// no size).
inline std::string pdfPageSize(const std::string& pdf, int page) {
  const std::string n = std::to_string(page);
  const std::string info = xserver::output("pdfinfo -f " + n + " -l " + n + " '" + pdf + "'");
  const std::size_t at = info.find(" size:");
  if (at == std::string::npos) return info;
  const std::size_t from = info.find_first_not_of(' ', at + 6);
  const std::size_t end = info.find(" pts", from);
  return info.substr(from, end - from);
}

// Pages 1 to count of the included file stand in the PDF from page first
// on; they are split into folder/part<n>.pdf, n their page in the PDF.
inline void expectIncludedPagesUnchanged(const std::string& pdf, int first,
                                         const std::string& included, int count,
                                         const std::string& folder) {
  const std::string from = std::to_string(first), to = std::to_string(first + count - 1);
  ASSERT_EQ(std::system(("pdfseparate -f " + from + " -l " + to + " '" + pdf + "' '" + folder +
                         "/part%d.pdf'")
                            .c_str()),
            0);
  for (int page = 1; page <= count; ++page) {
    SCOPED_TRACE("included page " + std::to_string(page));
    const std::string part = folder + "/part" + std::to_string(first + page - 1) + ".pdf";
    const std::string n = std::to_string(page);
    EXPECT_EQ(xserver::output("pdftotext '" + part + "' -"),
              xserver::output("pdftotext -f " + n + " -l " + n + " '" + included + "' -"));
    EXPECT_EQ(pdfPageSize(part, 1), pdfPageSize(included, page));
    EXPECT_EQ(xserver::output("pdftoppm -r 20 -png '" + part + "' | md5sum"),
              xserver::output("pdftoppm -r 20 -png -f " + n + " -l " + n + " '" + included +
                              "' | md5sum"))
        << "renders as the included file's page";
  }
}

}  // namespace frametest
