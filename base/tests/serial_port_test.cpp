/*
 * Drives the serial port functions against the fixture's terminals and compares the status handed
 * back, the terminal settings after the open and the bytes that reach the device. Handshake mode
 * and digitiser request are set by calls of their own and kept in the shared Serial_Port_State, so
 * a test sets the handshake before it opens the port. Message boxes are collected in one list that
 * is emptied before each test. The port is closed at tear-down, before the hooks and the base
 * fixture go.
 */
#include "base/serial_port.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>

#include "base/system_hooks.h"
#include "base/tests/port_fixture.h"

namespace {

// Kept at file scope because the showBox lambda captures nothing and so can reach only names with
// static storage.
std::vector<std::string> boxes;

class SerialPort : public basetest::PortFolder {
 protected:
  void SetUp() override {
    PortFolder::SetUp();
    boxes.clear();
    yv::System_Hooks hooks;
    // A box is noted as caption, bar and text and answered with Ok at once, so no test waits for a
    // user. With an empty caption the bar comes first, as in "|Error Setting DCB!".
    hooks.showBox = [](const std::string& text, const std::string& caption, unsigned) {
      boxes.push_back(caption + "|" + text);
      return yv::answer::Ok;
    };
    yv::setSystemHooks(hooks);
  }
  void TearDown() override {
    // The close comes first, while the base fixture still stands. It also runs after tests that
    // closed the port themselves or never opened it.
    Close_Serial_Port();
    yv::clearSystemHooks();
    PortFolder::TearDown();
  }
  // COM2 with 9600 baud, no parity, 1 stop bit, 8 data bits.
  int open(int baud = 9600, int parity = 0, int stop = 1, int data = 8, int port = 2) {
    // No test expects -1, so a call that leaves the status untouched shows up in the comparison.
    int status = -1;
    Open_Serial_Port(port, baud, parity, stop, data, status);
    return status;
  }
};

// Zero, a negative number, 13 and 100 are turned away with 77 and the port stays closed. The other
// tests use 1, 2, 3 and 9 as valid numbers.
TEST_F(SerialPort, PortNumbersOutsideTheRangeTouchNoDevice) {
  for (int port : {0, -1, 13, 100}) {
    int status = -1;
    Open_Serial_Port(port, 9600, 0, 1, 8, status);
    EXPECT_EQ(status, 77) << port;
    EXPECT_FALSE(Serial_Port_State.port.isOpen());
  }
}

TEST_F(SerialPort, PortNineIsTheFirstParallelPortWithoutLineSettings) {
  const termios before = lpt_.deviceSettings();
  EXPECT_EQ(open(9600, 0, 1, 8, 9), 0);
  EXPECT_TRUE(Serial_Port_State.port.isOpen());
  const termios after = lpt_.deviceSettings();
  // A serial open turns ICANON off in c_lflag, as the baud test checks. Equal flags are the sign
  // that port 9 skipped that set-up.
  EXPECT_EQ(after.c_lflag, before.c_lflag);
  EXPECT_EQ(after.c_iflag, before.c_iflag);
  // The device is LPT1's: COM2's terminal was not opened.
  int status = -1;
  Write_Serial_Bytes("P", status, 1);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(lpt_.received(), "P");
}

TEST_F(SerialPort, EachBaudOfTheListIsSet) {
  const struct {
    int baud;
    speed_t speed;
  } cases[] = {{110, B110},   {150, B150},   {300, B300},   {600, B600},    {1200, B1200},
               {2400, B2400}, {4800, B4800}, {9600, B9600}, {19200, B19200}};
  for (const auto& c : cases) {
    // The loop does not close the port between rates: each open replaces the one before, and the
    // settings read next belong to the current rate.
    ASSERT_EQ(open(c.baud), 0) << c.baud;
    const termios t = com_.deviceSettings();
    EXPECT_EQ(::cfgetospeed(&t), c.speed) << c.baud;
    // Canonical mode would hold input back until a line end, so it has to be off for reading byte
    // by byte.
    EXPECT_EQ(t.c_lflag & ICANON, 0u);
  }
}

TEST_F(SerialPort, ARefusedSettingClosesThePortWithItsSettingsBack) {
  const termios before = com_.deviceSettings();
  // Each kind of refusal has its own status: 222 for the baud rate, 223 for the data bits and 224
  // for the stop bits. 38400 is refused although termios knows it, because the list ends at 19200.
  const struct {
    int baud, stop, data;
    int status;
  } cases[] = {{14400, 1, 8, 222}, {38400, 1, 8, 222}, {9600, 1, 3, 223},
               {9600, 1, 9, 223},  {9600, 3, 8, 224},  {9600, 0, 8, 224}};
  for (const auto& c : cases) {
    EXPECT_EQ(open(c.baud, 0, c.stop, c.data), c.status) << c.baud << " " << c.data;
    EXPECT_FALSE(Serial_Port_State.port.isOpen());
    const termios after = com_.deviceSettings();
    EXPECT_EQ(after.c_lflag, before.c_lflag);
  }
  // These refusals are silent. The box belongs to settings that the line itself will not take, as
  // with four data bits.
  EXPECT_TRUE(boxes.empty());
}

TEST_F(SerialPort, FourDataBitsAreRefusedByTheLine) {
  // termios has no 4-bit characters: the settings cannot be applied.
  EXPECT_EQ(open(9600, 0, 1, 4), 225);
  // Three or nine data bits end early with 223 and no box. Four gets as far as applying the
  // settings and fails there, with 225 and one box.
  EXPECT_EQ(boxes, std::vector<std::string>{"|Error Setting DCB!"});
  EXPECT_FALSE(Serial_Port_State.port.isOpen());
  for (int data : {5, 6, 7, 8}) EXPECT_EQ(open(9600, 0, 1, data), 0) << data;
  EXPECT_EQ(open(9600, 0, 2, 8), 0);
  // CSTOPB set means two stop bits; clear means one.
  EXPECT_NE(com_.deviceSettings().c_cflag & CSTOPB, 0u);
}

// In termios terms code 1 is odd and 2 even parity, 3 is mark (stick with PARODD) and 4 is space
// (stick without it). The codes 0, 5 and -1 choose no parity and leave the input check off.
TEST_F(SerialPort, ParityCodesChooseTheSchemeAndItsCheck) {
  // (A pseudo-terminal drops the parity switch itself; odd, stick and the
  // input check stay visible.)
  const struct {
    int code;
    bool odd, stick, check;
  } cases[] = {{1, true, false, true},   {2, false, false, true},  {3, true, true, true},
               {4, false, true, true},   {0, false, false, false}, {5, false, false, false},
               {-1, false, false, false}};
  for (const auto& c : cases) {
    ASSERT_EQ(open(9600, c.code), 0) << c.code;
    const termios t = com_.deviceSettings();
    EXPECT_EQ((t.c_cflag & PARODD) != 0, c.odd) << c.code;
    EXPECT_EQ((t.c_cflag & CMSPAR) != 0, c.stick) << c.code;
    EXPECT_EQ((t.c_iflag & INPCK) != 0, c.check) << c.code;
  }
}

// Mode 10 lets CTS hold the output, 11 XON/XOFF, 13 both. A hundred on top leaves the flow as it
// was: 110 acts like 10, 111 like 11 and 112 like 12; it matters to the init text instead. The
// modes 0, 12, -4 and 250 choose no output flow.
TEST_F(SerialPort, HandshakeModesChooseTheOutputFlow) {
  const struct {
    int mode;
    bool cts, xon;
  } cases[] = {{10, true, false},  {11, false, true},  {13, true, true},   {12, false, false},
               {0, false, false},  {110, true, false}, {111, false, true}, {112, false, false},
               {-4, false, false}, {250, false, false}};
  for (const auto& c : cases) {
    Set_Serial_Handshake(c.mode);
    ASSERT_EQ(open(), 0) << c.mode;
    const termios t = com_.deviceSettings();
    EXPECT_EQ((t.c_cflag & CRTSCTS) != 0, c.cts) << c.mode;
    EXPECT_EQ((t.c_iflag & IXON) != 0, c.xon) << c.mode;
    // 17 and 19 are the ASCII codes of XON and XOFF, the same bytes as the \x11 and \x13 sent by
    // the write tests below. They are set in each mode of the table, even where IXON is off.
    EXPECT_EQ(t.c_cc[VSTART], 17);
    EXPECT_EQ(t.c_cc[VSTOP], 19);
  }
  Set_Serial_Handshake(-4);
  // A negative mode is stored as 0 and not as given.
  EXPECT_EQ(Serial_Port_State.handshakeMode, 0);
}

TEST_F(SerialPort, AReopenedPortClosesTheOldHandleFirst) {
  const termios before = com_.deviceSettings();
  ASSERT_EQ(open(), 0);
  // The device is taken only once: a leaked handle would hold it busy.
  ASSERT_EQ(open(), 0);
  ASSERT_EQ(open(9600, 0, 1, 8, 1), 0);  // COM1 is on the same terminal
  ASSERT_EQ(open(9600, 0, 1, 8, 9), 0);
  // The move to port 9 gives the COM terminal its first settings back. Had a reopen saved the
  // settings of the open before it as the original ones, c_lflag would differ here.
  EXPECT_EQ(com_.deviceSettings().c_lflag, before.c_lflag);
}

TEST_F(SerialPort, CloseRestoresTheSettingsFoundAtTheOpen) {
  const termios before = com_.deviceSettings();
  ASSERT_EQ(open(1200), 0);
  // Without this check an open that changed nothing would pass for a close that restored
  // everything.
  EXPECT_NE(com_.deviceSettings().c_lflag, before.c_lflag);
  Close_Serial_Port();
  EXPECT_FALSE(Serial_Port_State.port.isOpen());
  const termios after = com_.deviceSettings();
  EXPECT_EQ(after.c_lflag, before.c_lflag);
  EXPECT_EQ(::cfgetospeed(&after), ::cfgetospeed(&before));
}

TEST_F(SerialPort, AMissingDeviceGivesTheSystemsCode) {
  // COM3 is pointed at a path where nothing exists, so the open fails with ENOENT and that errno
  // comes out as the status.
  write("main.ini", "[ports]\nCOM3=" + path("none") + "\n");
  int status = -1;
  Open_Serial_Port(3, 9600, 0, 1, 8, status);
  EXPECT_EQ(status, ENOENT);
  EXPECT_FALSE(Serial_Port_State.port.isOpen());
}

TEST_F(SerialPort, InitTextsAreDecodedSentAndTraced) {
  ASSERT_EQ(open(), 0);
  // The trace so far is taken out first, since the comparison below expects the init line alone.
  ctrace();
  int status = -1;
  const char text[] = "AB\\r\\n";
  // sizeof counts the closing NUL, so the length is 7 for six characters. They decode to the four
  // bytes A, B, CR and LF.
  Send_Serial_Init(status, text, sizeof text);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(com_.received(), "AB\r\n");
  EXPECT_EQ(ctrace(), "init==AB\r\nXXX\n");
  // With length 0 nothing goes out, although the text itself is not empty.
  Send_Serial_Init(status, text, 0);
  EXPECT_EQ(com_.received(50), "");
}

TEST_F(SerialPort, ModesOfOneHundredAndMoreSendNoInit) {
  for (int mode : {100, 110, 199}) {
    Set_Serial_Handshake(mode);
    ASSERT_EQ(open(), 0);
    int status = -1;
    Send_Serial_Init(status, "XY", 3);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(com_.received(50), "") << mode;
    // The hundred silences the init text only; plain text still goes out through the same open
    // port.
    Send_Serial_Text(status, "XY", 3);
    EXPECT_EQ(com_.received(), "XY") << mode;
  }
}

TEST_F(SerialPort, InitTextsStopAt79CharactersAndPlainTextsAt80) {
  ASSERT_EQ(open(), 0);
  const std::string long_text(100, '7');
  int status = -1;
  // The length 101 lies above both limits, so the functions' own caps do the cutting here. In the
  // last call the length 3 lies below them and cuts by itself.
  Send_Serial_Init(status, long_text.c_str(), 101);
  EXPECT_EQ(com_.received(), std::string(79, '7'));
  Send_Serial_Text(status, long_text.c_str(), 101);
  EXPECT_EQ(com_.received(), std::string(80, '7'));
  // The length cuts too.
  Send_Serial_Text(status, long_text.c_str(), 3);
  EXPECT_EQ(com_.received(), "777");
}

TEST_F(SerialPort, AWriteThatTimesOutIsTriedAgainWithWhatIsLeft) {
  Set_Serial_Handshake(11);  // XON/XOFF
  ASSERT_EQ(open(), 0);
  com_.send("\x13");  // the tablet stops the output
  // The tablet releases the line after 1300 ms. One attempt lasts a second, so the first has to
  // run out before the bytes can go and a later one must send them.
  std::thread resume([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(1300));
    com_.send("\x11");
  });
  int status = -1;
  const auto start = std::chrono::steady_clock::now();
  Write_Serial_Bytes("PQR", status, 3);
  // A std::thread that is still joinable when destroyed ends the program, and this one uses the
  // fixture's com_, so it is joined before the test goes on.
  resume.join();
  EXPECT_EQ(status, 0);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));
  EXPECT_EQ(com_.received(), "PQR");
}

// A write whose device stops taking bytes, by its XOFF or by no longer
// reading until the line's buffer is full, gives up at the write time-out
// with the time-out's errno, well before one attempt's own second is out.
TEST_F(SerialPort, AStalledWriteEndsAtTheWriteTimeOut) {
  // Written before the open, which takes the time-out from the ini file.
  writePortsIni("WriteTimeout=200\n");
  const struct {
    const char* stall;
    int handshake;
    std::size_t bytes;
  } cases[] = {{"XOFF", 11, 3}, {"full buffer", 0, std::size_t{1} << 20}};
  // Three bytes are enough behind an XOFF, as none may leave. Without a handshake it takes a
  // mebibyte to fill the line's buffer and stall the write.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stall);
    Set_Serial_Handshake(c.handshake);
    ASSERT_EQ(open(), 0);
    if (c.handshake == 11) {
      com_.send("\x13");
      // The line takes the XOFF in on its own time.
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    const std::string bytes(c.bytes, 'w');
    int status = -1;
    const auto start = std::chrono::steady_clock::now();
    Write_Serial_Bytes(bytes.data(), status, static_cast<int>(bytes.size()));
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(status, ETIMEDOUT);
    // The bounds lie around the 200 ms of the ini file: 10 ms of slack below, and a ceiling under
    // the full second of one attempt.
    EXPECT_GE(took, std::chrono::milliseconds(190));
    EXPECT_LT(took, std::chrono::milliseconds(900));
    // The device takes what is left, so that the port closes at once.
    com_.send("\x11");
    com_.received(50);
    Close_Serial_Port();
  }
}

TEST_F(SerialPort, TheWriteTimeOutIsFiveSecondsAndAtLeastTenMilliseconds) {
  const struct {
    const char* line;
    int millis;
  } cases[] = {{"", 5000},
               {"WriteTimeout=250\n", 250},
               {"WriteTimeout=3\n", 10},
               {"WriteTimeout=-40\n", 10}};
  for (const auto& c : cases) {
    writePortsIni(c.line);
    ASSERT_EQ(open(), 0);
    EXPECT_EQ(Serial_Port_State.writeTimeoutMillis, c.millis) << c.line;
  }
}

TEST_F(SerialPort, AClosedPortFailsEveryWriteWithABadHandle) {
  int status = -1;
  Write_Serial_Bytes("A", status, 1);
  EXPECT_EQ(status, EBADF);
  Send_Serial_Text(status, "A", 2);
  EXPECT_EQ(status, EBADF);
}

TEST_F(SerialPort, TheRequestKeepsItsTextsFirstCharacters) {
  // The last argument cuts the text, so 4 keeps "ABCD" of "ABCDEF". The 12 is separate: it is the
  // length that a line from the tablet must have.
  Set_Digitiser_Request(7, 12, "ABCDEF", 4);
  EXPECT_EQ(Serial_Port_State.requestNumber, 7);
  EXPECT_EQ(Serial_Port_State.expectedLength, 12);
  EXPECT_EQ(Serial_Port_State.requestText, "ABCD");
}

TEST_F(SerialPort, TabletLinesComeInWithLettersAsBlanks) {
  ASSERT_EQ(open(), 0);
  Set_Digitiser_Request(1, 8, "", 1);
  // Reading starts after a line feed, so "0045,01" is passed over. "0012A034" has the eight
  // characters asked for and its A becomes a blank.
  com_.send("0045,01\r\n0012A034\r\n");
  std::string field(40, ' ');
  int status = -1, count = -1;
  Read_Serial_Line(status, count, field);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(count, 8);
  EXPECT_EQ(field.substr(0, 9), std::string("0012 034") + '\0');
}

TEST_F(SerialPort, ALongLineOverflowsAndTheNextOneIsRead) {
  ASSERT_EQ(open(), 0);
  Set_Digitiser_Request(1, 5, "", 1);
  // The leading line feed gives a line start at once. "123456" has six characters where five are
  // expected and is dropped; "98765" fits.
  com_.send("\n123456\r\n98765\r\n");
  std::string field(40, ' ');
  int status = -1, count = -1;
  Read_Serial_Line(status, count, field);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(count, 5);
  EXPECT_EQ(field.substr(0, 5), "98765");
}

TEST_F(SerialPort, ASilentTabletEndsTheReadAfterItsTimeOut) {
  ASSERT_EQ(open(), 0);
  Set_Digitiser_Request(1, 5, "", 1);
  std::string field(40, ' ');
  int status = -1, count = -1;
  const auto start = std::chrono::steady_clock::now();
  Read_Serial_Line(status, count, field);
  const auto took = std::chrono::steady_clock::now() - start;
  // Silence gives the bare 3000; a read that fails adds its errno, as the closed port below does
  // with EBADF.
  EXPECT_EQ(status, 3000);
  EXPECT_EQ(count, 0);
  EXPECT_GE(took, std::chrono::milliseconds(90));
  EXPECT_LT(took, std::chrono::milliseconds(2000));
  // Part of a line and then silence: the same.
  com_.send("\n12");
  Read_Serial_Line(status, count, field);
  EXPECT_EQ(status, 3000);
}

TEST_F(SerialPort, AClosedPortCannotBeRead) {
  std::string field(40, ' ');
  int status = -1, count = -1;
  Read_Serial_Line(status, count, field);
  EXPECT_EQ(status, 3000 + EBADF);
}

// Needs no fixture: both calls answer 0 without a port or hooks.
TEST(SerialAborts, NothingStopsATransfer) {
  EXPECT_EQ(Serial_Read_Abort(), 0);
  EXPECT_EQ(Serial_Write_Abort(), 0);
}

}  // namespace
