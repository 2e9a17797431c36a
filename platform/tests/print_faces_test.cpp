// Printed texts in the faces the screen draws them with: embedded once per
// PostScript document, and read back through Ghostscript (the PostScript,
// and the PDF of the "PDF file" printer with poppler's pdffonts, pdftotext
// and pdftoppm). Faces that cannot be embedded fall back to standard faces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/fonts/font.h"
#include "platform/fonts/font_face.h"
#include "platform/gdi/caps.h"
#include "platform/gdi/draw.h"
#include "platform/gdi/objects.h"
#include "platform/print/postscript.h"
#include "platform/print/postscript_faces.h"
#include "platform/print/print_document.h"
#include "platform/print/printer_dc.h"
#include "platform/system.h"
#include "platform/tests/gdi_test_support.h"
#include "platform/tests/print_service_fixture.h"
#include "platform/window/test.h"

namespace {

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool run(const std::vector<std::string>& argv) {
  pl::Process p;
  if (!p.start(argv)) return false;
  return p.wait() == 0;
}

// A program's standard output, through a file.
bool runInto(std::vector<std::string> argv, const std::string& file, std::string& output) {
  if (!run(argv)) return false;
  output = slurp(file);
  return true;
}

bool haveTools() {
  return run({"gs", "-q", "-dNODISPLAY", "-dBATCH", "-dNOPAUSE", "-c", "quit"}) &&
         run({"sh", "-c", "command -v pdftotext pdffonts pdftoppm >/dev/null"});
}

pl::print::DeviceMode a6At72() {
  pl::print::DeviceMode m;
  std::strncpy(m.paperName, "A6", sizeof m.paperName - 1);
  m.orientation = 1;
  m.resolution = 72;
  return m;
}

pl::Hfont fontOf(const char* face, int height) {
  pl::LogFont lf;
  lf.faceName = face;
  lf.height = height;
  return pl::createFont(lf);
}

// A Latin text and one of the Western characters Latin-1 lacks (euro,
// S and Z with caron, the OE ligature, curved quotes, dashes, trade mark).
const std::string kLatin =
    "Latin text: Z\xfcrich fa\xe7"
    "ade";
const std::string kWestern = "\x80 \x8a\x9a \x8c\x9c \x93quoted\x94 \x96 \x97 \x99";
const std::string kLatinUtf8 =
    "Latin text: Z\xc3\xbcrich fa\xc3\xa7"
    "ade";
const std::string kWesternUtf8 =
    "\xe2\x82\xac \xc5\xa0\xc5\xa1 \xc5\x92\xc5\x93 \xe2\x80\x9cquoted\xe2\x80\x9d \xe2\x80\x93 "
    "\xe2\x80\x94 \xe2\x84\xa2";

// Draws the two texts (and, on a second page, the Latin one again) on a
// printer's context; the job's result.
int printTexts(const std::string& printer, const std::string& output, const char* face,
               bool twoPages = false) {
  const pl::print::DeviceMode mode = a6At72();
  const pl::Hdc dc = pl::print::createPrinterDc(printer, &mode);
  if (dc == 0) return pl::print::sp::error;
  pl::print::DocInfo info;
  info.name = "Faces";
  info.output = output;
  int result = pl::print::startDoc(dc, info);
  const pl::Hfont font = fontOf(face, -20);
  if (result > 0) {
    const pl::Hgdiobj old = pl::selectObject(dc, font);
    pl::setBkMode(dc, pl::BkMode::Transparent);
    EXPECT_GT(pl::print::startPage(dc), 0);
    pl::textOut(dc, 20, 40, kLatin);
    pl::setTextColour(dc, pl::rgb(0, 0, 160));
    pl::textOut(dc, 20, 90, kWestern);
    EXPECT_GT(pl::print::endPage(dc), 0);
    if (twoPages) {
      EXPECT_GT(pl::print::startPage(dc), 0);
      pl::textOut(dc, 20, 200, kLatin);
      EXPECT_GT(pl::print::endPage(dc), 0);
    }
    result = pl::print::endDoc(dc);
    pl::selectObject(dc, old);
  }
  pl::deleteObject(font);
  pl::deleteDc(dc);
  return result;
}

int count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The box of the pixels that are not white.
pl::Rect inkBox(const pl::Surface& s) {
  pl::Rect box{s.width(), s.height(), 0, 0};
  for (int y = 0; y < s.height(); ++y)
    for (int x = 0; x < s.width(); ++x)
      if ((s.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
        box.left = std::min(box.left, x);
        box.top = std::min(box.top, y);
        box.right = std::max(box.right, x + 1);
        box.bottom = std::max(box.bottom, y + 1);
      }
  return box;
}

class PrintFaces : public pltest::PrintService {
 protected:
  void SetUp() override {
    pltest::PrintService::SetUp();
    if (!haveTools()) GTEST_SKIP() << "Ghostscript or poppler-utils is not installed";
    if (pl::fontFile(font_).find(".ttf") == std::string::npos)
      GTEST_SKIP() << "DejaVu Sans is not installed as a TrueType file";
  }
  void TearDown() override {
    pl::deleteObject(font_);
    pltest::PrintService::TearDown();
  }
  pl::Hfont font_ = fontOf("DejaVu Sans", -20);
};

TEST_F(PrintFaces, APostScriptDocumentEmbedsTheScreensFaceOnceForAllItsPages) {
  const std::string ps = dir / "faces.ps";
  ASSERT_GT(printTexts("PostScript file", ps, "DejaVu Sans", true), 0) << pl::print::printError();
  const std::string text = slurp(ps);
  EXPECT_EQ(count(text, "%%BeginResource: font DejaVuSans\n"), 1);
  EXPECT_EQ(count(text, "/FontType 42 def"), 1);
  // No hex string over the limit (two digits a byte, plus the pad byte).
  std::size_t longest = 0;
  for (std::size_t at = text.find("\n<"); at != std::string::npos; at = text.find("\n<", at + 1)) {
    const std::size_t end = text.find('>', at);
    std::size_t digits = 0;
    for (std::size_t i = at + 2; i < end; ++i) digits += text[i] != '\n';
    longest = std::max(longest, digits);
  }
  EXPECT_GT(longest, 0u);
  EXPECT_LE(longest, 2 * (pl::print::kSfntPiece + 1));
  // Ghostscript draws both pages without an error; the second page, after
  // the first one's restore, still has the face.
  ASSERT_TRUE(run({"gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=png16m", "-r72",
                   "-sOutputFile=" + (dir / "page%d.png"), ps}));
  pl::Surface second;
  ASSERT_TRUE(pl::test::readPng(dir / "page2.png", second));
  const pl::Rect box = inkBox(second);
  EXPECT_GE(box.top, 200);
  EXPECT_LT(box.top, 215);
  EXPECT_GT(box.right - box.left, 100);
}

TEST_F(PrintFaces, ThePdfNamesTheEmbeddedFaceAndGivesBothTextsBack) {
  const std::string pdf = dir / "faces.pdf";
  ASSERT_GT(printTexts("PDF file", pdf, "DejaVu Sans"), 0) << pl::print::printError();
  std::string fonts;
  ASSERT_TRUE(runInto({"sh", "-c", "pdffonts '" + pdf + "' > '" + (dir / "fonts.txt") + "'"},
                      dir / "fonts.txt", fonts));
  SCOPED_TRACE(fonts);
  std::istringstream lines(fonts);
  bool listed = false;
  for (std::string line; std::getline(lines, line);)
    if (line.find("DejaVuSans") != std::string::npos) {
      listed = true;
      EXPECT_NE(line.find("TrueType"), std::string::npos);
      EXPECT_NE(line.find(" yes "), std::string::npos);  // embedded
    }
  EXPECT_TRUE(listed);
  EXPECT_EQ(fonts.find("Helvetica"), std::string::npos);
  std::string text;
  ASSERT_TRUE(runInto({"pdftotext", pdf, dir / "text.txt"}, dir / "text.txt", text));
  EXPECT_NE(text.find(kLatinUtf8), std::string::npos) << text;
  EXPECT_NE(text.find(kWesternUtf8), std::string::npos) << text;

  // The page as poppler draws it, against the reference picture.
  ASSERT_TRUE(run({"pdftoppm", "-png", "-r", "72", "-singlefile", pdf, dir / "pdf"}));
  pl::Surface page;
  ASSERT_TRUE(pl::test::readPng(dir / "pdf.png", page));
  EXPECT_EQ(pl::test::differenceFromReference(page, std::string(YV_TEST_DATA) + "/print_faces.png"),
            "");
}

// A text in the font on one page of the printer, drawn again by the
// screen's raster on a canvas of the page's pixels (at 72 dots per inch
// they are the same): the boxes of their ink.
void printedAndShown(const pltest::TempDir& dir, const pl::LogFont& lf, pl::Rect& printed,
                     pl::Rect& shown) {
  const std::string ps = dir / "text.ps", png = dir / "text.png";
  const pl::print::DeviceMode mode = a6At72();
  const pl::Hdc dc = pl::print::createPrinterDc("PostScript file", &mode);
  ASSERT_NE(dc, 0u);
  pl::print::DocInfo info;
  info.output = ps;
  ASSERT_GT(pl::print::startDoc(dc, info), 0) << pl::print::printError();
  ASSERT_GT(pl::print::startPage(dc), 0);
  const pl::Hfont font = pl::createFont(lf);
  const auto draw = [&](pl::Hdc on) {
    const pl::Hgdiobj old = pl::selectObject(on, font);
    pl::setBkMode(on, pl::BkMode::Transparent);
    // Texts turned upwards start low on the page.
    const bool turned = lf.escapement != 0;
    pl::textOut(on, 10, turned ? 400 : 150, kLatin);
    pl::textOut(on, turned ? 100 : 10, turned ? 400 : 250, kWestern);
    pl::selectObject(on, old);
  };
  draw(dc);
  ASSERT_GT(pl::print::endDoc(dc), 0) << pl::print::printError();
  pl::deleteDc(dc);
  ASSERT_TRUE(run({"gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=png16m", "-r72",
                   "-sOutputFile=" + png, ps}));
  pl::Surface paper;
  ASSERT_TRUE(pl::test::readPng(png, paper));
  pl::testing_support::Canvas screen(paper.width(), paper.height());
  draw(screen.dc);
  pl::deleteObject(font);
  printed = inkBox(paper);
  shown = inkBox(*screen.surface);
}

TEST_F(PrintFaces, PrintedTextStandsWhereAndAsLargeAsOnTheScreen) {
  struct Case {
    const char* face;
    int height, width, escapement, weight;
    bool italic;
    int tolerance;        // pixels: grey edges on the screen, none from gs
    bool madeUp = false;  // bold and italic made up for the face
  };
  // The last face has neither bold nor italic: both are made up, on the
  // screen and on paper.
  const Case cases[] = {
      {"DejaVu Sans", -20, 0, 0, 0, false, 1},
      {"DejaVu Sans", 18, 0, 0, pl::weight::Bold, true, 1},
      {"DejaVu Serif", -14, 8, 0, 0, false, 2},
      {"DejaVu Sans Mono", -12, 0, 900, 0, false, 1},
      {"DejaVu Sans", -16, 0, 300, 0, false, 1},
      {"DejaVu Math TeX Gyre", -20, 0, 0, pl::weight::Bold, true, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.face << " " << c.height << " " << c.escapement);
    pl::LogFont lf;
    lf.faceName = c.face;
    lf.height = c.height;
    lf.width = c.width;
    lf.escapement = c.escapement;
    lf.weight = c.weight;
    lf.italic = c.italic;
    pl::Rect printed, shown;
    printedAndShown(dir, lf, printed, shown);
    SCOPED_TRACE(testing::Message() << printed.left << "," << printed.top << " " << printed.right
                                    << "," << printed.bottom << " / " << shown.left << ","
                                    << shown.top << " " << shown.right << "," << shown.bottom);
    EXPECT_GT(std::max(shown.right - shown.left, shown.bottom - shown.top), 150);
    EXPECT_GT(shown.top, 0);
    EXPECT_LT(shown.right, 297);
    EXPECT_NEAR(printed.left, shown.left, c.tolerance);
    EXPECT_NEAR(printed.top, shown.top, c.tolerance);
    EXPECT_NEAR(printed.right, shown.right, c.tolerance);
    EXPECT_NEAR(printed.bottom, shown.bottom, c.tolerance);
    const std::string ps = slurp(dir / "text.ps");
    EXPECT_EQ(ps.find(" yvembolden\n") != std::string::npos, c.madeUp);
    EXPECT_EQ(ps.find("[20 0 4 20 0 0] yvttfont") != std::string::npos, c.madeUp);  // slanted
  }
}

TEST_F(PrintFaces, AFaceWithPostScriptOutlinesFallsBackToAStandardFace) {
  const pl::Hfont cff = fontOf("URW Bookman", -20);
  const std::string file = pl::fontFile(cff);
  pl::deleteObject(cff);
  if (file.find(".otf") == std::string::npos) GTEST_SKIP() << "URW Bookman is not installed";
  const std::string ps = dir / "cff.ps", png = dir / "cff.png";
  ASSERT_GT(printTexts("PostScript file", ps, "URW Bookman"), 0) << pl::print::printError();
  const std::string text = slurp(ps);
  EXPECT_EQ(text.find("/FontType 42"), std::string::npos);
  EXPECT_NE(text.find(" yvfont "), std::string::npos);
  ASSERT_TRUE(run({"gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=png16m", "-r72",
                   "-sOutputFile=" + png, ps}));
  pl::Surface page;
  ASSERT_TRUE(pl::test::readPng(png, page));
  EXPECT_GE(inkBox(page).top, 40);
  EXPECT_LT(inkBox(page).top, 60);
}

TEST_F(PrintFaces, ADamagedFaceFileIsAskedOnceAndLeavesNothingInTheDocument) {
  const std::string good = slurp(pl::fontFile(font_));
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {{"truncated", good.substr(0, good.size() / 3)},
                        {"cut in its directory", good.substr(0, 100)},
                        {"emptied", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = dir / "damaged.ttf";
    dir.write("damaged.ttf", c.bytes);
    std::ostringstream out;
    pl::print::ps::beginFaces(out);
    int asked = 0;
    const auto glyphOf = [&](char32_t) {
      ++asked;
      return 1u;
    };
    EXPECT_EQ(pl::print::ps::embeddedFace(out, path, 0, glyphOf), "");
    dir.write("damaged.ttf", good);
    EXPECT_EQ(pl::print::ps::embeddedFace(out, path, 0, glyphOf), "");
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(asked, 0);
    // A new document reads the file again.
    pl::print::ps::beginFaces(out);
    EXPECT_EQ(pl::print::ps::embeddedFace(out, path, 0, glyphOf), "DejaVuSans");
    EXPECT_GT(asked, 0);
  }
}

}  // namespace
