// Inquire > Directory (1) and Inquire > Limits (2) in the running program,
// headless. The run saves the fixture drawing (inquire_fixture_drawing.h)
// by File > Save As > Sub-Drawing, clears it and opens it again from the
// File menu, then chooses both menu items: the folders report names the
// opened drawing's store and the work folder; the limits report names the
// program's version, the store and the drawing, and counts the drawing's
// three lines. Each run ends the process, so it runs in a death test.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "shell/tests/inquire_fixture_drawing.h"
#include "shell/tests/inquire_run_steps.h"

namespace {

using frametest::report;
using namespace frametest::inquire;

constexpr Run_Drawing kInquireDrawing{kStoreFile, kEntryName, buildInquireFixture, kLines};
constexpr int kDirectory = 705, kLimits = 706;

void limitsShown() {
  report("limits", linesSinceMark());
  ended();
}

void askLimits() {
  report("directory", linesSinceMark());
  markShown();
  yv::test::postMenuCommand(kLimits);
  whenShown(limitsShown);
}

void askDirectory() {
  markShown();
  yv::test::postMenuCommand(kDirectory);
  whenShown(askLimits);
}

class InquireListingsRun : public InquireRunBase {
 protected:
  InquireListingsRun() : InquireRunBase(kInquireDrawing) {}
  // The line of the report (lines joined by |) that starts with head.
  static std::string lineOf(const std::string& lines, const std::string& head) {
    std::size_t at = 0;
    while (at < lines.size()) {
      const std::size_t end = lines.find('|', at);
      const std::string line = lines.substr(at, end - at);
      if (line.rfind(head, 0) == 0) return line;
      if (end == std::string::npos) break;
      at = end + 1;
    }
    return "(no line " + head + ")";
  }
  static std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
  }
  static bool holds(const std::string& line, const std::string& part) {
    return line.find(part) != std::string::npos;
  }
};

TEST_F(InquireListingsRun, DirectoryNamesTheFoldersAndLimitsCountTheDrawing) {
  const auto r = ran(askDirectory);
  ASSERT_EQ(r.count("ended"), 1u) << "the run did not reach the end";
  // The store was opened from the work folder: the store's folder and the
  // work folder end alike (the folders are shortened to 48 characters, so
  // only their ends are compared).
  const std::string directory = r.at("directory");
  EXPECT_TRUE(holds(lineOf(directory, "Current drawing store:"), "/HOME/YORVANE/WORK/"))
      << directory;
  EXPECT_TRUE(holds(lineOf(directory, "Work folder:"), "\\home\\yorvane\\work\\")) << directory;
  EXPECT_TRUE(holds(lineOf(directory, "Program folder:"), "\\install\\")) << directory;

  const std::string limits = r.at("limits");
  // The version as the installation's version file gives it.
  EXPECT_NE(lineOf(limits, "Version ").find_first_of("0123456789"), std::string::npos) << limits;
  EXPECT_TRUE(holds(lineOf(limits, "Drawing file:"), work() + "/" + kStoreFile)) << limits;
  EXPECT_TRUE(holds(lineOf(limits, "Drawing:"), kEntryName)) << limits;
  // Each kind's highest number in use and its count, in TAB-separated
  // columns of 12.
  EXPECT_EQ(lineOf(limits, "Lines"), "Lines               \t           3\t           3") << limits;
  EXPECT_EQ(lineOf(limits, "Circles"), "Circles             \t           0\t           0")
      << limits;
}

}  // namespace
