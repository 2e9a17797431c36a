/*
 * Tests the port layer against a pseudo-terminal standing in for a serial line. The fixture points
 * COM2 at the terminal's device, a test opens the port by that name, and pty_ plays the far end:
 * it sends and receives bytes and shows the termios settings that arrived. Device choices are kept
 * by name outside the Port objects and so outlive a test, which is why they are cleared
 * afterwards.
 */
#include "platform/ports.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>

#include "platform/tests/pty_pair.h"

namespace {

class Ports : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(pty_.ok()); }
  void TearDown() override {
    // An empty device brings the default back. TearDown runs even after a failed assertion, so
    // COM2 does not go on naming this test's terminal in the next one.
    pl::setPortDevice("COM2", "");
    pl::setPortDevice("LPT1", "");
  }
  // The port COM2 on the test's pseudo-terminal.
  void openOnPty(pl::Port& port) {
    pl::setPortDevice("COM2", pty_.device());
    int error = 0;
    ASSERT_TRUE(port.open("COM2", &error)) << error;
  }
  pltest::PtyPair pty_;
};

TEST(PortNames, EachNameHasItsDefaultDevice) {
  // Numbers count from 1 in names and from 0 in devices, so com8 is ttyS7; letter case does not
  // matter. COM9 and LPT5 lie just past the last numbers with a default.
  const struct {
    const char* name;
    const char* device;
  } cases[] = {
      {"COM1", "/dev/ttyS0"}, {"com8", "/dev/ttyS7"}, {"LPT1", "/dev/lp0"}, {"Lpt4", "/dev/lp3"},
      {"COM9", ""},           {"LPT5", ""},           {"COM", ""},          {"PRN", ""}};
  for (const auto& c : cases) EXPECT_EQ(pl::portDevice(c.name), c.device) << c.name;
  EXPECT_TRUE(pl::isParallelPortName("lpt2"));
  EXPECT_FALSE(pl::isParallelPortName("COM2"));
}

TEST(PortNames, AChosenDeviceReplacesTheDefaultUntilCleared) {
  pl::setPortDevice("com3", "/dev/ttyUSB0");
  EXPECT_EQ(pl::portDevice("COM3"), "/dev/ttyUSB0");
  pl::setPortDevice("COM3", "");
  EXPECT_EQ(pl::portDevice("COM3"), "/dev/ttyS2");
}

TEST(ModeTexts, BuildTheirSettings) {
  // Short rates stand for full ones, 96 for 9600 and 11 for 110, while 19200 is taken as written.
  // Parity n leaves parityCheck off; the letters e, o, m and s turn it on.
  const auto s = pl::buildLineSettings("com1:96,n,8,1");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->baud, 9600);
  EXPECT_EQ(s->parity, pl::Parity::None);
  EXPECT_FALSE(s->parityCheck);
  EXPECT_EQ(s->dataBits, 8);
  EXPECT_EQ(s->stopBits, 1);
  const struct {
    const char* text;
    int baud;
    pl::Parity parity;
    int data, stop;
  } good[] = {{"11,e,7,2", 110, pl::Parity::Even, 7, 2},
              {"COM2:19200,O,5,1", 19200, pl::Parity::Odd, 5, 1},
              {"24,m,6,1", 2400, pl::Parity::Mark, 6, 1},
              {"com4: 48 , s , 8 , 2", 4800, pl::Parity::Space, 8, 2}};
  for (const auto& c : good) {
    const auto g = pl::buildLineSettings(c.text);
    ASSERT_TRUE(g) << c.text;
    EXPECT_EQ(g->baud, c.baud) << c.text;
    EXPECT_EQ(g->parity, c.parity) << c.text;
    EXPECT_TRUE(g->parityCheck) << c.text;
    EXPECT_EQ(g->dataBits, c.data) << c.text;
    EXPECT_EQ(g->stopBits, c.stop) << c.text;
  }
  // Among the refusals are missing fields, one field too many, a rate that is no known short form,
  // data bits outside 5 to 8 and a sign before the rate.
  for (const char* bad : {"", "com1:", "96,n,8", "96,n,8,1,x", "97,n,8,1", "96,x,8,1", "96,n,4,1",
                          "96,n,9,1", "96,n,8,3", "96,nn,8,1", "-96,n,8,1"})
    EXPECT_FALSE(pl::buildLineSettings(bad)) << bad;
}

TEST_F(Ports, OpenIsExclusiveAndNeverTheControllingTerminal) {
  pl::Port port;
  openOnPty(port);
  EXPECT_TRUE(port.isTerminal());
  pl::Port second;
  int error = 0;
  EXPECT_FALSE(second.open("COM2", &error));
  EXPECT_EQ(error, EBUSY);
  port.close();
  EXPECT_TRUE(second.open("COM2", &error));
}

TEST_F(Ports, AMissingDeviceGivesItsError) {
  pl::setPortDevice("LPT1", "/nonexistent/lp9");
  pl::Port port;
  int error = 0;
  EXPECT_FALSE(port.open("LPT1", &error));
  EXPECT_EQ(error, ENOENT);
  EXPECT_FALSE(port.open("COM12", &error));
}

TEST_F(Ports, SettingsReachTheTerminalAndComeBackRestored) {
  pl::Port port;
  openOnPty(port);
  const termios before = pty_.deviceSettings();
  // Saving has to come before applying, since restoreLine puts back what was saved here.
  ASSERT_TRUE(port.saveLine());
  pl::LineSettings s;
  s.baud = 2400;
  s.parity = pl::Parity::Mark;
  s.parityCheck = true;
  s.dataBits = 7;
  s.stopBits = 2;
  s.ctsFlow = true;
  s.xonXoffOut = true;
  ASSERT_TRUE(port.applyLineSettings(s));
  // A pseudo-terminal keeps every flag but the character size and the
  // parity switch (it always carries 8 bits without parity).
  const termios t = pty_.deviceSettings();
  EXPECT_EQ(::cfgetospeed(&t), B2400);
  EXPECT_NE(t.c_cflag & CSTOPB, 0u);
  EXPECT_NE(t.c_cflag & CRTSCTS, 0u);
  // Mark parity is CMSPAR with PARODD; space parity would be CMSPAR alone.
  EXPECT_NE(t.c_cflag & PARODD, 0u);
  EXPECT_NE(t.c_cflag & CMSPAR, 0u);
  EXPECT_NE(t.c_iflag & INPCK, 0u);
  EXPECT_NE(t.c_iflag & IXON, 0u);
  EXPECT_EQ(t.c_cc[VSTART], 17);
  EXPECT_EQ(t.c_cc[VSTOP], 19);
  // Line mode would hold bytes back until a line end, and echo would return them to the sender.
  EXPECT_EQ(t.c_lflag & (ICANON | ECHO), 0u);
  const auto back = port.lineSettings();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->baud, 2400);
  EXPECT_EQ(back->stopBits, 2);
  EXPECT_TRUE(back->ctsFlow);
  EXPECT_TRUE(back->xonXoffOut);
  ASSERT_TRUE(port.restoreLine());
  const termios after = pty_.deviceSettings();
  EXPECT_EQ(after.c_cflag, before.c_cflag);
  EXPECT_EQ(after.c_iflag, before.c_iflag);
  EXPECT_EQ(after.c_lflag, before.c_lflag);
}

TEST_F(Ports, SettingsTermiosCannotTakeAreRefused) {
  pl::Port port;
  openOnPty(port);
  const struct {
    int baud, data, stop;
  } cases[] = {{14400, 8, 1}, {9600, 4, 1}, {9600, 9, 1}, {9600, 8, 3}};
  for (const auto& c : cases) {
    pl::LineSettings s;
    s.baud = c.baud;
    s.dataBits = c.data;
    s.stopBits = c.stop;
    // Zeroed for each case, so an EINVAL left from the case before cannot pass.
    int error = 0;
    EXPECT_FALSE(port.applyLineSettings(s, &error)) << c.baud << " " << c.data;
    EXPECT_EQ(error, EINVAL);
  }
}

TEST_F(Ports, BytesGoBothWaysAndTheQueueIsCounted) {
  pl::Port port;
  openOnPty(port);
  ASSERT_TRUE(port.applyLineSettings(pl::LineSettings{}));
  int error = 0;
  EXPECT_EQ(port.write("PA;\r", 4, &error), 4u);
  EXPECT_EQ(pty_.received(), "PA;\r");
  pty_.send("12345\r\n");
  port.setTimeouts({200, 0, 1000});
  char buffer[3];
  EXPECT_EQ(port.read(buffer, 3, &error), 3);
  EXPECT_EQ(std::string(buffer, 3), "123");
  // Seven bytes were sent and three read, which leaves 45, CR and LF.
  EXPECT_EQ(port.queuedBytes(), 4);
}

TEST_F(Ports, AReadWithNothingQueuedReturnsAfterItsWait) {
  pl::Port port;
  openOnPty(port);
  ASSERT_TRUE(port.applyLineSettings(pl::LineSettings{}));
  port.setTimeouts({50, 0, 1000});
  char byte = 0;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(port.read(&byte, 1), 0);
  // Ten milliseconds of slack below the wait of 50; there is no upper bound, so a busy machine
  // cannot fail the test by being late.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(40));
}

TEST_F(Ports, AStoppedOutputTimesOutAndGoesOnAtXon) {
  pl::Port port;
  openOnPty(port);
  pl::LineSettings s;
  s.xonXoffOut = true;
  ASSERT_TRUE(port.applyLineSettings(s));
  port.setTimeouts({0, 0, 100});
  pty_.send("\x13");  // XOFF
  ::usleep(20000);
  int error = 0;
  EXPECT_EQ(port.write("AB", 2, &error), 0u);
  EXPECT_EQ(error, ETIMEDOUT);
  pty_.send("\x11");  // XON
  ::usleep(20000);
  EXPECT_EQ(port.write("AB", 2, &error), 2u);
  // A single AB: the write that timed out left nothing queued to follow at XON.
  EXPECT_EQ(pty_.received(), "AB");
}

TEST(PortsClosed, ReadAndWriteSayTheHandleIsBad) {
  pl::Port port;
  int error = 0;
  char byte = 0;
  // A read returns -1 on failure because 0 already means that nothing came in time; a write
  // returns 0 and tells by error alone.
  EXPECT_EQ(port.read(&byte, 1, &error), -1);
  EXPECT_EQ(error, EBADF);
  EXPECT_EQ(port.write("A", 1, &error), 0u);
  EXPECT_EQ(error, EBADF);
  EXPECT_EQ(port.queuedBytes(), 0);
  EXPECT_FALSE(port.saveLine());
}

}  // namespace
