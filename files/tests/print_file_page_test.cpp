// A page printed into a file by the print command, on a memory display: no
// dialog is shown, the job's metrics are the file page's, the SVG document
// holds the drawing inside the page's margins, the clip rule of a
// sub-drawing print holds, a file that cannot be opened as the page starts
// fails the job, and the next print goes to the printer again.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "base/directories.h"
#include "bridge/message_box.h"
#include "database/layers.h"
#include "database/point_operations.h"
#include "files/pen_colour_table.h"
#include "files/pen_colours.h"
#include "graphics/pen_attributes.h"
#include "files/print_command.h"
#include "files/print_file_page.h"
#include "files/tests/display_group_fixture.h"
#include "graphics/device_primitives.h"
#include "graphics/printer_device.h"
#include "graphics/screen_page_device.h"
#include "graphics/tests/golden_images.h"
#include "gui/message_boxes.h"
#include "output/file_page_print.h"
#include "output/print_dialogs.h"
#include "output/print_job_state.h"
#include "output/print_page_view.h"
#include "output/svg_output.h"
#include "output/tests/page_metrics.h"

namespace {

using devicetest::readText;

// Three lines in three pens across the view, a triangle on its base.
void threeLines() {
  Layer_Table.state[1] = 1;
  const double lines[][4] = {{20, 10, 140, 10}, {20, 10, 80, 90}, {80, 90, 140, 10}};
  int colours[] = {990000, 9900, 999900};
  for (int p = 1; p <= 3; ++p) {
    Pen_Colour_Table.colour[p - 1] = colours[p - 1];
    Define_Pen_Colour(p, colours[p - 1]);
  }
  int pen = 0;
  for (const auto& l : lines) {
    Set_Current_Attributes(pen++, 2, 0, 0);
    int line = 0, status = 0;
    Add_Line_By_Coordinates(l[0], l[1], 0.0, l[2], l[3], 0.0, line, status);
  }
}

class PrintFilePage : public displaytest::DisplayGroup {
 protected:
  void SetUp() override {
    DisplayGroup::SetUp();
    yv::test::clearShownBoxes();
    yv::test::clearDialogBoxAnswers();
    yv::test::setUnansweredDialogHandler([](const std::string&) {});
    Print_Plot_Settings.fitToPage = 1;
    threeLines();
  }
  void TearDown() override {
    yv::test::setUnansweredDialogHandler(nullptr);
    DisplayGroup::TearDown();
  }
  std::string svg() const { return folder_.path + "/page.svg"; }
  // The A4 landscape page at 96 dpi with 10 mm margins.
  int printSvg(const std::string& name) {
    set_svg_output();
    int status = -1;
    set_print_file_page(name, status, 96, 297, 210, 10, 10, 10, 10);
    return status;
  }

  // The print job's printer context acquired for the SVG file, the A4
  // landscape page at 96 dpi with 10 mm margins, on a page context of the
  // test's own that stands in for the printer's.
  std::uint32_t acquireSvgPage(int& status) {
    store_file_page(96, 297, 210, 10, 10, 10, 10);
    set_print_to_file(svg(), status);
    set_svg_output();
    const std::uint32_t pageDc = yv::printer::createScreenPageDc();
    Print_Job_State.printerDc = pageDc;
    acquire_printer_dc(status);
    return pageDc;
  }
  static void releaseSvgPage(std::uint32_t pageDc) {
    Print_Job_State.printerDc = 0;
    yv::printer::deleteScreenPageDc(pageDc);
  }

  devicetest::Temp_Folder folder_{"printfilepage"};
};

// The x and y numbers of the elements' points.
struct Points {
  std::vector<int> xs, ys;
};
Points elementPoints(const std::string& document) {
  Points p;
  const std::string text = std::regex_replace(document, std::regex(R"(rgb\([^)]*\))"), "");
  const std::regex pair(R"((\d+),(\d+))"), attribute(R"#(\b([xy])[12]="(-?\d+)")#");
  const std::size_t body = text.find("<svg ");
  for (std::sregex_iterator i(text.begin() + static_cast<std::ptrdiff_t>(body), text.end(), pair),
       end;
       i != end; ++i) {
    p.xs.push_back(std::stoi((*i)[1]));
    p.ys.push_back(std::stoi((*i)[2]));
  }
  for (std::sregex_iterator i(text.begin(), text.end(), attribute), end; i != end; ++i)
    ((*i)[1] == "x" ? p.xs : p.ys).push_back(std::stoi((*i)[2]));
  return p;
}

TEST_F(PrintFilePage, AnSvgPageIsWrittenAtOnceWithoutADialogInsideItsMargins) {
  ASSERT_EQ(printSvg(svg()), 0);
  EXPECT_EQ(yv::test::unansweredDialogs(), 0) << "no dialog was shown";
  EXPECT_EQ(yv::test::dialogBoxesShown(), 0);
  EXPECT_TRUE(yv::test::shownBoxes().empty());
  EXPECT_EQ(Print_Job_State.pagesPrinted, 1);
  EXPECT_EQ(Print_Job_State.abortDialog, 0u);
  const std::string text = readText(svg());
  ASSERT_EQ(text.rfind("<?xml version=\"1.0\" standalone=\"no\"?>\n", 0), 0u)
      << text.substr(0, 200);
  EXPECT_NE(text.find("<svg width=\"1123px\" height=\"794px\" version=\"1.1\"\n"),
            std::string::npos);
  ASSERT_GE(text.size(), 6u);
  EXPECT_EQ(text.substr(text.size() - 6), "</svg>");
  const Points p = elementPoints(text);
  ASSERT_GE(p.xs.size(), 6u) << "the three lines are in the document:\n" << text;
  // Fitted into the printable area: 38 pixels of margin all round.
  for (const int x : p.xs) {
    EXPECT_GE(x, 38);
    EXPECT_LE(x, 1123 - 38);
  }
  for (const int y : p.ys) {
    EXPECT_GE(y, 38);
    EXPECT_LE(y, 794 - 38);
  }
  // The request ends with the print.
  EXPECT_EQ(svg_output_active(), 0);
  EXPECT_EQ(Svg_Output.on, 0);
  EXPECT_EQ(Print_Job_State.printToFile, 0);
  EXPECT_EQ(Print_Job_State.svgRequested, 0);
  EXPECT_EQ(print_file_name(), "");
}

TEST_F(PrintFilePage, TheJobTakesTheFilePagesMetricsAndNoDialogOrDocument) {
  Print_Job_State_Record& s = Print_Job_State;
  int status = 0;
  const std::uint32_t pageDc = acquireSvgPage(status);
  ASSERT_EQ(status, 0) << "a file needs no printer";
  print_begin_job("Yorvane", 2, status);
  ASSERT_EQ(status, 0);
  // The page 277 by 190 mm inside the 10 mm margins of the A4 sheet.
  EXPECT_EQ(printtest::pageMetrics(s),
            (printtest::Page_Metrics{96, 96, 1047, 718, 1123, 794, 38, 38}));
  EXPECT_EQ(s.abortDialog, 0u) << "no Printing dialog";
  EXPECT_FALSE(yv::printer::inDocument(pageDc)) << "no spooler document";
  EXPECT_EQ(svg_output_active(), 1);
  print_end_job(status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(svg_output_active(), 0);
  EXPECT_EQ(s.printerDc, pageDc) << "the page's own context is not the job's to let go";
  releaseSvgPage(pageDc);
  EXPECT_TRUE(yv::test::shownBoxes().empty());
}

TEST_F(PrintFilePage, DeviceOriginOnTheSvgSheetWithAndWithoutFitToPage) {
  const struct {
    int fit;
    const char* line;
  } cases[] = {
      // The printable area's lower-left corner, inside the 10 mm margins.
      {1, "<line x1=\"38\" y1=\"756\" x2=\"48\" y2=\"746\""},
      // At scale the drawing counts from the sheet's own lower-left corner.
      {0, "<line x1=\"0\" y1=\"794\" x2=\"10\" y2=\"784\""},
  };
  for (const auto& c : cases) {
    Print_Plot_Settings.fitToPage = c.fit;
    int status = 0;
    const std::uint32_t pageDc = acquireSvgPage(status);
    print_begin_job("Yorvane", 2, status);
    ASSERT_EQ(status, 0);
    draw_line_dev(0, 0, 10, 10);
    print_end_job(status);
    releaseSvgPage(pageDc);
    clear_print_to_file();
    const std::string text = readText(svg());
    EXPECT_NE(text.find(c.line), std::string::npos) << "fit " << c.fit << "\n" << text;
  }
}

TEST_F(PrintFilePage, ASubDrawingPrintedIntoAFileIsNotClipped) {
  const struct {
    int range;
    yv::print_view::Region_Kind kind;
  } cases[] = {{0, yv::print_view::Region_Kind::None}, {1, yv::print_view::Region_Kind::Rect}};
  const std::string ini = folder_.path + "/MAIN.INI";
  setMainIniFile(ini.c_str());
  for (const auto& c : cases) {
    // The range the settings keep from the last options dialog.
    yv::print_options::writePrintRange(c.range);
    ASSERT_EQ(printSvg(svg()), 0);
    EXPECT_EQ(Print_Page_View.region.kind, c.kind) << "print range " << c.range;
  }
  setMainIniFile("");
}

TEST_F(PrintFilePage, AnSvgFileThatCannotBeOpenedAsThePageStartsFailsTheJob) {
  Print_Job_State_Record& s = Print_Job_State;
  s.fileDpi = 96;
  s.fileWidth = 297;
  s.fileHeight = 210;
  int status = 0;
  set_print_to_file(svg(), status);
  ASSERT_EQ(status, 0);
  set_svg_output();
  // Between the request and the page the name has become a folder's.
  std::filesystem::remove(svg());
  std::filesystem::create_directory(svg());
  int sameSetup = 0;
  print_command(sameSetup);
  const std::vector<yv::test::ShownBox> boxes = yv::test::shownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "The SVG file cannot be opened for writing: the page is not printed");
  EXPECT_EQ(boxes[0].caption, "Print to SVG");
  EXPECT_EQ(s.pagesPrinted, 0);
  EXPECT_EQ(Svg_Output.on, 0);
  EXPECT_EQ(Svg_Output.stream, nullptr);
  EXPECT_EQ(svg_output_active(), 0);
  EXPECT_EQ(s.printToFile, 0) << "the request ends with the run";
  EXPECT_EQ(Print_View_Common.printerOutput, 0);
  EXPECT_EQ(print_dc_active(), 0);
}

TEST_F(PrintFilePage, AfterAnSvgPrintTheNextPrintGoesToThePrinter) {
  ASSERT_EQ(printSvg(svg()), 0);
  const std::string page = readText(svg());
  jobWaits(true, 1);
  const std::string postscript = folder_.path + "/page.ps";
  Print_Job_State.outputFile = postscript;
  Print_Session.printerChosen = 1;
  int status = 0;
  Printer_Setup(status);
  ASSERT_EQ(status, -2);
  run(12, 1);
  EXPECT_EQ(Print_Job_State.pagesPrinted, 2);
  EXPECT_EQ(readText(svg()), page) << "the SVG file is left alone";
  const std::string text = readText(postscript);
  EXPECT_NE(text.find("%%Pages: 1"), std::string::npos) << text.substr(0, 300);
}

TEST_F(PrintFilePage, AFilePageTheJobCannotLayOutIsRefused) {
  const struct {
    int dpi;
    double width, height, left, right;
  } cases[] = {
      {0, 297, 210, 0, 0},       {-96, 297, 210, 0, 0},     {96, -297, 210, 0, 0},
      {96, 297, 210, 150, 150},  {96, 297, 210, -5, 0},     {96, NAN, 210, 0, 0},
      {96, 297, INFINITY, 0, 0}, {1000000, 297, 210, 0, 0},
  };
  for (const auto& c : cases) {
    std::filesystem::remove(svg());
    set_svg_output();
    int status = -1;
    set_print_file_page(svg(), status, c.dpi, c.width, c.height, c.left, 0, c.right, 0);
    EXPECT_EQ(status, 1) << c.dpi << " dpi " << c.width << " x " << c.height;
    EXPECT_FALSE(std::filesystem::exists(svg())) << c.dpi << " dpi " << c.width;
    EXPECT_EQ(Print_Job_State.printToFile, 0);
    Print_Job_State.svgRequested = 0;
  }
  EXPECT_EQ(Print_Job_State.pagesPrinted, 0);
}

TEST_F(PrintFilePage, AFileThatCannotBeOpenedPrintsNothing) {
  set_svg_output();
  int status = -1;
  set_print_file_page(folder_.path + "/no/such/page.svg", status, 96, 297, 210, 0, 0, 0, 0);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(Print_Job_State.pagesPrinted, 0);
  EXPECT_EQ(Print_Job_State.printToFile, 0);
}

// A double as the two 32-bit words a compiled program holds it in.
struct Halves {
  std::int32_t words[2];
  explicit Halves(double value) { std::memcpy(words, &value, sizeof value); }
};

TEST_F(PrintFilePage, TheCompiledProgramsFormCutsThePaddedNameAndJoinsTheHalves) {
  // A name of 259 characters, then more that the cut drops, then blanks.
  std::string kept = folder_.path + "/";
  kept += std::string(259 - kept.size() - 4, 'p') + ".svg";
  ASSERT_EQ(kept.size(), 259u);
  const std::string field = kept + "-dropped" + std::string(40, ' ');
  const Halves width(297), height(210), left(10), top(10), right(10), bottom(10);
  int dpi = 96, status = -1;
  set_svg_output();
  set_print_file_page_f(field.c_str(), static_cast<int>(field.size()), status, dpi, width.words,
                        height.words, left.words, top.words, right.words, bottom.words);
  EXPECT_EQ(status, 0);
  ASSERT_TRUE(std::filesystem::exists(kept));
  EXPECT_NE(readText(kept).find("<svg width=\"1123px\" height=\"794px\""), std::string::npos);
  EXPECT_EQ(Print_Job_State.fileLeft, 10.0);
  EXPECT_EQ(Print_Job_State.pagesPrinted, 1);

  // A padded short name.
  const std::string shortField = svg() + std::string(20, ' ');
  set_svg_output();
  set_print_file_page_f(shortField.c_str(), static_cast<int>(shortField.size()), status, dpi,
                        width.words, height.words, left.words, top.words, right.words,
                        bottom.words);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(std::filesystem::exists(svg()));

  // No name at all, or a length below nothing: an empty name, whose EMF
  // page has nowhere to go.
  for (const int length : {0, -7}) {
    yv::test::clearShownBoxes();
    set_print_file_page_f(length == 0 ? nullptr : "x.emf", length, status, dpi, width.words,
                          height.words, left.words, top.words, right.words, bottom.words);
    EXPECT_EQ(status, 0) << length;
    ASSERT_EQ(yv::test::shownBoxes().size(), 1u) << length;
    EXPECT_EQ(yv::test::shownBoxes()[0].caption, "Print to EMF");
  }
  EXPECT_FALSE(std::filesystem::exists("x.emf"));
}

// The words of a little-endian metafile.
struct Emf_Words {
  std::string bytes;
  std::int32_t at(std::size_t offset) const {
    std::int32_t v = 0;
    if (offset + 4 <= bytes.size()) std::memcpy(&v, bytes.data() + offset, 4);
    return v;
  }
  std::int16_t half(std::size_t offset) const {
    std::int16_t v = 0;
    if (offset + 2 <= bytes.size()) std::memcpy(&v, bytes.data() + offset, 2);
    return v;
  }
};

TEST_F(PrintFilePage, AnEmfPageIsFramedFromTheScreenAndHoldsTheDrawingInItsPrintableArea) {
  const std::string emf = folder_.path + "/page.emf";
  int status = -1;
  set_print_file_page(emf, status, 96, 297, 210, 10, 10, 10, 10);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(yv::test::unansweredDialogs(), 0) << "no dialog was shown";
  EXPECT_TRUE(yv::test::shownBoxes().empty());
  EXPECT_EQ(Print_Job_State.pagesPrinted, 1);
  EXPECT_EQ(Print_Job_State.printToFile, 0);
  const Emf_Words w{readText(emf)};
  ASSERT_GE(w.bytes.size(), 108u);
  EXPECT_EQ(w.at(0), 1) << "a header first";
  EXPECT_EQ(static_cast<std::uint32_t>(w.at(40)), 0x464D4520u) << "the signature";
  // The frame from the screen's millimetres and pixels: at 96 dpi on a
  // screen of 96 pixels an inch it is the sheet itself, less a pixel's
  // rounding, from minus the margins on.
  Print_Job_State.fileDpi = 96;
  Print_Job_State.fileWidth = 297;
  Print_Job_State.fileHeight = 210;
  Print_Job_State.fileLeft = Print_Job_State.fileTop = 10;
  const yv::printer::ScreenSize screen = yv::printer::screenSize();
  const Metafile_Frame f =
      metafile_frame(screen.widthMm, screen.heightMm, screen.widthPixels, screen.heightPixels);
  EXPECT_EQ(w.at(24), f.left);
  EXPECT_EQ(w.at(28), f.top);
  EXPECT_EQ(w.at(32), f.right);
  EXPECT_EQ(w.at(36), f.bottom);
  EXPECT_NEAR(f.left, -1000, 40);
  EXPECT_NEAR(f.right - f.left, 29700, 300);
  EXPECT_NEAR(f.bottom - f.top, 21000, 300);
  EXPECT_EQ(w.at(72), screen.widthPixels) << "the screen is the reference device";
  // The three lines, in the printable area's pixels (1047 x 718).
  int lines = 0;
  for (std::size_t at = 0; at + 8 <= w.bytes.size();) {
    const std::int32_t type = w.at(at), size = w.at(at + 4);
    ASSERT_GE(size, 8) << "at byte " << at;
    if (type == 87) {  // a 16-bit polyline
      ++lines;
      const std::int32_t count = w.at(at + 24);
      for (std::int32_t i = 0; i < count; ++i) {
        const int x = w.half(at + 28 + 4 * static_cast<std::size_t>(i));
        const int y = w.half(at + 30 + 4 * static_cast<std::size_t>(i));
        EXPECT_GE(x, 0);
        EXPECT_LE(x, 1047);
        EXPECT_GE(y, 0);
        EXPECT_LE(y, 718);
      }
    }
    at += static_cast<std::size_t>(size);
  }
  EXPECT_GE(lines, 3);
}

TEST_F(PrintFilePage, AnEmfPageWithoutAFileNameIsReportedNotKept) {
  int status = -1;
  set_print_file_page("", status, 96, 297, 210, 0, 0, 0, 0);
  EXPECT_EQ(status, 0) << "an empty name is taken";
  const std::vector<yv::test::ShownBox> boxes = yv::test::shownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "The EMF file cannot be written: the page is not kept");
  EXPECT_EQ(boxes[0].caption, "Print to EMF");
  EXPECT_EQ(Print_Job_State.pagesPrinted, 0);
}

}  // namespace
