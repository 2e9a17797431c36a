// A page printed into a file in the running program, headless: a small
// drawing drawn through the command loop, then the compiled programs'
// entries called from a step of the loop as their built-ins call them. The
// SVG page, drawn by rsvg-convert, matches its reference picture; no
// dialog is shown, and the next print goes to the printer again. Each run
// ends the process, so it runs in a death test; what it saw goes to a
// report file.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "files/print_file_page.h"
#include "graphics/tests/golden_images.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/message_boxes.h"
#include "output/file_page_print.h"
#include "output/print_job_state.h"
#include "shell/tests/command_output.h"
#include "shell/tests/page_picture.h"
#include "shell/tests/print_run_steps.h"
#include "shell/tests/program_run.h"

namespace {

using frametest::leaveProgram;
using frametest::onThreePenDrawing;
using frametest::report;
using ::testing::ExitedWithCode;
using xserver::have;

constexpr int kPrint = 177;

struct Run_Files {
  std::string svg, emf, pdf;
};
Run_Files& files() {
  static Run_Files f;
  return f;
}

// A double as the two 32-bit words a compiled program holds it in.
struct Halves {
  std::int32_t words[2];
  explicit Halves(double value) { std::memcpy(words, &value, sizeof value); }
};

// As the compiled programs' built-ins call it: an A4 landscape page at 48
// dots per inch with 10 mm margins, the name blank-padded.
int printFilePage(const std::string& name) {
  const Halves width(297), height(210), margin(10);
  const std::string field = name + std::string(30, ' ');
  int dpi = 48, status = -1;
  set_print_file_page_f(field.c_str(), static_cast<int>(field.size()), status, dpi, width.words,
                        height.words, margin.words, margin.words, margin.words, margin.words);
  return status;
}

// The page printed into the file, and what the print left behind.
void reportFilePage(const std::string& name) {
  report("status", printFilePage(name));
  report("pagesPrinted", Print_Job_State.pagesPrinted);
  report("printToFile", Print_Job_State.printToFile);
  report("boxes", static_cast<int>(yv::test::messageBoxTextsShown().size()));
}

// One page into the file, with no question or message, and the request
// ended with it.
void expectOneQuietPage(const std::map<std::string, std::string>& r) {
  ASSERT_EQ(r.count("status"), 1u) << "the run did not come back from the print";
  EXPECT_EQ(r.at("status"), "0");
  EXPECT_EQ(r.at("pagesPrinted"), "1");
  EXPECT_EQ(r.at("printToFile"), "0") << "the request ends with the page";
  EXPECT_EQ(r.at("boxes"), "0") << "nothing was asked or told";
}

class FilePageRun : public frametest::ProgramRunBase {
 protected:
  void SetUp() override {
    ProgramRunBase::SetUp();
    files().svg = root() + "/page.svg";
    files().emf = root() + "/page.emf";
    files().pdf = root() + "/page.pdf";
  }
};

// The picture against the reference, with the drawing on it.
void expectLikeReference(const std::string& png, const char* name) {
  frametest::Page_Comparison c;
  EXPECT_TRUE(frametest::pictureMatchesReference(png, name, c)) << "within the renderers' rounding";
  EXPECT_GT(c.inked, 20) << "the drawing is on the page";
}

TEST_F(FilePageRun, ACompiledProgramsSvgPageRendersLikeTheReference) {
  if (!have("rsvg-convert")) GTEST_SKIP() << "rsvg-convert (librsvg2-bin) is needed";
  EXPECT_EXIT(run({"yorvane"},
                  [] {
                    onThreePenDrawing([] {
                      set_svg_output();
                      reportFilePage(files().svg);
                      report("svgActive", svg_output_active());
                      leaveProgram();
                    });
                  }),
              ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_NO_FATAL_FAILURE(expectOneQuietPage(r));
  EXPECT_EQ(r.at("svgActive"), "0");
  ASSERT_TRUE(std::filesystem::exists(files().svg));
  // On white, as a sheet of paper.
  const std::string png = root() + "/page.png";
  ASSERT_EQ(std::system(("rsvg-convert -b white -o '" + png + "' '" + files().svg + "'").c_str()),
            0);
  expectLikeReference(png, "file_page_svg.png");
}

TEST_F(FilePageRun, ACompiledProgramsEmfPageReadsBackLikeTheReference) {
  if (!have("emf2svg-conv") || !have("rsvg-convert"))
    GTEST_SKIP() << "emf2svg-conv (emf2svg) and rsvg-convert (librsvg2-bin) are needed";
  EXPECT_EXIT(run({"yorvane"},
                  [] {
                    onThreePenDrawing([] {
                      reportFilePage(files().emf);
                      leaveProgram();
                    });
                  }),
              ExitedWithCode(0), "");
  ASSERT_NO_FATAL_FAILURE(expectOneQuietPage(reported()));
  ASSERT_TRUE(std::filesystem::exists(files().emf));
  // Read back by an outside converter, then drawn on white.
  const std::string svg = root() + "/emf.svg", png = root() + "/emf.png";
  ASSERT_EQ(
      std::system(("emf2svg-conv -i '" + files().emf + "' -o '" + svg + "' >/dev/null").c_str()),
      0);
  ASSERT_EQ(std::system(("rsvg-convert -b white -o '" + png + "' '" + svg + "'").c_str()), 0);
  expectLikeReference(png, "file_page_emf.png");
}

TEST_F(FilePageRun, AfterAnSvgPageFilePrintGoesToThePrinterThroughItsDialogs) {
  if (!have("gs") || !have("pdfinfo")) GTEST_SKIP() << "Ghostscript and pdfinfo are needed";
  EXPECT_EXIT(run({"yorvane"},
                  [] {
                    onThreePenDrawing([] {
                      set_svg_output();
                      report("status", printFilePage(files().svg));
                      // The user's File > Print, into the "PDF file" printer.
                      frametest::answerPrintIntoPdfFile(files().pdf);
                      yv::test::postMenuCommand(kPrint);
                      yv::test::runWhenIdle([] {
                        report("pagesPrinted", Print_Job_State.pagesPrinted);
                        report("svgActive", svg_output_active());
                        leaveProgram();
                      });
                    });
                  }),
              ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_EQ(r.count("pagesPrinted"), 1u) << "the run did not come back from the prints";
  EXPECT_EQ(r.at("status"), "0");
  EXPECT_EQ(r.at("pagesPrinted"), "2");
  EXPECT_EQ(r.at("svgActive"), "0");
  const std::string svg = devicetest::readText(files().svg);
  ASSERT_GE(svg.size(), 6u);
  EXPECT_EQ(svg.substr(svg.size() - 6), "</svg>") << "the SVG page was ended once, and kept";
  ASSERT_TRUE(std::filesystem::exists(files().pdf));
  const std::string info = xserver::output("pdfinfo '" + files().pdf + "'");
  EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
  EXPECT_NE(info.find("(A4)"), std::string::npos) << "the printer's paper, not the file page's";
}

}  // namespace
