#pragma once
// Runs of the whole program on a copy of the shipped data, one per death
// test: a hook drives the command loop, and what the run saw is written to
// a report file ("key=value" lines) that the test reads afterwards. A dialog
// the test did not answer ends the run at once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "gui/frame_test_input.h"
#include "gui/message_boxes.h"
#include "shell/program_frame.h"
#include "shell/tests/frame_fixture.h"
#include "shell/tests/run_watchdog.h"

namespace frametest {

inline std::string& reportFile() {
  static std::string file;
  return file;
}
inline void report(const std::string& key, const std::string& value) {
  std::ofstream(reportFile(), std::ios::app) << key << "=" << value << "\n";
}
inline void report(const std::string& key, int value) { report(key, std::to_string(value)); }

class ProgramRunBase : public ShippedData {
 protected:
  void SetUp() override {
    ShippedData::SetUp();
    reportFile() = root() + "/report.txt";
    ::unsetenv("_YVDEB");
    yv::test::clearDialogBoxAnswers();
    // Boxes an earlier test of this process showed are not the run's.
    yv::test::forgetMessageBoxesShown();
    yv::test::setUnansweredDialogHandler(yv::test::exitOnUnansweredDialog);
    runWatchdogLimits() = Watchdog_Limits{};
  }
  void TearDown() override {
    yv::test::setUnansweredDialogHandler(nullptr);
    yv::test::clearDialogBoxAnswers();
    yv::setBeforeCommandLoop(nullptr);
    ShippedData::TearDown();
  }
  // Runs the program with the words; the hook drives the loop.
  static void run(const std::vector<std::string>& words, void (*hook)()) {
    std::vector<const char*> argv;
    for (const auto& w : words) argv.push_back(w.c_str());
    static void (*s_hook)() = nullptr;
    s_hook = hook;
    yv::setBeforeCommandLoop([] {
      startRunWatchdog(reportFile());
      s_hook();
    });
    yorvaneMain(static_cast<int>(argv.size()), argv.data());
  }
  std::map<std::string, std::string> reported() const {
    std::map<std::string, std::string> values;
    std::ifstream in(reportFile());
    for (std::string line; std::getline(in, line);) {
      const auto eq = line.find('=');
      if (eq != std::string::npos) values[line.substr(0, eq)] = line.substr(eq + 1);
    }
    if (values.count("watchdog")) ADD_FAILURE() << "the run was ended: " << values["watchdog"];
    return values;
  }
};

}  // namespace frametest
