// File > Save JPG in the running program, headless: a small drawing is put
// on the screen, the command's dialog gets a typed file name and OK, and the
// file it writes decodes with libjpeg to the drawing area's picture. The run
// ends the process, so it runs in a death test; what it saw goes to a report
// file.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "base/text_window.h"
#include "database/point_operations.h"
#include "files/pen_colours.h"
#include "graphics/pen_attributes.h"
#include "graphics/view_window.h"
#include "graphics/viewports.h"
#include "gui/application_dialogs.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/message_boxes.h"
#include "gui/typed_dialog_answer.h"
#include "output/save_jpg_command.h"
#include "shell/tests/jpeg_against_screen.h"
#include "shell/tests/program_run.h"
#include "shell/tests/three_pen_lines.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kExitCommand = 185, kDrawAll = 663, kSaveJpg = 183;
constexpr int kFileEntry = 1005, kOkButton = 1;

std::string& jpegFile() {
  static std::string name;
  return name;
}

void leave() {
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

class SaveJpgRun : public frametest::ProgramRunBase {};

TEST_F(SaveJpgRun, TheDrawingAreaIsWrittenAsTheTypedJpegFile) {
  jpegFile() = root() + "/drawing.jpg";
  EXPECT_EXIT(run({"yorvane"},
                  [] {
                    yv::test::runWhenIdle([] {
                      frametest::buildThreePenLines();
                      yv::test::postMenuCommand(kDrawAll);
                      yv::test::runWhenIdle([] {
                        yv::test::answerNextDialogTyping(kFileEntry, jpegFile(), kOkButton);
                        yv::test::postMenuCommand(kSaveJpg);
                        yv::test::runWhenIdle([] {
                          frametest::reportJpegAgainstScreen(jpegFile());
                          leave();
                        });
                      });
                    });
                  }),
              ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_EQ(r.count("decoded"), 1u) << "the run did not reach the file";
  EXPECT_EQ(r.at("decoded"), "1");
  EXPECT_EQ(r.at("size"), r.at("expectedSize"));
  EXPECT_GT(std::stoi(r.at("drawnPixels")), 100) << "the drawing is in the picture";
  EXPECT_LE(std::stod(r.at("meanError")), 4.0) << "within the error of quality 90";
}

// Files may grow to a few hundred bytes, so a JPEG of the drawing area
// cannot be written in full (the name itself passes the dialog's check);
// with the limit gone files are written again.
void limitFileSizes(bool on) {
  ::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = on ? 300 : limit.rlim_max;
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

// A file the writer cannot finish is named in the text window after the
// JPEG library's own box, and nothing of it is left behind.
TEST_F(SaveJpgRun, AFileThatCannotBeWrittenIsNamed) {
  jpegFile() = root() + "/drawing.jpg";
  EXPECT_EXIT(run({"yorvane"},
                  [] {
                    yv::test::runWhenIdle([] {
                      frametest::buildThreePenLines();
                      yv::test::postMenuCommand(kDrawAll);
                      yv::test::runWhenIdle([] {
                        yv::clearTextWindowLines();
                        limitFileSizes(true);
                        yv::test::answerNextDialogTyping(kFileEntry, jpegFile(), kOkButton);
                        yv::test::answerNextMessageBoxOk();
                        yv::test::postMenuCommand(kSaveJpg);
                        yv::test::runWhenIdle([] {
                          limitFileSizes(false);
                          int named = 0;
                          for (const std::string& line : yv::textWindowLines())
                            named += line.find(jpegFile()) != std::string::npos ? 1 : 0;
                          report("named", named);
                          report("boxes",
                                 static_cast<int>(yv::test::messageBoxTextsShown().size()));
                          report("exists", std::filesystem::exists(jpegFile()) ? 1 : 0);
                          leave();
                        });
                      });
                    });
                  }),
              ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_EQ(r.count("named"), 1u) << "the run did not reach the report";
  EXPECT_EQ(r.at("named"), "1");
  EXPECT_EQ(r.at("boxes"), "1") << "the library's box";
  EXPECT_EQ(r.at("exists"), "0");
}

TEST(SaveJpgPictureSize, IsTheAreaLessFourEachWayInFoursAcross) {
  const struct {
    int areaWidth, areaHeight, width, height;
  } cases[] = {{1005, 600, 1000, 596}, {1008, 600, 1004, 596}, {4, 3, 0, 0},
               {7, 100, 0, 96},        {8, 8, 4, 4},           {0, 0, 0, 0}};
  for (const auto& c : cases) {
    int w = -1, h = -1;
    yv::saveJpgPictureSize(c.areaWidth, c.areaHeight, w, h);
    EXPECT_EQ(w, c.width) << c.areaWidth;
    EXPECT_EQ(h, c.height) << c.areaHeight;
  }
}

}  // namespace
