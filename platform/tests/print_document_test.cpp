// Print jobs on printer contexts: the PostScript they write (read back with
// Ghostscript where it is installed), the PDF file printer, the queues
// through lp, and the order of the job calls.
#include "platform/print/print_document.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>

#include "platform/dialogs/dialog_test.h"
#include "platform/gdi/caps.h"
#include "platform/gdi/draw.h"
#include "platform/gdi/objects.h"
#include "platform/print/page_recording.h"
#include "platform/print/postscript.h"
#include "platform/print/printer_dc.h"
#include "platform/system.h"
#include "platform/tests/gdi_test_support.h"
#include "platform/tests/print_service_fixture.h"
#include "platform/window/test.h"

namespace {

using pl::print::DeviceMode;
using pl::print::DocInfo;
namespace sp = pl::print::sp;

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty string,
// so a missing output shows up in the callers as a failed comparison, not as an error here.
std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The byte stream RunLengthDecode gives back.
std::string runLengthDecode(const std::string& coded, bool& ended) {
  std::string out;
  ended = false;
  for (std::size_t i = 0; i < coded.size();) {
    // Through unsigned char, because a plain char may be signed and a length byte above 127 would
    // then come out negative and be taken for a literal count.
    const int n = static_cast<unsigned char>(coded[i++]);
    if (n == 128) {
      // The end marker counts when it is the last byte; data after it, or a stream without it,
      // leaves ended false.
      ended = i == coded.size();
      break;
    }
    if (n < 128) {
      // A length byte n below 128 announces n + 1 literal bytes: 2 is followed by three. If the
      // data is cut short, append takes what is there and i passes the end, which stops the loop
      // with ended still false.
      out.append(coded, i, n + 1);
      i += n + 1;
    } else {
      // Above 128 the next byte is repeated 257 - n times: 255 gives two copies and 129 gives the
      // longest run, 128.
      out.append(257 - n, coded[i++]);
    }
  }
  return out;
}

// Collects the encoder's output in a string. The text is complete after finish, which writes the
// digits of a last short group and the "~>" that closes the data.
std::string ascii85(const std::string& bytes) {
  std::ostringstream out;
  pl::print::ps::Ascii85Encoder e(out);
  e.put(bytes);
  e.finish();
  return out.str();
}

TEST(PostScriptCoding, RunLengthGivesTheBytesBackAndStaysSmallForRuns) {
  std::string mixed;
  // Of each eleven positions, those at 0, 1, 3, 6 and 9 hold 7 and the others the low byte of i,
  // so literals and very short runs alternate and the encoder has to switch between them often.
  for (int i = 0; i < 700; ++i) mixed.push_back(static_cast<char>((i * 37) % 11 < 5 ? 7 : i));
  struct Case {
    std::string bytes;
    std::size_t maxCoded;
  };
  // The limits are counted by hand. Nothing is the end marker alone, 1 byte. 300 equal bytes are
  // runs of 128, 128 and 44 at two bytes each plus the marker, 7. Twelve alternating letters are
  // one length byte, 12 literals and the marker, 14. 129 times "a", then "b" and "cc", is a full
  // run (2), the literals "ab" (3), a run of two (2) and the marker, 8.
  const Case cases[] = {
      {"", 1},
      {"x", 3},
      {std::string(300, '\xff'), 7},
      {"abababababab", 14},
      {std::string(129, 'a') + "b" + std::string(2, 'c'), 8},
      {mixed, 800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes.size());
    std::string coded;
    // One encoder takes all the pieces, so a run has to carry on from one put to the next.
    // Restarted for each piece, the 300 equal bytes would make 43 runs and 86 bytes, far over the
    // limit of 7. For the empty case put is not called at all and finish alone writes the marker.
    pl::print::ps::RunLengthEncoder e(coded);
    // In uneven pieces, as rows come.
    for (std::size_t at = 0; at < c.bytes.size(); at += 7)
      e.put({reinterpret_cast<const std::uint8_t*>(c.bytes.data()) + at,
             std::min<std::size_t>(7, c.bytes.size() - at)});
    e.finish();
    bool ended = false;
    EXPECT_EQ(runLengthDecode(coded, ended), c.bytes);
    EXPECT_TRUE(ended);
    EXPECT_LE(coded.size(), c.maxCoded);
  }
}

TEST(PostScriptCoding, Ascii85GroupsZerosAndEnds) {
  // Four bytes become five digits in base 85, each written as its value plus 33.
  EXPECT_EQ(ascii85("Man "), "9jqo^~>\n");
  // A whole group of zeros is shortened to a single "z".
  EXPECT_EQ(ascii85(std::string(4, '\0')), "z~>\n");
  // A last group of one byte gives two digits: 0x61 padded with zeros is 1627389952, whose first
  // base 85 digits are 31 and 14, written "@" and "/".
  EXPECT_EQ(ascii85("a"), "@/~>\n");
  // The length is given because the literal holds zero bytes. The four zeros fall across two
  // groups, "ab" with two of them and two more with "c", so no "z" may appear; the short second
  // group of three bytes gives the four digits "!!$L".
  EXPECT_EQ(ascii85(std::string("ab\0\0\0\0c", 7)), "@:B3:!!$L~>\n");
  // Long data: lines of at most 75 characters, none starting with "%".
  std::string bytes;
  // The step of 131 makes neighbouring bytes differ, so no group is all zeros and the 4000 bytes
  // give a full 5000 digits.
  for (int i = 0; i < 4000; ++i) bytes.push_back(static_cast<char>(i * 131 + 7));
  std::istringstream lines(ascii85(bytes));
  int count = 0;
  for (std::string line; std::getline(lines, line); ++count) {
    EXPECT_LE(line.size(), 76u);
    // A line that begins with "%%" or "%!" could be taken for a structure comment by programs that
    // read the document's comments.
    EXPECT_NE(line.front(), '%');
  }
  // 5000 digits need at least 66 lines of 76 characters, so a count over 60 shows that the text
  // was really broken into lines.
  EXPECT_GT(count, 60);
}

TEST(PostScriptCoding, NumbersIgnoreTheLocale) {
  EXPECT_EQ(pl::print::ps::number(841.8898), "841.8898");
  EXPECT_EQ(pl::print::ps::number(0.12), "0.12");
  EXPECT_EQ(pl::print::ps::number(-72.0), "-72");
  // A value that rounds to nothing loses its sign too: "0", not "-0".
  EXPECT_EQ(pl::print::ps::number(-0.00001), "0");
}

// Pixel corners and centres take a shorter road: the same text.
TEST(PostScriptCoding, WholeAndHalfNumbersAreWrittenAsAnyOther) {
  // The pairs sit at the edges of the short way: -0.5 has a whole part of 0 yet must keep its
  // sign, -0.0 must lose it, and 1e14 is far beyond 32 bits and must be written out in digits
  // without an exponent.
  const std::pair<double, const char*> cases[] = {{2677.5, "2677.5"},
                                                  {-2834.0, "-2834"},
                                                  {0.5, "0.5"},
                                                  {-0.5, "-0.5"},
                                                  {-0.0, "0"},
                                                  {0.0, "0"},
                                                  {-1.5, "-1.5"},
                                                  {9921.0, "9921"},
                                                  {1e14, "100000000000000"},
                                                  {-123456789.5, "-123456789.5"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(pl::print::ps::number(value), text) << value;
}

using pltest::PathFor;

// Runs the interpreter for a moment instead of looking for the file, so a gs that is there but
// fails to run also counts as missing. The tests that read pages back skip themselves when this is
// false.
bool haveGhostscript() {
  pl::Process p;
  if (!p.start({"gs", "-q", "-dNODISPLAY", "-dBATCH", "-dNOPAUSE", "-c", "quit"})) return false;
  return p.wait() == 0;
}

// Ghostscript's picture of a PostScript or PDF file at the given resolution.
bool rasterise(const std::string& file, int dpi, const std::string& png) {
  // False when the program cannot be started and also when it ends with an error code, as it does
  // for a document it cannot interpret.
  pl::Process p;
  if (!p.start({"gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=png16m",
                "-r" + std::to_string(dpi), "-sOutputFile=" + png, file}))
    return false;
  return p.wait() == 0;
}

// With the output left empty a file printer asks for the file in a dialog, so tests that print to
// a file without a dialog have to pass a path.
DocInfo doc(const std::string& name, const std::string& output = "") {
  DocInfo d;
  d.name = name;
  d.output = output;
  return d;
}

// At 72 dots per inch a device pixel is one PostScript point, and in a picture taken at 72 dpi it
// is one pixel again. The tests can therefore check the very coordinates they draw with. A6
// upright is 297 x 420 pixels.
DeviceMode smallPage(const char* paper, int orientation) {
  DeviceMode m;
  std::strncpy(m.paperName, paper, sizeof m.paperName - 1);
  m.orientation = orientation;
  m.resolution = 72;
  return m;
}

// A 4 x 2 picture, bottom row first: red, green, blue, white; black,
// yellow, cyan, magenta on top.
std::vector<std::uint8_t> testPicture() {
  const pl::Pixel colours[] = {0xff0000, 0x00ff00, 0x0000ff, 0xffffff,
                               0x000000, 0xffff00, 0x00ffff, 0xff00ff};
  // Each pixel goes in as blue, green, red, so red, 0xff0000, is the bytes 00 00 ff. A row is 4 x
  // 3 = 12 bytes, already a multiple of four, and needs no padding at its end.
  std::vector<std::uint8_t> bits;
  for (pl::Pixel c : colours) {
    bits.push_back(static_cast<std::uint8_t>(c));
    bits.push_back(static_cast<std::uint8_t>(c >> 8));
    bits.push_back(static_cast<std::uint8_t>(c >> 16));
  }
  return bits;
}

// One page with the picture stretched onto (40, 60, 160 x 80) pixels:
// drawn on the printer's context, or recorded on a recording context of
// the printer's page and played onto the page's whole sheet.
int printTestPage(const std::string& printer, const DeviceMode& mode, const DocInfo& info,
                  bool recorded = false) {
  // Returns the result of endDoc, or that of startDoc when no job began; both are above zero on
  // success. The context is deleted on either way out.
  const pl::Hdc dc = pl::print::createPrinterDc(printer, &mode);
  if (dc == 0) return sp::error;
  int result = pl::print::startDoc(dc, info);
  if (result > 0) {
    EXPECT_GT(pl::print::startPage(dc), 0);
    const std::vector<std::uint8_t> bits = testPicture();
    if (recorded) {
      // The recording's frame is the printer's whole sheet, and it is played onto that same whole
      // sheet below, so it is not scaled and the picture must land on the same pixels as when
      // drawn directly.
      const pl::Rect frame = pl::print::physicalFrame(dc);
      const pl::Hdc recording = pl::print::createRecordingDc(dc, &frame);
      EXPECT_TRUE(pl::print::stretchDibBits(recording, 40, 60, 160, 80, {4, 2, 24, {}}, bits));
      // Closing turns the recording context into the page that can be played; the picture has to
      // be in it by then.
      const auto page = pl::print::closeRecordingDc(recording);
      EXPECT_NE(page, nullptr);
      const pl::Rect sheet{0, 0, pl::getDeviceCaps(dc, pl::DeviceCap::PhysicalWidth),
                           pl::getDeviceCaps(dc, pl::DeviceCap::PhysicalHeight)};
      // A failed EXPECT does not leave the function, so the null page is tested again here before
      // it is dereferenced.
      EXPECT_TRUE(page && pl::print::playRecording(dc, *page, sheet));
    } else {
      EXPECT_TRUE(pl::print::stretchDibBits(dc, 40, 60, 160, 80, {4, 2, 24, {}}, bits));
    }
    EXPECT_GT(pl::print::endPage(dc), 0);
    result = pl::print::endDoc(dc);
  }
  pl::deleteDc(dc);
  return result;
}

// A page's colour at a pixel.
struct At {
  int x, y;
  pl::Pixel colour;
};
// The colours must match exactly, so the points have to lie clear of edges where rounding could
// decide the pixel. Each failure names its point.
void expectColours(const pl::Surface& page, std::span<const At> at) {
  for (const At& a : at) EXPECT_EQ(page.pixel(a.x, a.y), a.colour) << a.x << "," << a.y;
}

// Ghostscript's picture of a PostScript page at 72 dots per inch.
bool readBack(const std::string& ps, const std::string& png, pl::Surface& page) {
  // The picture is read only after Ghostscript succeeded, so a file left from an earlier case is
  // not mistaken for the new page.
  return rasterise(ps, 72, png) && pl::test::readPng(png, page);
}

// Resets the dialog support after each test, because a test here queues answers and counts the
// dialogs shown, and neither may carry over to the next. The reset runs before the base class
// takes its own set-up down.
class PrintJob : public pltest::PrintService {
 protected:
  void TearDown() override {
    pl::test::resetDialogs();
    pltest::PrintService::TearDown();
  }
};

TEST_F(PrintJob, APostScriptPageReadBackShowsThePictureWhereItWasDrawn) {
  if (!haveGhostscript()) GTEST_SKIP() << "Ghostscript (gs) is not installed";
  struct Case {
    int orientation;
    int width, height;  // A6 at 72 dpi
    bool recorded;      // played from a recording of the page
  };
  // Both orientations, drawn directly and through a recording. The same points are checked in all
  // four, so the picture must not move when the sheet is turned or the page is played.
  for (const Case c : {Case{1, 297, 420, false}, Case{2, 420, 297, false}, Case{1, 297, 420, true},
                       Case{2, 420, 297, true}}) {
    SCOPED_TRACE(testing::Message() << c.orientation << (c.recorded ? " recorded" : ""));
    const std::string ps = dir / "page.ps", png = dir / "page.png";
    ASSERT_GT(printTestPage("PostScript file", smallPage("A6", c.orientation), doc("Test page", ps),
                            c.recorded),
              0)
        << pl::print::printError();
    const std::string text = slurp(ps);
    // rfind with position 0 looks at the very start alone, so this asks whether the text begins
    // with these lines.
    EXPECT_EQ(text.rfind("%!PS-Adobe-3.0\n%%Title: (Test page)\n", 0), 0u);
    EXPECT_NE(text.find("%%Pages: 1\n%%EOF\n"), std::string::npos);
    ASSERT_TRUE(rasterise(ps, 72, png));
    pl::Surface page;
    ASSERT_TRUE(pl::test::readPng(png, page));
    EXPECT_EQ(page.width(), c.width);
    EXPECT_EQ(page.height(), c.height);
    // Each source pixel covers 40 x 40 page pixels; the top row of the
    // picture is the last one given.
    const At at[] = {{60, 80, 0x000000},   {100, 80, 0xffff00},  {140, 80, 0x00ffff},
                     {180, 80, 0xff00ff},  {60, 120, 0xff0000},  {100, 120, 0x00ff00},
                     {140, 120, 0x0000ff}, {180, 120, 0xffffff}, {20, 20, 0xffffff},
                     {220, 150, 0xffffff}};
    // The picture covers x 40 to 199 and y 60 to 139, so the points are the centres of its blocks:
    // (60, 80) is in the middle of 40 to 79 by 60 to 99. The last two points lie outside and must
    // still be paper white.
    expectColours(page, at);
  }
}

// Pixels of a picture that are not white inside a box.
int inked(const pl::Surface& page, int left, int top, int right, int bottom) {
  // The right and bottom edges are not part of the box.
  int n = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) n += page.pixel(x, y) != 0xffffffu;
  return n;
}

// Pixels of the given colour inside a box.
int ofColour(const pl::Surface& page, int left, int top, int right, int bottom, pl::Pixel c) {
  // Only exact matches count, so this gives a lower limit for ink with smoothed edges.
  int n = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) n += page.pixel(x, y) == c;
  return n;
}

TEST_F(PrintJob, LinesShapesAndTextDrawnOnThePageAreReadBackWhereDrawn) {
  if (!haveGhostscript()) GTEST_SKIP() << "Ghostscript (gs) is not installed";
  const std::string ps = dir / "drawing.ps", png = dir / "drawing.png";
  const DeviceMode mode = smallPage("A6", 1);  // 297 x 420 pixels
  const pl::Hdc dc = pl::print::createPrinterDc("PostScript file", &mode);
  ASSERT_NE(dc, 0u);
  ASSERT_GT(pl::print::startDoc(dc, doc("Drawing", ps)), 0) << pl::print::printError();
  // Drawn before the page: dropped.
  const pl::Hbrush black = pl::getStockObject(pl::StockObject::BlackBrush);
  // Fills the whole sheet, so if anything of it reached the page the white points near the corners
  // would turn black.
  pl::fillRect(dc, {0, 0, 297, 420}, black);
  ASSERT_GT(pl::print::startPage(dc), 0);
  // Three pixels wide around y = 30, the line covers rows 29 to 31: (21, 31) is still red while
  // (100, 36) is paper.
  const pl::Hpen red = pl::createPen(pl::PenStyle::Solid, 3, pl::rgb(255, 0, 0));
  const pl::Hpen green = pl::createPen(pl::PenStyle::Solid, 1, pl::rgb(0, 255, 0));
  const pl::Hbrush blue = pl::createSolidBrush(pl::rgb(0, 0, 255));
  const pl::Hbrush yellow = pl::createSolidBrush(pl::rgb(255, 255, 0));
  const pl::Hgdiobj oldPen = pl::selectObject(dc, red);
  pl::moveTo(dc, 20, 30);
  pl::lineTo(dc, 200, 30);
  pl::selectObject(dc, green);
  const pl::Hgdiobj oldBrush = pl::selectObject(dc, blue);
  pl::rectangle(dc, 40, 60, 140, 120);
  // Without a pen the ellipse and the triangle are plain fills, so no outline colour can turn up
  // at their points.
  pl::selectObject(dc, pl::getStockObject(pl::StockObject::NullPen));
  pl::selectObject(dc, yellow);
  pl::ellipse(dc, 160, 60, 260, 120);
  const pl::Point triangle[] = {{30, 300}, {130, 300}, {80, 380}};
  pl::polygon(dc, triangle);
  pl::LogFont lf;
  lf.faceName = "Arial";
  lf.height = -40;
  const pl::Hfont font = pl::createFont(lf);
  // The first font already exists and keeps its direction. The escapement counts tenths of a
  // degree, so 900 turns the second font by 90 degrees and its text runs up the page.
  lf.escapement = 900;
  const pl::Hfont upwards = pl::createFont(lf);
  const pl::Hgdiobj oldFont = pl::selectObject(dc, font);
  pl::setBkMode(dc, pl::BkMode::Transparent);
  pl::setTextColour(dc, pl::rgb(200, 0, 200));
  pl::textOut(dc, 150, 160, "Hello");
  // Characters PostScript strings escape.
  pl::textOut(dc, 10, 385, "(\\)");
  // A shape with neither pen nor brush leaves nothing.
  pl::selectObject(dc, pl::getStockObject(pl::StockObject::NullPen));
  // The pen alone is not enough: with a brush still selected the rectangle would be filled. The
  // box around it is checked for ink at the end.
  pl::selectObject(dc, pl::getStockObject(pl::StockObject::NullBrush));
  pl::rectangle(dc, 150, 300, 200, 350);
  pl::selectObject(dc, upwards);
  // The point given is now on the baseline. With the text turned upwards this puts the letters to
  // the left of x = 250 and above y = 400, which the checks for ink rely on.
  pl::setTextAlign(dc, pl::align::Baseline);
  pl::textOut(dc, 250, 400, "Hi");
  // The picture covers what was drawn before it, not what comes after.
  pl::fillRect(dc, {150, 250, 170, 270}, blue);
  const std::vector<std::uint8_t> bits = testPicture();
  // Here each source pixel covers 20 x 20. The blue square lies wholly beneath, so (155, 255) must
  // show the picture's black and (165, 268) its green.
  ASSERT_TRUE(pl::print::stretchDibBits(dc, 140, 240, 80, 40, {4, 2, 24, {}}, bits));
  pl::selectObject(dc, pl::getStockObject(pl::StockObject::BlackPen));
  pl::moveTo(dc, 140, 265);
  pl::lineTo(dc, 220, 265);
  ASSERT_GT(pl::print::endPage(dc), 0);
  ASSERT_GT(pl::print::endDoc(dc), 0) << pl::print::printError();
  // The context gets its first objects back before the created ones are deleted, so none of them
  // is deleted while selected.
  pl::selectObject(dc, oldPen);
  pl::selectObject(dc, oldBrush);
  pl::selectObject(dc, oldFont);
  pl::deleteDc(dc);
  for (const pl::Hgdiobj o : {red, green, blue, yellow, font, upwards}) pl::deleteObject(o);

  pl::Surface page;
  ASSERT_TRUE(readBack(ps, png, page));
  // Stops here if the sheet has another size, since the points below would then mean nothing.
  ASSERT_EQ(page.width(), 297);
  // In groups: blank paper, the red line, the rectangle's fill and its one pixel outline, the
  // shapes without outline, the picture, and the line across it.
  const At at[] = {
      {5, 5, 0xffffff},     {290, 410, 0xffffff},                       // nothing from before
      {100, 30, 0xff0000},  {21, 31, 0xff0000},   {100, 36, 0xffffff},  // the line
      {90, 90, 0x0000ff},   {40, 90, 0x00ff00},   {139, 90, 0x00ff00},  // the rectangle
      {90, 60, 0x00ff00},   {36, 90, 0xffffff},   {90, 124, 0xffffff},
      {210, 90, 0xffff00},  {162, 62, 0xffffff},  {80, 330, 0xffff00},   // ellipse, triangle
      {80, 390, 0xffffff},  {155, 255, 0x000000}, {165, 268, 0x00ff00},  // the picture
      {170, 265, 0x000000}, {210, 265, 0x000000},                        // a line on it
  };
  expectColours(page, at);
  // The text's ink lies in its box, in its colour; the turned text runs up
  // from its baseline point with its letters to the left of it.
  EXPECT_GT(ofColour(page, 150, 160, 260, 205, 0xc800c8), 100);
  // This strip above "Hello" and the one below it must be empty; together with the count before
  // them they hold the text to its own rows.
  EXPECT_EQ(inked(page, 140, 130, 280, 158), 0);
  EXPECT_EQ(inked(page, 140, 208, 280, 235), 0);
  EXPECT_GT(ofColour(page, 205, 330, 250, 400, 0xc800c8), 50);
  EXPECT_EQ(inked(page, 253, 290, 297, 420), 0);
  EXPECT_EQ(inked(page, 200, 402, 297, 420), 0);
  // The brackets and the backslash have meaning inside a PostScript string; unescaped they would
  // end the text early or break the page, and no ink would be found here.
  EXPECT_GT(ofColour(page, 10, 385, 60, 420, 0xc800c8), 20);
  EXPECT_EQ(inked(page, 140, 290, 210, 360), 0);
}

// Clips, frames, filled regions, set pixels and arcs on the page, read back
// where drawn; an inverted rectangle leaves no mark on paper.
TEST_F(PrintJob, ClipsFramesRegionsPixelsAndArcsAreReadBackWhereDrawn) {
  if (!haveGhostscript()) GTEST_SKIP() << "Ghostscript (gs) is not installed";
  const std::string ps = dir / "marks.ps", png = dir / "marks.png";
  const DeviceMode mode = smallPage("A6", 1);  // 297 x 420 pixels
  const pl::Hdc dc = pl::print::createPrinterDc("PostScript file", &mode);
  ASSERT_NE(dc, 0u);
  ASSERT_GT(pl::print::startDoc(dc, doc("Marks", ps)), 0) << pl::print::printError();
  ASSERT_GT(pl::print::startPage(dc), 0);
  const pl::Hbrush blue = pl::createSolidBrush(pl::rgb(0, 0, 255));
  const pl::Hbrush red = pl::createSolidBrush(pl::rgb(255, 0, 0));
  const pl::Hbrush green = pl::createSolidBrush(pl::rgb(0, 255, 0));
  // The whole page filled inside a clip, then the clip removed.
  pl::intersectClipRect(dc, 20, 20, 120, 80);
  // The fill is far larger than the clip, so where it stops is decided by the clip alone: (119,
  // 79) is the last pixel inside, because the right and bottom edges do not belong to the
  // rectangle.
  pl::fillRect(dc, {0, 0, 297, 420}, blue);
  // A region of 0 takes the clip away; left in place it would hide the shapes that follow outside
  // it.
  pl::selectClipRgn(dc, 0);
  pl::frameRect(dc, {150, 20, 250, 80}, red);
  const pl::Hrgn region = pl::createRectRgn(20, 120, 60, 160);
  const pl::Hrgn other = pl::createRectRgn(80, 120, 120, 160);
  // The first region is both a source and the result. The gap between the two squares, x 60 to 79,
  // must stay white, which tells the union from a box around both.
  pl::combineRgn(region, region, other, pl::RegionOp::Or);
  pl::fillRgn(dc, region, green);
  pl::setPixel(dc, 200, 140, pl::rgb(255, 0, 255));
  const pl::Hpen pen = pl::createPen(pl::PenStyle::Solid, 3, pl::rgb(0, 0, 0));
  const pl::Hgdiobj oldPen = pl::selectObject(dc, pen);
  // The upper right quarter of a circle around (200, 250).
  pl::arc(dc, 150, 200, 250, 300, 250, 250, 200, 200);
  pl::selectObject(dc, oldPen);
  // Nothing else is drawn in this area, so a single marked pixel there would show that the
  // inversion reached the page.
  pl::invertRect(dc, {20, 200, 100, 280});
  ASSERT_GT(pl::print::endPage(dc), 0);
  ASSERT_GT(pl::print::endDoc(dc), 0) << pl::print::printError();
  pl::deleteDc(dc);
  for (const pl::Hgdiobj o : {blue, red, green, region, other, pen}) pl::deleteObject(o);

  pl::Surface page;
  ASSERT_TRUE(readBack(ps, png, page));
  ASSERT_EQ(page.width(), 297);
  // The frame's points on its left, top, right and bottom edges lie within the given rectangle:
  // with an exclusive right edge of 250 the last column is 249.
  const At at[] = {
      {70, 50, 0x0000ff},   {21, 21, 0x0000ff},   {119, 79, 0x0000ff},   // inside the clip
      {10, 50, 0xffffff},   {70, 90, 0xffffff},   {130, 50, 0xffffff},   // outside it
      {150, 50, 0xff0000},  {200, 20, 0xff0000},  {249, 50, 0xff0000},   // the frame
      {200, 79, 0xff0000},  {200, 50, 0xffffff},                         // and inside it
      {40, 140, 0x00ff00},  {100, 140, 0x00ff00}, {70, 140, 0xffffff},   // the region
      {200, 140, 0xff00ff}, {202, 140, 0xffffff}, {200, 142, 0xffffff},  // the pixel
  };
  expectColours(page, at);
  // The arc's ink on its quarter (at 45 degrees: 235, 215), none on the
  // others; nothing of the inverted rectangle.
  EXPECT_GT(ofColour(page, 230, 210, 241, 221, 0x000000), 10);
  // The right end of the arc, close to (250, 250), where the quarter starts.
  EXPECT_GT(ofColour(page, 246, 240, 252, 250, 0x000000), 5);
  // The lower half and, on the next line, the left half must be empty. An arc run the wrong way
  // round would cover the other three quarters and leave ink in both.
  EXPECT_EQ(inked(page, 150, 252, 252, 302), 0);
  EXPECT_EQ(inked(page, 150, 195, 198, 252), 0);
  EXPECT_EQ(inked(page, 15, 195, 105, 285), 0);
}

TEST_F(PrintJob, ThePdfFilePrinterWritesAPdfThroughGhostscript) {
  if (!haveGhostscript()) GTEST_SKIP() << "Ghostscript (gs) is not installed";
  // A name with a percent sign, which Ghostscript must not take as a format.
  const std::string pdf = dir / "view 100%.pdf", png = dir / "pdf.png";
  ASSERT_GT(printTestPage("PDF file", smallPage("A6", 1), doc("PDF", pdf)), 0)
      << pl::print::printError();
  EXPECT_EQ(slurp(pdf).rfind("%PDF-", 0), 0u);
  ASSERT_TRUE(rasterise(pdf, 72, png));
  pl::Surface page;
  ASSERT_TRUE(pl::test::readPng(png, page));
  // The centre of the second block in the lower row, so the page in the PDF has its picture in the
  // same place as the PostScript page.
  EXPECT_EQ(page.pixel(100, 120), 0x00ff00u);
  EXPECT_EQ(page.pixel(20, 20), 0xffffffu);
}

TEST_F(PrintJob, WithoutTheirProgramsPdfAndQueuesDoNotStart) {
  // The description file makes a queue called Office known, although there is no lp to send
  // anything to it.
  dir.write("ppd/Office.ppd",
            "*PPD-Adobe: \"4.3\"\n*DefaultPageSize: A4\n*PaperDimension A4/A4: \"595 842\"\n");
  // The path now leads to a folder that holds nothing but the description file, so neither gs nor
  // lp can be found even where they are installed.
  PathFor path(dir / "ppd");
  struct Case {
    const char* printer;
    const char* says;
  };
  for (const Case c : {Case{"PDF file", "Ghostscript"}, Case{"Office", "lp program"}}) {
    SCOPED_TRACE(c.printer);
    const std::string out = dir / "out.pdf";
    const DeviceMode mode = smallPage("A4", 1);
    const pl::Hdc dc = pl::print::createPrinterDc(c.printer, &mode);
    ASSERT_NE(dc, 0u);
    // The missing program is reported when the job starts, not when the context is made. The
    // printer's name is compared as a string, since comparing the two char pointers would not
    // compare the letters.
    EXPECT_EQ(pl::print::startDoc(dc, doc("Job", c.printer == std::string("Office") ? "" : out)),
              sp::error);
    EXPECT_NE(pl::print::printError().find(c.says), std::string::npos) << pl::print::printError();
    // A start that failed must leave the context outside a document and must not leave an empty
    // output file behind.
    EXPECT_FALSE(pl::print::inDocument(dc));
    EXPECT_FALSE(std::filesystem::exists(out));
    pl::deleteDc(dc);
  }
}

TEST_F(PrintJob, AQueueGetsThePostScriptThroughLp) {
  dir.write("ppd/Office.ppd",
            "*PPD-Adobe: \"4.3\"\n*DefaultResolution: 72dpi\n*DefaultPageSize: A4\n"
            "*PaperDimension A4/A4: \"595 842\"\n");
  // A stand-in lp that keeps its arguments and a copy of the file.
  const std::string bin = dir / "bin";
  std::filesystem::create_directories(bin);
  dir.write("bin/lp", "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + (dir / "args") +
                          "'\nwhile [ $# -gt 1 ]; do shift; done\nexec /bin/cp \"$1\" '" +
                          (dir / "spooled.ps") + "'\n");
  ::chmod((bin + "/lp").c_str(), 0755);
  PathFor path(bin);
  // The mode is left at its defaults, so the 595 x 842 page size found in the spooled file has to
  // come from the queue's description.
  DeviceMode mode;
  ASSERT_GT(printTestPage("Office", mode, doc("Vuzo3D printing")), 0) << pl::print::printError();
  std::istringstream args(slurp(dir / "args"));
  std::vector<std::string> argv;
  for (std::string a; std::getline(args, a);) argv.push_back(a);
  // Stops here on another count, because the lines below index into the list.
  ASSERT_EQ(argv.size(), 13u);
  EXPECT_EQ(argv[0], "-d");
  EXPECT_EQ(argv[1], "Office");
  EXPECT_EQ(argv[2], "-t");
  // The title holds a space and must still arrive as one argument.
  EXPECT_EQ(argv[3], "Vuzo3D printing");
  EXPECT_FALSE(std::filesystem::exists(argv.back())) << "the spooled file is removed";
  const std::string spooled = slurp(dir / "spooled.ps");
  EXPECT_EQ(spooled.rfind("%!PS-Adobe-3.0\n", 0), 0u);
  EXPECT_NE(spooled.find("<< /PageSize [595 842] >> setpagedevice"), std::string::npos);
  EXPECT_NE(spooled.find("%%Pages: 1\n"), std::string::npos);
}

TEST_F(PrintJob, JobCallsOutOfOrderFailAndLeaveNothing) {
  const DeviceMode mode = smallPage("A6", 1);
  const pl::Hdc dc = pl::print::createPrinterDc("PostScript file", &mode);
  ASSERT_NE(dc, 0u);
  const std::vector<std::uint8_t> bits = testPicture();
  // Before startDoc no page can begin or end, no document can end and no picture is accepted.
  EXPECT_EQ(pl::print::startPage(dc), sp::error);
  EXPECT_EQ(pl::print::endPage(dc), sp::error);
  EXPECT_EQ(pl::print::endDoc(dc), sp::error);
  EXPECT_FALSE(pl::print::stretchDibBits(dc, 0, 0, 10, 10, {4, 2, 24, {}}, bits));
  const std::string ps = dir / "a.ps";
  ASSERT_GT(pl::print::startDoc(dc, doc("A", ps)), 0);
  // A second start is refused and the first document stays open, as the page begun below shows.
  EXPECT_EQ(pl::print::startDoc(dc, doc("B", ps)), sp::error);
  // Inside a document but outside a page there is still nowhere to put a picture.
  EXPECT_FALSE(pl::print::stretchDibBits(dc, 0, 0, 10, 10, {4, 2, 24, {}}, bits));
  ASSERT_GT(pl::print::startPage(dc), 0);
  EXPECT_EQ(pl::print::startPage(dc), sp::error);
  // Images that are not whole 24-bit pictures are refused.
  EXPECT_FALSE(pl::print::stretchDibBits(dc, 0, 0, 10, 10, {4, 3, 24, {}}, bits));
  // The refused sizes are 4 x 3 at 24 bits, which needs 36 bytes where the picture has 24, then a
  // depth of 8 bits, then a width of nothing.
  EXPECT_FALSE(pl::print::stretchDibBits(dc, 0, 0, 10, 10, {4, 2, 8, {}}, bits));
  EXPECT_FALSE(pl::print::stretchDibBits(dc, 0, 0, 10, 10, {0, 2, 24, {}}, bits));
  // Aborted: the file goes.
  EXPECT_GT(pl::print::abortDoc(dc), 0);
  EXPECT_FALSE(std::filesystem::exists(ps));
  // A document ended inside its page ends the page.
  ASSERT_GT(pl::print::startDoc(dc, doc("C", ps)), 0);
  ASSERT_GT(pl::print::startPage(dc), 0);
  EXPECT_GT(pl::print::endDoc(dc), 0);
  // The page end written by endDoc must be complete: the showpage that prints the sheet, and a
  // page count of 1.
  EXPECT_NE(slurp(ps).find("showpage\n%%PageTrailer\n%%Trailer\n%%Pages: 1\n"), std::string::npos);
  pl::deleteDc(dc);
  // Not a printer's context; a file that cannot be written.
  pl::testing_support::Canvas canvas(4, 4);
  EXPECT_EQ(pl::print::startDoc(canvas.dc, doc("D", ps)), sp::error);
  const pl::Hdc again = pl::print::createPrinterDc("PostScript file", &mode);
  // The folder does not exist, so the start itself has to fail, not a later call when the page
  // would be written.
  EXPECT_EQ(pl::print::startDoc(again, doc("E", dir / "no/such/folder/e.ps")), sp::error);
  EXPECT_NE(pl::print::printError().find("Cannot write"), std::string::npos);
  pl::deleteDc(again);
}

TEST_F(PrintJob, AFilePrinterAsksForItsFileAndACancelStartsNothing) {
  const DeviceMode mode = smallPage("A6", 1);
  const pl::Hdc dc = pl::print::createPrinterDc("PostScript file", &mode);
  // The dialog is answered with its cancel button. The result is then userAbort, which callers can
  // tell from a real error.
  pl::test::answerDialogButton(2);
  EXPECT_EQ(pl::print::startDoc(dc, doc("Job")), sp::userAbort);
  EXPECT_FALSE(pl::print::inDocument(dc));
  // The answer has no extension; the file that appears is asked.ps.
  pl::test::answerFileDialog(dir / "asked");
  ASSERT_GT(pl::print::startDoc(dc, doc("Job")), 0);
  // A document without a single page can be ended as well and still leaves its file.
  EXPECT_GT(pl::print::endDoc(dc), 0);
  EXPECT_TRUE(std::filesystem::exists(dir / "asked.ps"));
  // One dialog for each of the two starts: the cancelled one does not make the next go ahead
  // without asking.
  ASSERT_EQ(pl::test::shownDialogs().size(), 2u);
  EXPECT_EQ(pl::test::shownDialogs()[0].title, "Print to File");
  pl::deleteDc(dc);
}

TEST(PrintImages, OnAnyOtherContextThePictureIsDrawnOnItsPixels) {
  // The grey start differs from all eight colours of the picture, so a pixel left undrawn cannot
  // pass for one of them.
  pl::testing_support::Canvas canvas(8, 4, 0x808080);
  const std::vector<std::uint8_t> bits = testPicture();
  ASSERT_TRUE(pl::print::stretchDibBits(canvas.dc, 0, 0, 8, 4, {4, 2, 24, {}}, bits));
  // Each source pixel covers 2 x 2 here. The top left shows black, the first pixel of the row
  // given last, and the bottom left shows red, the first pixel given: the rows are turned over.
  EXPECT_EQ(canvas.at(0, 0), 0x000000u);
  EXPECT_EQ(canvas.at(2, 1), 0xffff00u);
  EXPECT_EQ(canvas.at(0, 3), 0xff0000u);
  EXPECT_EQ(canvas.at(7, 3), 0xffffffu);
}

}  // namespace
