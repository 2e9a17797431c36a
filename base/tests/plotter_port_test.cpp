/*
 * Drives the plotter port through pseudo-terminals, with the test playing the plotter on the other
 * side. An open checks the port number, opens the device, applies line settings if the port is
 * serial, and then sends the bytes of PLOTTER.INI. The open port, the protocol and the retry count
 * sit in the shared Plotter_Port_State, so a test sets the protocol or retry count it depends on
 * before the call. Boxes and open errors are caught by hooks, and the C trace shows which steps
 * ran.
 */
#include "base/plotter_port.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "base/system_hooks.h"
#include "base/system_services.h"
#include "base/tests/port_fixture.h"

namespace {

// One call of the open-error hook. The name is held as a string because the hook receives only a
// view of it.
struct Reported {
  int status = 0, message = 0;
  std::string name;
};
// The hooks append to these two lists, which are outside the fixture and therefore emptied in each
// set-up.
std::vector<Reported> reports;
std::vector<std::string> boxes;

// The installation folder is the test's own, where its PLOTTER.INI lies.
class PlotterPort : public basetest::PortFolder {
 protected:
  void SetUp() override {
    PortFolder::SetUp();
    // The previous value is kept for the tear-down. An unset variable and an empty one both leave
    // install_ empty, and both end up unset again.
    const char* install = std::getenv("YV_INSTALL_DIR");
    if (install != nullptr) install_ = install;
    std::filesystem::create_directory(path("install"));
    ::setenv("YV_INSTALL_DIR", path("install").c_str(), 1);
    // PortFolder has already named the main INI file; it is named again once the directories have
    // been reset for the new folder.
    yv::resetDirectories();
    setMainIniFile(path("main.ini").c_str());
    reports.clear();
    boxes.clear();
    yv::System_Hooks hooks;
    hooks.showBox = [](const std::string& text, const std::string& caption, unsigned) {
      boxes.push_back(caption + "|" + text);
      return yv::answer::Ok;
    };
    hooks.reportOpenError = [](int status, std::string_view name, int message) {
      reports.push_back({status, message, std::string(name)});
    };
    yv::setSystemHooks(hooks);
  }
  void TearDown() override {
    // The port is shared state and would otherwise stay open into the next test.
    plotPortClose();
    yv::clearSystemHooks();
    if (install_.empty())
      ::unsetenv("YV_INSTALL_DIR");
    else
      ::setenv("YV_INSTALL_DIR", install_.c_str(), 1);
    PortFolder::TearDown();
  }
  void plotterIni(const std::string& bytes) { write("install/PLOTTER.INI", bytes); }
  // Port 1 (COM2) at 9600 baud, no parity, one stop bit, 8 data bits.
  int open(int port = 1, int baud = 9600, int parity = 0, int stop = 1, int data = 8) {
    // Starting at -1 keeps a status that was never set from passing for success.
    int status = -1;
    // The argument order differs from this helper's: baud comes before port, and stop before data.
    // All are plain ints, so a swap would still compile.
    plotPortOpen(baud, port, status, parity, stop, data);
    return status;
  }

 private:
  std::string install_;
};

TEST_F(PlotterPort, PortNumbersOutsideZeroToSevenAreRefused) {
  for (int port : {-1, 8, 12}) {
    EXPECT_EQ(open(port), 77) << port;
    EXPECT_FALSE(Plotter_Port_State.port.isOpen());
  }
}

TEST_F(PlotterPort, AParallelPortGetsPlotterIniWithoutSerialSetUp) {
  plotterIni("IN;SP1;\r\nPU0,0;\nPD\r100,100;\n");
  const termios before = lpt_.deviceSettings();
  EXPECT_EQ(open(5), 0);  // LPT2
  // Only line feeds are dropped. Carriage returns go out, both the one before a line feed and the
  // one in the middle of "PD\r100,100;".
  EXPECT_EQ(lpt_.received(), "IN;SP1;\rPU0,0;PD\r100,100;");
  EXPECT_EQ(lpt_.deviceSettings().c_lflag, before.c_lflag);
  const std::string trace = ctrace();
  EXPECT_NE(trace.find("OK:PortID=="), std::string::npos);
  EXPECT_EQ(trace.find("CommSettings=="), std::string::npos);
}

TEST_F(PlotterPort, ASerialPortIsSetUpAndTraced) {
  plotSetProtocol(3);
  // Parity 1 must come out as odd, stop 2 as two stop bits, and protocol 3 as both handshakes at
  // once.
  EXPECT_EQ(open(1, 1200, 1, 2, 7), 0);
  const termios t = com_.deviceSettings();
  EXPECT_EQ(::cfgetospeed(&t), B1200);
  EXPECT_NE(t.c_cflag & CSTOPB, 0u);
  EXPECT_NE(t.c_cflag & PARODD, 0u);
  EXPECT_NE(t.c_iflag & INPCK, 0u);
  EXPECT_NE(t.c_cflag & CRTSCTS, 0u);
  EXPECT_NE(t.c_iflag & IXON, 0u);
  const std::string trace = ctrace();
  EXPECT_NE(trace.find("CommSettings==com1:96,n,8,1\n"), std::string::npos) << trace;
  EXPECT_NE(trace.find("lProtocol==3\n"), std::string::npos) << trace;
  EXPECT_EQ(com_.received(50), "");  // no PLOTTER.INI: nothing sent
}

TEST_F(PlotterPort, ProtocolsChooseTheHandshake) {
  // 0 uses the hardware lines, 1 XON/XOFF, 2 neither and 3 both. A negative value is taken as 1,
  // in the trace too, while 9 is traced as given but switches on no handshake.
  const struct {
    int protocol;
    bool cts, xon;
    int traced;
  } cases[] = {{0, true, false, 0}, {1, false, true, 1},  {2, false, false, 2},
               {3, true, true, 3},  {-5, false, true, 1}, {9, false, false, 9}};
  for (const auto& c : cases) {
    plotSetProtocol(c.protocol);
    ASSERT_EQ(open(), 0) << c.protocol;
    const termios t = com_.deviceSettings();
    EXPECT_EQ((t.c_cflag & CRTSCTS) != 0, c.cts) << c.protocol;
    EXPECT_EQ((t.c_iflag & IXON) != 0, c.xon) << c.protocol;
    // Each look at the trace starts it afresh, so a line from an earlier case cannot satisfy this
    // one.
    EXPECT_NE(ctrace().find("lProtocol==" + std::to_string(c.traced) + "\n"), std::string::npos);
  }
}

TEST_F(PlotterPort, AnUnsetProtocolIsTakenAsXonXoff) {
  // The unset mark is -1 in the field itself; the default of 1 appears only when the protocol is
  // asked for through plotterProtocol().
  EXPECT_EQ(Plotter_Port_State.protocol, -1);
  EXPECT_EQ(plotterProtocol(), 1);
  Set_Plotter_Protocol(2);
  EXPECT_EQ(Plotter_Port_State.protocol, 2);
}

TEST_F(PlotterPort, RefusedSettingsGiveTheirCodesAndLeaveThePortOpen) {
  // Baud, data bits and stop bits have a code each. Four data bits pass the range check that
  // refuses 3 and 9, but termios has no such size, so the failure comes later, with 226 and a box.
  // The box has no caption, hence the text starting at the bar.
  const struct {
    int baud, stop, data, status;
    const char* box;
  } cases[] = {{14400, 1, 8, 222, nullptr},
               {9600, 1, 9, 223, nullptr},
               {9600, 1, 3, 223, nullptr},
               {9600, 3, 8, 224, nullptr},
               {9600, 1, 4, 226, "|Error Setting DCB!"}};
  for (const auto& c : cases) {
    boxes.clear();
    EXPECT_EQ(open(1, c.baud, 0, c.stop, c.data), c.status) << c.baud << " " << c.data;
    EXPECT_TRUE(Plotter_Port_State.port.isOpen());
    EXPECT_EQ(boxes.size(), c.box != nullptr ? 1u : 0u);
    if (c.box != nullptr && !boxes.empty()) { EXPECT_EQ(boxes[0], c.box); }
  }
}

TEST_F(PlotterPort, AMissingDeviceGivesItsCodeAndATraceLine) {
  write("main.ini", "[miscellaneous]\nctrace=3\n[ports]\nCOM4=" + path("none") + "\n");
  // Called for its effect: it throws away the trace so far, so that the comparison below can be
  // with the whole text.
  ctrace();
  EXPECT_EQ(open(3), ENOENT);
  EXPECT_FALSE(Plotter_Port_State.port.isOpen());
  EXPECT_EQ(ctrace(), "Err createFile\n");
}

TEST_F(PlotterPort, AnUnreadablePlotterIniIsNamedAndNothingIsSent) {
  // A folder in the file's place fails to read for every user, where a permission bit would not
  // stop root. The open still succeeds with status 0, and the trouble goes to the hook.
  std::filesystem::create_directory(path("install/PLOTTER.INI"));
  EXPECT_EQ(open(4), 0);
  EXPECT_EQ(lpt_.received(50), "");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].message, 4053);
  EXPECT_EQ(reports[0].status, EISDIR);
  EXPECT_NE(reports[0].name.find("PLOTTER.INI"), std::string::npos);
}

TEST_F(PlotterPort, APlotterIniByteThatCannotBeWrittenIsTheOpensStatus) {
  plotterIni("IN;\n");
  // The plotter has stopped the line (XOFF) before the port opens.
  const int device = ::open(lpt_.device().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  ASSERT_GE(device, 0);
  termios t{};
  ::tcgetattr(device, &t);
  ::cfmakeraw(&t);
  // Flow control must be on for the XOFF to hold the output, and cfmakeraw has just cleared it.
  // The parallel open does no serial set-up, so the flag survives until the bytes are written.
  t.c_iflag |= IXON;
  ::tcsetattr(device, TCSANOW, &t);
  lpt_.send("\x13");
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  // With no retries a single attempt decides, which keeps the test short.
  Plotter_Port_State.retryCount = 0;
  EXPECT_EQ(open(4), ETIMEDOUT);
  ::close(device);
}

TEST_F(PlotterPort, AReopenedPortClosesTheOldOneFirst) {
  ASSERT_EQ(open(), 0);
  ASSERT_EQ(open(0), 0);  // COM1 is on the same terminal
}

TEST_F(PlotterPort, AByteWriteTriesTheRetryCountAndOneMore) {
  plotSetProtocol(1);
  ASSERT_EQ(open(), 0);
  com_.send("\x13");  // the plotter's buffer is full
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  // The constant gives four retries after the first attempt. Each waits the 100 ms set as
  // TabletTimeout in the fixture's INI file, 500 ms together; the lower bound allows for a little
  // timer slack and the upper one for a busy machine.
  Plotter_Port_State.retryCount = kPlotterRetriesWhileTimed;
  int status = -1;
  auto start = std::chrono::steady_clock::now();
  plotPortWriteByte("A", status);
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(status, ETIMEDOUT);
  // Five attempts of 100 ms each.
  EXPECT_GE(took, std::chrono::milliseconds(480));
  EXPECT_LT(took, std::chrono::milliseconds(1500));
  // The line is released after 250 ms, during the third attempt, so the same call that timed out
  // before now succeeds.
  std::thread resume([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    com_.send("\x11");
  });
  plotPortWriteByte("B", status);
  resume.join();
  EXPECT_EQ(status, 0);
  // Only B arrives: the A that timed out was not left waiting in the line.
  EXPECT_EQ(com_.received(), "B");
}

TEST_F(PlotterPort, AClosedPortRefusesTheByteAtOnce) {
  int status = -1;
  plotPortWriteByte("A", status);
  EXPECT_EQ(status, EBADF);
  // Closing a port that is not open counts as success and may be repeated.
  EXPECT_EQ(plotPortClose(), 0);
  close_plotter_port();
}

}  // namespace
