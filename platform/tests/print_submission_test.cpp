// Documents handed to the print service's lp and to Ghostscript: the
// settings lp gets as separate arguments, the settings of each page in the
// PostScript, and the failures of the programs (refused, stopped for taking
// too long, missing), which fail the document with their own words and
// leave no copy of it behind.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/gdi/caps.h"
#include "platform/print/print_document.h"
#include "platform/print/printer_dc.h"
#include "platform/system.h"
#include "platform/tests/print_service_fixture.h"

namespace {

using pl::print::DeviceMode;
using pl::print::DocInfo;
using pltest::PathFor;
namespace sp = pl::print::sp;
namespace duplex = pl::print::duplex;
namespace orientation = pl::print::orientation;

// A queue with A4 and A5 (A5 named "A5 148 x 210 mm"), both sides on
// either edge, 72 dots per inch.
constexpr const char* kDuplexPpd =
    "*PPD-Adobe: \"4.3\"\n"
    "*DefaultResolution: 72dpi\n"
    "*DefaultPageSize: A4\n"
    "*PageSize A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n"
    "*PageSize A5/A5 148 x 210 mm: \"<</PageSize[420 595]>>setpagedevice\"\n"
    "*PaperDimension A4/A4: \"595 842\"\n"
    "*PaperDimension A5/A5 148 x 210 mm: \"420 595\"\n"
    "*OpenUI *Duplex/2-Sided Printing: PickOne\n"
    "*DefaultDuplex: None\n"
    "*Duplex None/Off: \"<</Duplex false>>setpagedevice\"\n"
    "*Duplex DuplexNoTumble/Long Edge: \"<</Duplex true/Tumble false>>setpagedevice\"\n"
    "*Duplex DuplexTumble/Short Edge: \"<</Duplex true/Tumble true>>setpagedevice\"\n"
    "*CloseUI: *Duplex\n";

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> splitAtNul(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t begin = 0;
  for (std::size_t end; (end = text.find('\0', begin)) != std::string::npos; begin = end + 1)
    parts.push_back(text.substr(begin, end - begin));
  return parts;
}

DeviceMode settings(const char* paper, int orient, int copies = 1, int sides = duplex::Simplex) {
  DeviceMode m;
  std::strncpy(m.paperName, paper, sizeof m.paperName - 1);
  m.orientation = orient;
  m.copies = copies;
  m.duplex = sides;
  return m;
}

DocInfo titled(const std::string& name) {
  DocInfo d;
  d.name = name;
  return d;
}

// A print-service folder with the duplex queue "Office", a temporary folder
// of its own (where the spooled copies go) and a stand-in lp whose script
// is the test's.
class Submission : public pltest::PrintService {
 protected:
  void SetUp() override {
    pltest::PrintService::SetUp();
    dir.write("ppd/Office.ppd", kDuplexPpd);
    std::filesystem::create_directories(dir / "tmp");
    oldLimit_ = pl::print::deliveryTimeLimitMillis();
  }
  void TearDown() override {
    pl::print::setDeliveryTimeLimitMillis(oldLimit_);
    pltest::PrintService::TearDown();
  }
  bool spoolFolderEmpty() const { return std::filesystem::is_empty(dir / "tmp"); }
  // Prints one page on Office with the settings, and the document.
  int printPage(const DeviceMode& mode, const std::string& title) {
    const pl::Hdc dc = pl::print::createPrinterDc("Office", &mode);
    if (dc == 0) return 0;
    int result = pl::print::startDoc(dc, titled(title));
    if (result > 0) {
      EXPECT_GT(pl::print::startPage(dc), 0);
      EXPECT_GT(pl::print::endPage(dc), 0);
      result = pl::print::endDoc(dc);
    }
    pl::deleteDc(dc);
    return result;
  }
  pltest::EnvFor tmp{"TMPDIR", dir / "tmp"};

 private:
  int oldLimit_ = 0;
};

// A stand-in lp that keeps its arguments (NUL after each) and a copy of the
// file it was given (the last argument).
std::string recordingLp(const pltest::TempDir& dir) {
  return pltest::writeProgram(dir, "lp",
                              "printf '%s\\0' \"$@\" > '" + (dir / "args") +
                                  "'\nfor last; do :; done\nexec /bin/cp \"$last\" '" +
                                  (dir / "spooled.ps") + "'\n");
}

TEST_F(Submission, LpGetsTheTitleCopiesPaperSidesAndOrientationAsSeparateArguments) {
  PathFor path(recordingLp(dir));
  const std::string title = "Yorvane - Plan \"A\" of 'Site 3' ; rm -rf $HOME";
  struct Case {
    DeviceMode mode;
    std::vector<std::string> options;
  };
  const Case cases[] = {
      {settings("A5 148 x 210 mm", orientation::Landscape, 3, duplex::Horizontal),
       {"-n", "3", "-o", "media=A5", "-o", "sides=two-sided-long-edge", "-o",
        "orientation-requested=4"}},
      {settings("", orientation::Portrait, 1, duplex::Vertical),
       {"-n", "1", "-o", "media=A4", "-o", "sides=two-sided-short-edge", "-o",
        "orientation-requested=3"}},
      // Settings out of range: one copy at least, a paper the queue lacks
      // gives its default, an unknown duplex mode one side.
      {settings("Tabloid", orientation::Portrait, 0, 7),
       {"-n", "1", "-o", "media=A4", "-o", "sides=one-sided", "-o", "orientation-requested=3"}},
      {settings("A4", orientation::Portrait, 250000),
       {"-n", "9999", "-o", "media=A4", "-o", "sides=one-sided", "-o", "orientation-requested=3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options[1] + " " + c.options[3]);
    ASSERT_GT(printPage(c.mode, title), 0) << pl::print::printError();
    const std::vector<std::string> argv = splitAtNul(slurp(dir / "args"));
    std::vector<std::string> expected = {"-d", "Office", "-t", title};
    expected.insert(expected.end(), c.options.begin(), c.options.end());
    ASSERT_EQ(argv.size(), expected.size() + 1);
    EXPECT_EQ(std::vector<std::string>(argv.begin(), argv.end() - 1), expected);
    EXPECT_FALSE(std::filesystem::exists(argv.back())) << "the spooled file is removed";
    EXPECT_EQ(slurp(dir / "spooled.ps").rfind("%!PS-Adobe-3.0\n", 0), 0u);
    EXPECT_TRUE(spoolFolderEmpty());
  }
}

// The settings of each page as the context had them when the page started.
TEST_F(Submission, EachPageGetsThePaperOrientationAndSidesItWasResetTo) {
  PathFor path(recordingLp(dir));
  const DeviceMode first = settings("A4", orientation::Portrait, 2, duplex::Horizontal);
  const pl::Hdc dc = pl::print::createPrinterDc("Office", &first);
  ASSERT_NE(dc, 0u);
  ASSERT_GT(pl::print::startDoc(dc, titled("Yorvane - pages")), 0);
  ASSERT_GT(pl::print::startPage(dc), 0);
  // No new settings while a page is open.
  const DeviceMode second = settings("A5", orientation::Landscape, 2, duplex::Horizontal);
  EXPECT_EQ(pl::print::resetPrinterDc(dc, &second), 0u);
  ASSERT_GT(pl::print::endPage(dc), 0);
  ASSERT_EQ(pl::print::resetPrinterDc(dc, &second), dc);
  EXPECT_EQ(pl::getDeviceCaps(dc, pl::DeviceCap::PhysicalWidth), 595);
  EXPECT_EQ(pl::getDeviceCaps(dc, pl::DeviceCap::PhysicalHeight), 420);
  ASSERT_GT(pl::print::startPage(dc), 0);
  ASSERT_GT(pl::print::endPage(dc), 0);
  const DeviceMode third = settings("A4", orientation::Portrait, 2, duplex::Simplex);
  ASSERT_EQ(pl::print::resetPrinterDc(dc, &third), dc);
  ASSERT_GT(pl::print::startPage(dc), 0);
  ASSERT_GT(pl::print::endDoc(dc), 0) << pl::print::printError();
  pl::deleteDc(dc);
  const std::string ps = slurp(dir / "spooled.ps");
  const std::size_t p1 =
      ps.find("<< /PageSize [595 842] /Duplex true /Tumble false >> setpagedevice");
  // Turned about the sheet's long edge, a page lying across turns its back
  // upside down.
  const std::size_t p2 =
      ps.find("<< /PageSize [595 420] /Duplex true /Tumble true >> setpagedevice");
  const std::size_t p3 = ps.find("<< /PageSize [595 842] /Duplex false >> setpagedevice");
  ASSERT_NE(p1, std::string::npos) << ps.substr(0, 2000);
  ASSERT_NE(p2, std::string::npos);
  ASSERT_NE(p3, std::string::npos);
  EXPECT_LT(p1, p2);
  EXPECT_LT(p2, p3);
  EXPECT_NE(ps.find("%%Pages: 3\n"), std::string::npos);
  // lp gets the settings the document started with.
  const std::vector<std::string> argv = splitAtNul(slurp(dir / "args"));
  ASSERT_GE(argv.size(), 13u);
  EXPECT_EQ(argv[5], "2");
  EXPECT_EQ(argv[7], "media=A4");
  EXPECT_EQ(argv[9], "sides=two-sided-long-edge");
  EXPECT_EQ(argv[11], "orientation-requested=3");
}

TEST_F(Submission, APrinterOfOneSideIsNeverAskedForSides) {
  dir.write("ppd/Plain.ppd",
            "*PPD-Adobe: \"4.3\"\n*DefaultResolution: 72dpi\n*DefaultPageSize: A4\n"
            "*PaperDimension A4/A4: \"595 842\"\n");
  PathFor path(recordingLp(dir));
  const DeviceMode mode = settings("A4", orientation::Portrait, 1, duplex::Horizontal);
  const pl::Hdc dc = pl::print::createPrinterDc("Plain", &mode);
  ASSERT_NE(dc, 0u);
  DeviceMode used;
  ASSERT_TRUE(pl::print::printerDcMode(dc, used));
  EXPECT_EQ(used.duplex, duplex::Simplex);
  ASSERT_GT(pl::print::startDoc(dc, titled("Yorvane - plain")), 0);
  ASSERT_GT(pl::print::endDoc(dc), 0) << pl::print::printError();
  pl::deleteDc(dc);
  const std::string ps = slurp(dir / "spooled.ps");
  EXPECT_EQ(ps.find("/Duplex"), std::string::npos);
  const std::vector<std::string> argv = splitAtNul(slurp(dir / "args"));
  ASSERT_GE(argv.size(), 10u);
  EXPECT_EQ(argv[9], "sides=one-sided");
}

// lp that refuses the job, hangs past the time limit, or is gone by the
// time the document is delivered; and Ghostscript refusing its input.
TEST_F(Submission, AFailingProgramFailsTheDocumentWithItsWordsAndLeavesNoCopy) {
  pl::print::setDeliveryTimeLimitMillis(400);
  struct Case {
    const char* name;
    const char* printer;
    const char* program;
    const char* script;  // null: removed after the document started
    const char* says;
  };
  const Case cases[] = {
      {"refused", "Office", "lp", "echo 'lp: The printer or class does not exist.' >&2\nexit 1\n",
       "The print service did not take the job for \"Office\": lp: The printer or class does not "
       "exist."},
      {"silent refusal", "Office", "lp", "exit 3\n", "exit code 3"},
      {"hangs", "Office", "lp", "exec /bin/sleep 30\n", "lp did not finish within 1 second"},
      {"missing", "Office", "lp", nullptr, "Could not start"},
      {"converter refuses", "PDF file", "gs", "echo 'Error: /undefined in yvimage' >&2\nexit 1\n",
       "Ghostscript could not make the PDF file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string bin = pltest::writeProgram(dir, c.program, c.script ? c.script : "exit 0\n");
    PathFor path(bin);
    const std::string pdf = dir / "out.pdf";
    const DeviceMode mode = settings("A4", orientation::Portrait);
    const pl::Hdc dc = pl::print::createPrinterDc(c.printer, &mode);
    ASSERT_NE(dc, 0u);
    DocInfo info = titled("Yorvane - failing");
    if (std::string(c.printer) == "PDF file") info.output = pdf;
    ASSERT_GT(pl::print::startDoc(dc, info), 0) << pl::print::printError();
    ASSERT_GT(pl::print::startPage(dc), 0);
    if (!c.script) std::filesystem::remove(bin + "/" + c.program);
    const std::int64_t start = pl::monotonicMillis();
    EXPECT_EQ(pl::print::endDoc(dc), sp::error);
    EXPECT_LT(pl::monotonicMillis() - start, 10'000) << "the hanging program is stopped";
    EXPECT_NE(pl::print::printError().find(c.says), std::string::npos) << pl::print::printError();
    EXPECT_FALSE(pl::print::inDocument(dc));
    EXPECT_TRUE(spoolFolderEmpty());
    EXPECT_FALSE(std::filesystem::exists(pdf));
    pl::deleteDc(dc);
    std::filesystem::remove_all(bin);
  }
}

TEST_F(Submission, TheTimeLimitIsTwoMinutesUnlessSetAndNeverNothing) {
  pl::print::setDeliveryTimeLimitMillis(120'000);
  EXPECT_EQ(pl::print::deliveryTimeLimitMillis(), 120'000);
  pl::print::setDeliveryTimeLimitMillis(-5);
  EXPECT_EQ(pl::print::deliveryTimeLimitMillis(), 1);
}

}  // namespace
