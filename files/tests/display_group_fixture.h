#pragma once
// The display group on a memory display with the installed prompt file:
// the regeneration's passes recorded, the calls of the services that are not
// built yet noted, and the print and plot jobs set up through the state
// that the print command leaves for the output pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/pending_calls.h"
#include "console/tests/console_fixture.h"
#include "database/records.h"
#include "database/tests/drawing_state_reset.h"
#include "display/regeneration.h"
#include "display/tests/memory_display.h"
#include "display/tests/regeneration_fixture.h"
#include "files/display_commands.h"
#include "files/display_group_state.h"
#include "geometry/drawing_scale.h"
#include "graphics/device_records.h"
#include "graphics/device_startup.h"
#include "output/output_pass.h"
#include "output/print_device.h"
#include "output/print_job.h"
#include "output/print_job_state.h"
#include "output/print_view.h"

namespace displaytest {

class DisplayGroup : public yv::test::ConsoleTest {
 public:
  static constexpr int kWidth = 160, kHeight = 100;

 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    yv::test::clearDrawingState();
    yv::test::startMemoryDisplay(kWidth, kHeight);
    regentest::passes().clear();
    yv::observeEntityPasses([](int area, int pen) { regentest::passes().push_back({area, pen}); });
    yv::clearPendingCallLog();
  }
  void TearDown() override {
    yv::observeEntityPasses(nullptr);
    release_printer_dc();
    if (Device_State.initialised != 0) closeg();
    ConsoleTest::TearDown();
  }

  static void run(int item, int variant) { Display_Command_Group(item, variant); }
  static std::size_t redraws() {
    std::size_t n = 0;
    for (const regentest::Pass& p : regentest::passes()) n += p.pen == 1 ? 1 : 0;
    return n;
  }
  static int calls(const std::string& call) {
    const auto& log = yv::pendingCallLog();
    return static_cast<int>(std::count(log.begin(), log.end(), call));
  }
  // A job waits for its output pass: a print of pages pages (on the
  // PostScript file printer, into a file of the test's own, with the options
  // of an earlier print), else a pen plot.
  static void jobWaits(bool print, int pages = 1) {
    yv::display_group::outputPendingWord() = -1;
    if (print) {
      Print_Job_State.printerName = "PostScript file";
      Print_Job_State.printerOpen = 1;
      Print_Job_State.outputFile = ::testing::TempDir() + "display_group_page.ps";
      Print_Session.defaultPrinterRun = 1;
      Print_Session.optionsDone = 1;
    }
    Print_View_Common.printPrepared = print ? 1 : 0;
    Print_View_Common.pagesLeft = print ? pages : 0;
    for (int k = 0; k < std::min(pages, yv::kPageStackSize); ++k)
      Print_View_Common.pageStack[k] = k + 1;
  }
};

}  // namespace displaytest
