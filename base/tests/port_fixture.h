#pragma once
// A folder of the test's own whose main INI file puts the ports COM2 and
// LPT1 on pseudo-terminals (the test talks to their other sides), with a
// short tablet time-out and the C trace switched on.
#include <fstream>
#include <iterator>
#include <string>

#include "base/directories.h"
#include "base/host_path.h"
#include "base/tests/base_fixture.h"
#include "base/tracing.h"
#include "platform/tests/pty_pair.h"

namespace basetest {

class PortFolder : public TempFolder {
 protected:
  void SetUp() override {
    TempFolder::SetUp();
    ASSERT_TRUE(com_.ok() && lpt_.ok());
    writePortsIni();
    setMainIniFile(path("main.ini").c_str());
    char where[512] = "";
    ctraceInit(where, sizeof where);
    ctracePath_ = where;
  }
  void TearDown() override {
    ctraceClose();
    setMainIniFile("");
    TempFolder::TearDown();
  }
  // The main INI file of the ports, with further [ports] lines.
  void writePortsIni(const std::string& more = "") {
    write("main.ini", "[miscellaneous]\nctrace=3\n[ports]\nCOM2=" + com_.device() +
                          "\nLPT1=" + lpt_.device() + "\nLPT2=" + lpt_.device() +
                          "\nCOM1=" + com_.device() + "\nTabletTimeout=100\n" + more);
  }
  // What the C trace took since the last look (it starts afresh).
  std::string ctrace() {
    ctraceClose();
    std::ifstream in(yv::hostFileName(ctracePath_), std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(in), {});
    char where[512] = "";
    ctraceInit(where, sizeof where);
    return text;
  }
  pltest::PtyPair com_, lpt_;

 private:
  std::string ctracePath_;
};

}  // namespace basetest
