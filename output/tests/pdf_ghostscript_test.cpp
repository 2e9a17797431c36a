// Print to PDF with the real Ghostscript: pages captured through the
// PostScript printer into work files, a paper change starting the next
// work file, the conversions and joins read back with poppler's pdfinfo,
// pdftotext and pdftoppm, and an included PDF's pages taken apart again
// with pdfseparate and compared with the fixture's own.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "graphics/offscreen_images.h"
#include "graphics/printer_device.h"
#include "graphics/tests/golden_images.h"
#include "output/pdf_print.h"
#include "output/print_job_state.h"
#include "output/tests/pdf_print_fixture.h"

namespace pdftest {
namespace {

// The shell's own lookup answers through its exit status, with the output thrown away. The name
// goes into the command unquoted, so it has to be a plain program name.
bool have(const char* program) {
  return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

// Single quotes keep spaces, double quotes and percent signs away from the shell. The path must
// not hold a single quote itself, as that would end the quoting.
std::string quoted(const std::string& path) { return "'" + path + "'"; }

// One page's size in whole points ("595 x 842"): a printer's page of whole
// pixels comes within a fraction of a point of its paper.
std::string pageSize(const std::string& pdf, int page) {
  const std::string info = output("pdfinfo -f " + std::to_string(page) + " -l " +
                                  std::to_string(page) + " " + quoted(pdf));
  // pdfinfo pads the page number to four columns, so page 1 reads "Page    1 size:" and page 10
  // has one space fewer. The two paddings cover pages 1 to 99.
  const std::string key =
      "Page " + std::string(page < 10 ? "   " : "  ") + std::to_string(page) + " size:";
  const std::size_t at = info.find(key);
  // Returning the whole output makes a failed comparison show what pdfinfo really said.
  if (at == std::string::npos) return info;
  double width = 0, height = 0;
  if (std::sscanf(info.c_str() + at + key.size(), " %lf x %lf", &width, &height) != 2) return info;
  // Rounding hides the fraction of a point: an A4 page of 595.28 by 841.89 becomes "595 x 842".
  return std::to_string(std::lround(width)) + " x " + std::to_string(std::lround(height));
}

int pageCount(const std::string& pdf) {
  const std::string info = output("pdfinfo " + quoted(pdf));
  const std::size_t at = info.find("Pages:");
  // -1 cannot equal a real page count, so an unreadable PDF fails the comparison. The 6 skips
  // "Pages:", and atoi passes over the blanks that follow.
  return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + 6);
}

// The final dash sends the text to standard output instead of a file beside the PDF.
std::string pageText(const std::string& pdf, int page) {
  return output("pdftotext -layout -f " + std::to_string(page) + " -l " + std::to_string(page) +
                " " + quoted(pdf) + " -");
}

// The page at 20 dots per inch.
devicetest::Image pagePicture(const std::string& pdf, int page, const std::string& stem) {
  devicetest::Image image;
  // With -singlefile the picture is named stem.png without a page number, so the caller knows its
  // name in advance. A second call with the same stem overwrites the first picture.
  const std::string command = "pdftoppm -r 20 -png -singlefile -f " + std::to_string(page) +
                              " -l " + std::to_string(page) + " " + quoted(pdf) + " " +
                              quoted(stem);
  if (std::system(command.c_str()) == 0) devicetest::readPng(stem + ".png", image);
  return image;
}

// Pixels whose colour differs by more than a little.
int differing(const devicetest::Image& a, const devicetest::Image& b) {
  if (a.width != b.width || a.height != b.height) return -1;
  // A pixel counts once, at its first channel that is more than 48 apart: 100 against 148 passes,
  // 100 against 149 counts. This lets slight differences in edge smoothing through.
  int count = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x)
      for (int shift : {0, 8, 16})
        if (std::abs(int((a.pixel(x, y) >> shift) & 255) - int((b.pixel(x, y) >> shift) & 255)) >
            48) {
          ++count;
          break;
        }
  return count;
}

// The paper is given twice: the name and orientation go to the printer device, while paperCode is
// what the split compares from page to page. The two have to agree, or a change of paper goes
// unnoticed. Orientation 1 is portrait and 2 landscape.
struct Page {
  const char* paper;
  int orientation;
  int paperCode;
  const char* text;
};

class PdfGhostscript : public PdfPrint {
 protected:
  void SetUp() override {
    PdfPrint::SetUp();
    programs_.reset();  // the system's programs
    // Skipping here keeps the test body from running, but TearDown still runs. pdfseparate is
    // looked for only in the one test that uses it.
    if (!have("gs") || !have("pdfinfo") || !have("pdftotext") || !have("pdftoppm"))
      GTEST_SKIP() << "Ghostscript and poppler's tools are needed";
  }
  void TearDown() override {
    Print_Job_State_Record& s = Print_Job_State;
    // Still set only when an ASSERT left printSequence halfway; the open document is given up
    // before the base class clears away its files.
    if (s.printerDc != 0) {
      yv::printer::abortDoc(s.printerDc);
      yv::printer::deleteDc(s.printerDc);
    }
    PdfPrint::TearDown();
  }

  // The pages of one multi-page sequence on the "PDF file" printer, as the
  // print road captures them: a new document whenever the paper changes,
  // each page a frame, a diagonal and its text.
  static void printSequence(const std::vector<Page>& pages) {
    // An ASSERT that fails in here returns from this function only; the calling test goes on with
    // its own checks.
    Print_Job_State_Record& s = Print_Job_State;
    s.multiPage = 1;
    s.multiPageFirst = 1;
    for (std::size_t i = 0; i < pages.size(); ++i) {
      const Page& p = pages[i];
      // The codes move along before the split is asked for, because it compares these two fields.
      // For A4, A3, A4 they read 9 then 8 on the second page, and 8 then 9 on the third.
      s.paperSizeBefore = s.paperSizeNow;
      s.paperSizeNow = p.paperCode;
      // Before the first page there is no document to end. A split leaves printerDc at 0, and the
      // block below then opens the next work file; pages of the same paper go on in the open one.
      if (i > 0) split_pdf_on_paper_change();
      if (s.printerDc == 0) {
        s.printerDc = yv::printer::createDc(
            pdf_capture_choice(yv::printer::Choice{"PDF file", p.paper, p.orientation}));
        ASSERT_NE(s.printerDc, 0u);
        ASSERT_GT(yv::printer::startDoc(s.printerDc, "Sequence", pdf_capture_file(), false), 0)
            << yv::printer::lastError();
        s.multiPageFirst = 0;
      }
      ASSERT_GT(yv::printer::startPage(s.printerDc), 0);
      yv::printer::Metrics m;
      ASSERT_TRUE(yv::printer::metrics(s.printerDc, m));
      // Positions are tenths of the page, so the drawing looks alike on any paper. The frame
      // starts at 1/10 and is 8/10 long, which puts its far corner at 9/10, where the diagonal
      // ends. Multiplying before dividing keeps the integer arithmetic from rounding early.
      XDrawRectangle(s.printerDc, 0, 0, m.width / 10, m.height / 10, m.width * 8 / 10,
                     m.height * 8 / 10);
      XDrawLine(s.printerDc, 0, 0, m.width / 10, m.height / 10, m.width * 9 / 10,
                m.height * 9 / 10);
      XDrawImageString(s.printerDc, 0, 0, m.width / 5, m.height / 5, p.text,
                       static_cast<int>(std::string(p.text).size()));
      ASSERT_GT(yv::printer::endPage(s.printerDc), 0);
    }
    // The end of the sequence closes its last document.
    ASSERT_GT(yv::printer::endDoc(s.printerDc), 0) << yv::printer::lastError();
    yv::printer::deleteDc(s.printerDc);
    // Zero tells TearDown that there is no document left to abort.
    s.printerDc = 0;
    s.multiPage = 0;
  }
};

constexpr int kA4 = 9, kA3 = 8;

TEST_F(PdfGhostscript, APaperChangeInTheMiddleGivesThreeWorkFilesJoinedInOrder) {
  const std::string pdf = file("three pages.pdf");
  startPdf(pdf);
  printSequence(
      {{"A4", 1, kA4, "First page"}, {"A3", 2, kA3, "Second page"}, {"A4", 1, kA4, "Third page"}});
  EXPECT_EQ(Print_Job_State.psCount, 3) << "each change of paper starts a work file";
  // The work files are looked for before print_finish_pdf, which joins them and then deletes them.
  for (int n = 0; n < 3; ++n) EXPECT_TRUE(fs::exists(work("tempps" + std::to_string(n) + ".ps")));
  print_finish_pdf();
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(boxes().empty()) << boxes().front().text;
  EXPECT_EQ(workFilesLeft(), std::vector<std::string>{});
  ASSERT_EQ(pageCount(pdf), 3);
  EXPECT_EQ(pageSize(pdf, 1), "595 x 842");
  // A3 on its side is 1190.55 by 841.89 points; an upright page would read "842 x 1191".
  EXPECT_EQ(pageSize(pdf, 2), "1191 x 842") << "the landscape page stays landscape";
  EXPECT_EQ(pageSize(pdf, 3), "595 x 842");
  const char* texts[] = {"First page", "Second page", "Third page"};
  for (int page = 1; page <= 3; ++page)
    EXPECT_NE(pageText(pdf, page).find(texts[page - 1]), std::string::npos)
        << "page " << page << ": " << pageText(pdf, page);

  // The pages against their references.
  for (int page = 1; page <= 3; ++page) {
    SCOPED_TRACE(page);
    const std::string name = "pdf_sequence_page" + std::to_string(page) + ".png";
    const devicetest::Image picture = pagePicture(pdf, page, root_ + "/page");
    const std::string reference = devicetest::dataFile(name.c_str());
    // In updating mode the new picture becomes the reference before it is read back, so the
    // comparison below is then with itself.
    if (devicetest::updating())
      fs::copy_file(root_ + "/page.png", reference, fs::copy_options::overwrite_existing);
    devicetest::Image expected;
    ASSERT_TRUE(devicetest::readPng(reference, expected)) << reference;
    // The limit is half a percent of the pixels: a picture of 166 by 234 may have 194 that differ.
    EXPECT_LE(differing(picture, expected), picture.width * picture.height / 200);
  }
}

TEST_F(PdfGhostscript, AnIncludedPdfKeepsItsPagesUnchanged) {
  if (!have("pdfseparate")) GTEST_SKIP() << "poppler's pdfseparate is needed";
  const std::string fixture = devicetest::dataFile("fixture_pages.pdf");
  const std::string pdf = file("with fixture.pdf");
  startPdf(pdf);
  // An include is refused outside multi-page printing, so the flag is raised for this call;
  // printSequence raises it again for its own pages.
  Print_Job_State.multiPage = 1;
  int status = -1;
  include_pdf_file(fixture, status);
  ASSERT_EQ(status, 0);
  Print_Job_State.multiPage = 0;
  printSequence({{"A4", 1, kA4, "Drawn after"}});
  print_finish_pdf();
  EXPECT_TRUE(boxes().empty());
  ASSERT_EQ(pageCount(pdf), 3);
  EXPECT_NE(pageText(pdf, 3).find("Drawn after"), std::string::npos);
  // pdfseparate puts the page number in place of %d, which gives part1.pdf and part2.pdf. Page 3
  // is the one drawn afterwards and is left out.
  ASSERT_EQ(
      std::system(
          ("pdfseparate -f 1 -l 2 " + quoted(pdf) + " " + quoted(root_ + "/part%d.pdf")).c_str()),
      0);
  for (int page = 1; page <= 2; ++page) {
    SCOPED_TRACE(page);
    const std::string part = root_ + "/part" + std::to_string(page) + ".pdf";
    // Each part holds a single page, so its page 1 is compared with the fixture's page of the
    // loop's number.
    EXPECT_EQ(pageText(part, 1), pageText(fixture, page));
    EXPECT_EQ(pageSize(part, 1), pageSize(fixture, page));
    const devicetest::Image mine = pagePicture(part, 1, root_ + "/mine");
    const devicetest::Image theirs = pagePicture(fixture, page, root_ + "/theirs");
    EXPECT_EQ(differing(mine, theirs), 0);
  }
}

// The fixture has two pages, so the first join gives 2 + 2 = 4. With both input names empty the
// join list is used instead: 2 + 4 = 6. Page 6 is the fixture's last page after two joins, and its
// size shows that it was not scaled.
TEST_F(PdfGhostscript, TwoPdfFilesAndTheJoinListJoinAllTheirPages) {
  const std::string fixture = devicetest::dataFile("fixture_pages.pdf");
  int status = -1;
  merge_to_pdf(file("twice.pdf"), fixture, fixture, status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(pageCount(file("twice.pdf")), 4);
  add_merge_input(fixture);
  add_merge_input(file("twice.pdf"));
  merge_to_pdf(file("six.pdf"), "", "", status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(pageCount(file("six.pdf")), 6);
  EXPECT_EQ(pageSize(file("six.pdf"), 6), "420 x 298");
}

TEST_F(PdfGhostscript, NamesWithQuotesPercentSignsAndDashesAreJustNames) {
  const std::string fixture = devicetest::dataFile("fixture_pages.pdf");
  // Ghostscript takes words with a leading dash for options and a percent sign in an output name
  // for a page number pattern. The name holds both, with spaces and quotes that would split it in
  // a command line put together carelessly.
  const std::string odd = file("-dNOSAFER \" -sDEVICE=txtwrite 100% #2 \".pdf");
  fs::copy_file(fixture, file("-in.pdf"));
  int status = -1;
  merge_to_pdf(odd, fixture, file("-in.pdf"), status);
  ASSERT_EQ(status, 0);
  ASSERT_TRUE(fs::exists(odd)) << "the output is the file named, nothing else";
  EXPECT_EQ(pageCount(odd), 4);
  // A name cut at a space or changed at the percent sign would leave an additional file in this
  // folder, and the count would show it.
  int files = 0;
  for (const auto& e : fs::directory_iterator(root_)) files += e.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, 3) << "the fixture's copy, the join and the location file";
}

}  // namespace
}  // namespace pdftest
