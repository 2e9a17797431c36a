/*
 * Writes a main.ini that turns the C trace on into a temporary data home, starts the trace, and
 * gives its text back once it is closed.
 */
#pragma once
// The C trace of the test's own work folder, read when closed.
#include <fstream>
#include <iterator>
#include <string>

#include "base/directories.h"
#include "base/host_path.h"
#include "base/tracing.h"
#include "exchange/tests/temp_data_home.h"

namespace yv::test {

class TraceCapture {
 public:
  explicit TraceCapture(const std::string& stem = "yv_trace") : home_(stem) {
    ini_ = home_.root().string() + "/main.ini";
    std::ofstream(ini_) << "[miscellaneous]\nctrace=3\n";
    setMainIniFile(ini_.c_str());
    char where[512] = "";
    ctraceInit(where, sizeof where);
    path_ = where;
  }
  ~TraceCapture() {
    ctraceClose();
    setMainIniFile("");
  }
  TraceCapture(const TraceCapture&) = delete;
  TraceCapture& operator=(const TraceCapture&) = delete;
  // The trace is closed first so that the file is complete when it is read; anything traced later
  // is not in the text.
  std::string text() {
    ctraceClose();
    std::ifstream in(yv::hostFileName(path_));
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  TempDataHome home_;
  std::string ini_, path_;
};

}  // namespace yv::test
