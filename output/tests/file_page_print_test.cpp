// A page into a file on the engine's records: the request and its end, the
// file page's pixels and metrics, the SVG document's head and end, the
// mapping of output points onto the SVG sheet, the image element and the
// metafile's frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/engine_reset.h"
#include "graphics/device_records.h"
#include "graphics/device_svg.h"
#include "graphics/tests/golden_images.h"
#include "output/file_page_print.h"
#include "output/print_job_state.h"
#include "output/svg_output.h"
#include "output/tests/page_metrics.h"
#include "shell/text_slots.h"

namespace {

using devicetest::readText;

// Checks how a page measured in millimetres becomes pixels, an SVG document and a metafile frame.
// The tests store a page, which fills the shared print job record, and then call the conversions
// directly or run a whole document: request the file, begin, draw, end, read the text back. Since
// the page, the request and the stream are global state, the engine is reset before and after each
// test. TearDown ends the SVG output first, so a test that stops halfway leaves no stream open.
class FilePage : public ::testing::Test {
 protected:
  void SetUp() override { yv::resetEngineState(); }
  void TearDown() override {
    svg_end();
    yv::resetEngineState();
  }
  // Margins default to 0, so a test that names none gets a printable area as large as the sheet.
  static void page(int dpi, double width, double height, double left = 0, double top = 0,
                   double right = 0, double bottom = 0) {
    store_file_page(dpi, width, height, left, top, right, bottom);
  }
  // The SVG document of the file page with what the writer adds between
  // its head and its end.
  std::string document(void (*draw)() = [] {}) {
    // The order matters: the request names the file that svg_begin opens, and only svg_end
    // completes the text that is read back. The drawing function is a plain pointer and can
    // capture nothing, so tests hand it values through globals such as text slot 1.
    int status = 0;
    set_print_to_file(file(), status);
    EXPECT_EQ(status, 0);
    svg_begin(status);
    EXPECT_EQ(status, 0);
    draw();
    svg_end();
    return readText(file());
  }
  std::string file() const { return folder_.path + "/page.svg"; }

  devicetest::Temp_Folder folder_{"filepage"};
};

// Lines count from 1. For a last line without a line break find gives npos, and the length, still
// huge after the subtraction, makes substr take the rest of the text.
std::string lineOf(const std::string& text, int n) {
  std::size_t from = 0;
  for (int i = 1; i < n; ++i) from = text.find('\n', from) + 1;
  return text.substr(from, text.find('\n', from) - from);
}

TEST_F(FilePage, TheSvgPageIsThePageSizeInFilePixels) {
  // Pixels are mm * dpi / 25.4, rounded: 297 mm at 600 dpi is 7015.7 and gives 7016, 210 mm at 72
  // dpi is 595.3 and gives 595. The 1 dpi case has a height of exactly half a pixel, which becomes
  // 1.
  const struct {
    int dpi;
    double width, height;
    const char* head;
  } cases[] = {
      {600, 297, 210, "<svg width=\"7016px\" height=\"4961px\" version=\"1.1\""},
      {96, 210, 297, "<svg width=\"794px\" height=\"1123px\" version=\"1.1\""},
      {300, 100, 50, "<svg width=\"1181px\" height=\"591px\" version=\"1.1\""},
      {72, 297, 210, "<svg width=\"842px\" height=\"595px\" version=\"1.1\""},
      {1, 25.4, 12.7, "<svg width=\"1px\" height=\"1px\" version=\"1.1\""},
  };
  for (const auto& c : cases) {
    // Margins leave the sheet as it is.
    page(c.dpi, c.width, c.height, 10, 10, 10, 10);
    EXPECT_EQ(lineOf(document(), 4), c.head) << c.dpi << " dpi";
  }
}

TEST_F(FilePage, TheDocumentIsItsSixHeadLinesWhatWasDrawnAndItsEnd) {
  page(96, 100, 50);
  // The checks inside the function run while the document is open. The same three values are
  // checked again after svg_end, when the stream must be null and not merely closed.
  const std::string text = document([] {
    EXPECT_EQ(svg_output_active(), 1);
    EXPECT_EQ(Svg_Output.on, 1);
    std::fputs("<!-- drawn -->\n", Svg_Output.stream);
  });
  EXPECT_EQ(text,
            "<?xml version=\"1.0\" standalone=\"no\"?>\n"
            "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\"\n"
            "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n"
            "<svg width=\"378px\" height=\"189px\" version=\"1.1\"\n"
            "xmlns:xlink=\"http://www.w3.org/1999/xlink\"\n"
            "xmlns=\"http://www.w3.org/2000/svg\">\n"
            "<!-- drawn -->\n"
            "</svg>");
  EXPECT_EQ(svg_output_active(), 0);
  EXPECT_EQ(Svg_Output.on, 0);
  EXPECT_EQ(Svg_Output.stream, nullptr);
}

TEST_F(FilePage, AClipLeftOpenIsClosedBeforeTheEndAndTheNextDocumentCountsAgain) {
  page(96, 100, 50);
  // The clip is opened and not closed here, so the </g> in the text can only come from the end of
  // the document.
  auto clipped = [] {
    const int xs[] = {0, 10, 10}, ys[] = {0, 0, 10};
    yv::device::writeSvgClipStart(xs, ys);
  };
  const std::string first = document(clipped);
  EXPECT_NE(first.find("clip1"), std::string::npos);
  EXPECT_NE(first.find("</g>\n</svg>"), std::string::npos) << first;
  // The second request empties the same file, so this text holds the second document alone. A
  // counter carried over from the first would name its clip clip2.
  const std::string second = document(clipped);
  EXPECT_NE(second.find("id=\"clip1\""), std::string::npos) << "a new document counts from 1";
  EXPECT_EQ(second.find("clip2"), std::string::npos) << second;
}

TEST_F(FilePage, OutputPointsGetTheMarginsOnTheSvgSheet) {
  const struct {
    int dpi;
    double left, top;
    int x, y, svgX, svgY;
  } cases[] = {
      {96, 10, 10, 0, 0, 38, 38},  // 10 mm at 96 dpi is 38 pixels
      {600, 0, 0, 5, 7, 5, 7},     // no margins: as they are
      {300, 25.4, 12.7, 100, 0, 400, 150},
      {96, 10, 20, -3, 1000, 35, 1076},
  };
  for (const auto& c : cases) {
    // The margin is rounded to whole pixels before it is added: 20 mm at 96 dpi is 75.6, so 76,
    // and the point 1000 lands on 1076. Points left of the origin are moved the same way, -3 to
    // 35.
    page(c.dpi, 297, 210, c.left, c.top);
    EXPECT_EQ(svg_x(c.x), c.svgX) << c.dpi << " dpi, " << c.left << " mm";
    EXPECT_EQ(svg_y(c.y), c.svgY) << c.dpi << " dpi, " << c.top << " mm";
  }
  // A fresh record drops the page the loop stored last, and with it the margins.
  Print_Job_State = Print_Job_State_Record{};
  EXPECT_EQ(svg_x(17), 17) << "without a file page the points are the sheet's";
  EXPECT_EQ(svg_y(-4), -4);
}

TEST_F(FilePage, MillimetresBecomeFilePixelsRoundedHalfUp) {
  // Half a pixel is added and the sum cut towards zero. At 254 dpi 0.05 mm is 0.5 and becomes 1,
  // 0.04 mm is 0.4 and becomes 0; -10 mm at 96 dpi is -37.8, plus 0.5 is -37.3, so -37 and not
  // -38. A resolution of 0 gives 0 pixels.
  const struct {
    int dpi;
    double mm;
    int pixels;
  } cases[] = {{96, 10, 38},   {600, 297, 7016}, {600, 210, 4961}, {254, 0.05, 1},
               {254, 0.04, 0}, {96, 0, 0},       {0, 100, 0},      {96, -10, -37}};
  for (const auto& c : cases) {
    page(c.dpi, 0, 0);
    EXPECT_EQ(mm_to_print_pixels(c.mm), c.pixels) << c.mm << " mm at " << c.dpi;
  }
}

TEST_F(FilePage, ThePrintJobsMetricsAreTheFilePages) {
  page(96, 297, 210, 10, 20, 5, 15);
  // A resolution from elsewhere stands in the record first; the expected 96 shows that taking the
  // page's metrics replaces it. The printable 282 mm are 1065.8 pixels, so 1066, and 175 mm are
  // 661.
  Print_Job_State.dpiX = 600;
  take_file_page_metrics();
  // The page 297 less 15 mm by 210 less 35 mm, the sheet A4 landscape,
  // the offsets the left and top margins.
  EXPECT_EQ(printtest::pageMetrics(Print_Job_State),
            (printtest::Page_Metrics{96, 96, 1066, 661, 1123, 794, 38, 76}));
}

TEST_F(FilePage, TheImageElementAddressesThePictureByAnEscapedFileUri) {
  // Two escapes work together. Bytes a URI cannot hold as they are, such as blanks, quotes, #, ?,
  // % and those of UTF-8 letters, become %XX; & and ' may stay in a URI but are then written as
  // XML entities. Dot segments are resolved first.
  const struct {
    const char* name;
    const char* href;
  } cases[] = {
      {"/pictures/plan.bmp", "file:///pictures/plan.bmp"},
      {"/my pictures/plan 2.bmp", "file:///my%20pictures/plan%202.bmp"},
      {"/r&d/<plan>.bmp", "file:///r&amp;d/%3Cplan%3E.bmp"},
      {"/say \"cheese\".jpg", "file:///say%20%22cheese%22.jpg"},
      {"/it's/50%.jpg", "file:///it&apos;s/50%25.jpg"},
      {"/a#b?c.jpg", "file:///a%23b%3Fc.jpg"},
      {"/caf\xC3\xA9.jpg", "file:///caf%C3%A9.jpg"},
      {"/a/../b/./c.jpg", "file:///b/c.jpg"},
  };
  page(96, 297, 210, 10, 10);
  Viewport_Entry& v = Viewport_Table.entry[Viewport_Table.current];
  // The viewport shifts the point before the margins do: x is 5 + 10 + 38 = 53, and y is 119 + 38
  // = 157 less the picture height 40, which gives 117.
  v.left = 5;
  v.top = 100;
  v.height = 0;
  for (const auto& c : cases) {
    Set_Text_Slot(1, c.name, static_cast<int>(std::string(c.name).size()));
    const std::string text = document([] { svg_image(10, -20, 30, 40); });
    // dx = 5 + 10, dy = 100 + 0 + 20 - 1; then the margins (38) and the
    // height above the point.
    const std::string element =
        std::string("<image x=\"53\" y=\"117\" width=\"30\" height=\"40\" ") + "xlink:href=\"" +
        c.href + "\"/>\n";
    EXPECT_NE(text.find(element), std::string::npos) << c.name << "\n" << text;
  }
}

TEST_F(FilePage, ARelativePictureNameIsAddressedByItsAbsolutePath) {
  page(96, 297, 210);
  Set_Text_Slot(1, "plan.bmp", 8);
  const std::string text = document([] { svg_image(0, 0, 1, 1); });
  // The folder is put into the expected text unescaped, so the comparison holds where its path
  // needs no escaping.
  const std::string cwd = std::filesystem::current_path().lexically_normal().string();
  EXPECT_NE(text.find("xlink:href=\"file://" + cwd + "/plan.bmp\""), std::string::npos) << text;
}

TEST_F(FilePage, NoImageElementIsWrittenWithoutAnSvgStream) {
  Set_Text_Slot(1, "/plan.bmp", 9);
  svg_image(0, 0, 10, 10);  // nothing to write into: nothing happens
  EXPECT_EQ(Svg_Output.stream, nullptr);
}

TEST_F(FilePage, ARequestOpensItsFileOrIsRefused) {
  const std::string kept = folder_.path + "/kept.svg";
  // The unnamed stream closes at the end of the statement, so the old contents are on disk before
  // the request is made.
  std::ofstream(kept) << "old contents";
  const struct {
    std::string name;
    int multiPage, status, on;
    bool emptied;
  } cases[] = {
      {kept, 0, 0, 1, true},                       // created or emptied
      {folder_.path + "/new.emf", 0, 0, 1, true},  //
      {folder_.path + "/no/such/folder.svg", 0, 1, 0, false},
      {folder_.path, 0, 1, 0, false},                 // a folder is no file
      {"", 0, 0, 1, false},                           // no name: on, no file
      {folder_.path + "/multi.svg", 1, 0, 0, false},  // nothing while multi-page is on
  };
  for (const auto& c : cases) {
    // Each case starts from a fresh record, because a granted request would otherwise still be on
    // when the next one is refused.
    Print_Job_State = Print_Job_State_Record{};
    Print_Job_State.multiPage = c.multiPage;
    // No case expects -5, so this shows that the status is set on each path, also when multi-page
    // output makes the request do nothing and report 0.
    int status = -5;
    set_print_to_file(c.name, status);
    EXPECT_EQ(status, c.status) << c.name;
    EXPECT_EQ(Print_Job_State.printToFile, c.on) << c.name;
    EXPECT_EQ(print_file_name(), c.on != 0 ? c.name : "") << c.name;
    if (c.emptied) { EXPECT_EQ(std::filesystem::file_size(c.name), 0u) << c.name; }
  }
  EXPECT_FALSE(std::filesystem::exists(folder_.path + "/multi.svg"));
}

TEST_F(FilePage, ClearingTheRequestEndsSvgAndForgetsTheName) {
  int status = 0;
  set_svg_output();
  EXPECT_EQ(Print_Job_State.svgRequested, 1);
  clear_print_to_file();
  EXPECT_EQ(Print_Job_State.svgRequested, 1) << "nothing to clear while no print to file is on";
  set_print_to_file(file(), status);
  // Set by hand, as no document was begun: clearing must switch the active flag off as well as the
  // request.
  Print_Job_State.svgActive = 1;
  clear_print_to_file();
  EXPECT_EQ(Print_Job_State.printToFile, 0);
  EXPECT_EQ(Print_Job_State.svgRequested, 0);
  EXPECT_EQ(svg_output_active(), 0);
  EXPECT_EQ(print_file_name(), "");
}

TEST_F(FilePage, AnSvgFileThatCannotBeOpenedLeavesTheOutputOff) {
  int status = 0;
  // The request has to come first, while the name is free. It creates the file, which is then
  // swapped for a folder so that only the later open in svg_begin fails; asking for a folder's
  // name would already be refused here.
  set_print_to_file(file(), status);
  std::filesystem::remove(file());
  std::filesystem::create_directory(file());  // the name is now a folder's
  svg_begin(status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(svg_output_active(), 0);
  EXPECT_EQ(Svg_Output.on, 0);
  EXPECT_EQ(Svg_Output.stream, nullptr);
  svg_end();  // nothing to end
  EXPECT_EQ(svg_output_active(), 0);
}

TEST_F(FilePage, TheMetafileFrameIsTheSheetInScreenHundredthsOfAMillimetre) {
  // A pixel counts screen millimetres * 100 / screen pixels, cut towards zero: across, 33800 /
  // 1280 = 26.40625, so 1123 pixels give 29654. With margins the left edge is -37 * 26.40625 =
  // -977. In the A0 case 112346 * 33800 is about 3.8 thousand million, more than 32 signed bits
  // hold.
  const struct {
    int dpi;
    double width, height, margin;
    int horzSize, vertSize, horzRes, vertRes;
    Metafile_Frame frame;
  } cases[] = {
      // 1123 x 794 pixels on a 338 x 270 mm screen of 1280 x 1024.
      {96, 297, 210, 0, 338, 270, 1280, 1024, {0, 0, 29654, 20935}},
      // The margins (-10 mm is -37 pixels) before the printable area.
      {96, 297, 210, 10, 338, 270, 1280, 1024, {-977, -975, 28650, 19933}},
      // A screen of a millimetre a pixel: each file pixel counts 100.
      {254, 100, 50, 0, 100, 100, 100, 100, {0, 0, 100000, 50000}},
      // A0 at 2400 dpi: the arithmetic does not overflow.
      {2400, 1189, 841, 0, 338, 270, 1280, 1024, {0, 0, 2966636, 2095268}},
  };
  for (const auto& c : cases) {
    page(c.dpi, c.width, c.height, c.margin, c.margin, c.margin, c.margin);
    const Metafile_Frame f = metafile_frame(c.horzSize, c.vertSize, c.horzRes, c.vertRes);
    EXPECT_EQ(f.left, c.frame.left) << c.dpi << " dpi " << c.margin;
    EXPECT_EQ(f.top, c.frame.top) << c.dpi << " dpi " << c.margin;
    EXPECT_EQ(f.right, c.frame.right) << c.dpi << " dpi " << c.margin;
    EXPECT_EQ(f.bottom, c.frame.bottom) << c.dpi << " dpi " << c.margin;
  }
  // The page of the last case is still stored, so the empty frame comes from the screen alone,
  // whose zero resolution must not be divided by.
  const Metafile_Frame none = metafile_frame(338, 270, 0, 0);
  EXPECT_EQ(none.right, 0) << "a screen without pixels gives an empty frame";
}

}  // namespace
