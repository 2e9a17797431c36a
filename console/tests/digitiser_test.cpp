// The digitiser: DIGIT.DIG read and checked, the puck records of each
// layout, the buttons, the switch between mouse and puck, the calibration's
// mapping, and puck points read from a pseudo-terminal that stands for the
// tablet's port.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/directories.h"
#include "base/engine_reset.h"
#include "base/host_path.h"
#include "base/serial_port.h"
#include "console/cursor_digitiser.h"
#include "display/digitiser_options.h"
#include "console/digitiser_input.h"
#include "console/messages.h"
#include "console/point_input_loop.h"
#include "console/tests/console_fixture.h"
#include "graphics/input_state.h"
#include "base/tests/port_fixture.h"  // the pseudo-terminal of the port tests

namespace {

namespace dg = yv::digitiser;

// The records of a valid DIGIT.DIG, one a line, in the file's order.
struct Digit_Lines {
  // The units digit names the record layout, 1 to 4. The tens digit sets the axis signs: 1 turns x
  // round, 2 turns y round and 3 both, so 23 is layout 3 with y negated.
  std::string protocol = "1";
  // Port number, baud rate, parity, stop code and data bits, in that order.
  std::string portRecord = "2 9600 0 0 8";
  std::string r1 = "1.0";
  // The puck's button codes. The first stands for key 2, the second for key 1 and the third for
  // key 4.
  std::string buttons[4] = {"1", "2", "4", "0"};
  // A backslash and the letter r, two characters in the file. They become one carriage return only
  // when the text is sent to the tablet.
  std::string init = "INIT\\r";
  std::string second = "unused";
  std::string format = "(I5,I5,I2)";
  std::string skipped = "skipped";
  std::string yFactor = "      1.00";
  // The characters in one puck record. It has to agree with the format above: I5, I5 and I2 make 5
  // + 5 + 2 = 12.
  std::string length = "12";
  std::string unitFactor = "                1.00";
  std::string handshake = "0";
  // False leaves the last record out altogether, so that the file ends after the unit factor.
  bool withHandshake = true;
  // The order of joining is the order in which the records are read. A record added or moved here
  // also shifts the record number that a failed read reports.
  std::string text() const {
    std::string t = protocol + "\n" + portRecord + "\n" + r1 + "\n";
    for (const auto& b : buttons) t += b + "\n";
    t += init + "\n" + second + "\n" + format + "\n" + skipped + "\n" + yFactor + "\n" + length +
         "\n" + unitFactor + "\n";
    if (withHandshake) t += handshake + "\n";
    return t;
  }
};

// Gives each test a temporary folder of its own and a pseudo-terminal in the tablet's place. The
// main.ini written there maps COM2 to that terminal, which is why the valid port record names port
// 2. A test plays the tablet by sending text through the terminal and reads from it what the
// program sent.
class Digitiser : public yv::test::ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    // mkdtemp writes the final name over the X characters, so it needs a string that can be
    // changed.
    std::string pattern = (std::filesystem::temp_directory_path() / "digitXXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(root_);
    // The work folder, where DIGIT.DIG is looked for first, is the test's.
    ::setenv("XDG_DATA_HOME", root_.c_str(), 1);
    // Has to follow the change of XDG_DATA_HOME, so that the work folder is worked out from the
    // new value.
    yv::resetDirectories();
    std::filesystem::create_directories(yv::hostFileName(yv::workDir()));
    // A failure here ends the set-up, and GoogleTest then skips the test body but still runs
    // TearDown.
    ASSERT_TRUE(tablet_.ok());
    write("main.ini", "[ports]\nCOM2=" + tablet_.device() + "\nTabletTimeout=100\n");
    setMainIniFile((root_ + "/main.ini").c_str());
    yv::resetInputState();
  }
  void TearDown() override {
    // The port is closed while its terminal still exists. The old current folder comes back before
    // the temporary one is removed, since the process would otherwise stand in a deleted folder.
    Close_Serial_Port();
    setMainIniFile("");
    yv::resetDirectories();
    std::filesystem::current_path(previous_);
    std::error_code ec;
    // The form with an error code does not throw on a file system error, so the base fixture's
    // TearDown still follows.
    std::filesystem::remove_all(root_, ec);
    ConsoleTest::TearDown();
  }
  void write(const std::string& name, const std::string& text) const {
    std::ofstream(root_ + "/" + name, std::ios::binary) << text;
  }
  // DIGIT.DIG in the work folder.
  static void writeDigit(const std::string& text) {
    std::ofstream(yv::hostFileName(yv::workDir() + "DIGIT.DIG"), std::ios::binary) << text;
  }
  // Searches the text window for the message, so a line left by an earlier step counts as well.
  static bool shown(int message) { return textWindowHas(yv::messageUsed(message)); }
  // Reads DIGIT.DIG as written; its status.
  int readFile(const Digit_Lines& lines) {
    writeDigit(lines.text());
    // -1 is neither of the results the tests expect, so a status that was never set shows up.
    int status = -1;
    Read_Digitiser_File(status);
    return status;
  }
  // Sets up the tablet from a valid file of the given layout and format.
  void setUpTablet(const std::string& protocol = "1", const std::string& format = "(I5,I5,I2)",
                   const std::string& length = "12") {
    Digit_Lines lines;
    lines.protocol = protocol;
    lines.format = format;
    lines.length = length;
    writeDigit(lines.text());
    int status = -1;
    Digitiser_Setup(status);
    ASSERT_EQ(status, 0);
    // Reading it here empties the line, so a later check that the tablet received nothing is not
    // upset by the set-up.
    tablet_.received();  // the init text
  }
  // One puck record as the tablet sends it: a line of its own.
  void puck(int x, int y, int button) const {
    char text[64];
    // The line feed and the carriage return frame the 12 characters of layout 1. For example, 5, 6
    // and button 2 give four blanks, 5, four blanks, 6, a blank and 2.
    std::snprintf(text, sizeof text, "\n%5d%5d%2d\r", x, y, button);
    tablet_.send(text);
  }
  // The tablet's end of the line. Its device name is what COM2 opens.
  pltest::PtyPair tablet_;
  std::string root_;
  std::filesystem::path previous_;
};

// ---- DIGIT.DIG

TEST_F(Digitiser, AValidFileSetsEveryField) {
  Digit_Lines lines;
  lines.protocol = "23";
  lines.yFactor = "      0.50";
  lines.unitFactor = "                2.50";
  lines.handshake = "2";
  ASSERT_EQ(readFile(lines), 0);
  const Digitiser_File_Record& d = Digitiser_File;
  EXPECT_EQ(d.protocol, 23);
  EXPECT_EQ(d.port, 2);
  EXPECT_EQ(d.baud, 9600);
  EXPECT_EQ(d.buttons[0], 1);
  EXPECT_EQ(d.buttons[2], 4);
  EXPECT_EQ(d.initText.substr(0, 6), "INIT\\r");
  // The text is filled up with blanks to 80 characters, so the line above compares only its
  // beginning.
  EXPECT_EQ(d.initText.size(), 80u);
  EXPECT_EQ(d.recordFormat.substr(0, 10), "(I5,I5,I2)");
  EXPECT_DOUBLE_EQ(d.yFactor, 0.5);
  EXPECT_EQ(d.recordLength, 12);
  EXPECT_DOUBLE_EQ(d.unitFactor, 2.5);
  EXPECT_EQ(d.handshake, 2);
  // Reading the file also hands the handshake to the port state, although no port has been opened
  // yet.
  EXPECT_EQ(Serial_Port_State.handshakeMode, 2);
}

TEST_F(Digitiser, EachFieldIsCheckedWithItsMessage) {
  struct Case {
    const char* what;
    void (*change)(Digit_Lines&);
    // A bad port setting or an unreadable record gives 1. A factor out of range is reported too,
    // but the read still succeeds with 0.
    int status;
    int message;
    int second = 0;  // a message that follows it
  };
  const Case cases[] = {
      {"port 5", [](Digit_Lines& l) { l.portRecord = "5 9600 0 0 8"; }, 1, 2483},
      {"baud 14400", [](Digit_Lines& l) { l.portRecord = "2 14400 0 0 8"; }, 1, 2484},
      {"parity 4", [](Digit_Lines& l) { l.portRecord = "2 9600 4 0 8"; }, 1, 2485, 2486},
      {"stop code 3", [](Digit_Lines& l) { l.portRecord = "2 9600 0 3 8"; }, 1, 2487},
      {"data bits 9", [](Digit_Lines& l) { l.portRecord = "2 9600 0 0 9"; }, 1, 2488},
      {"r1 negative", [](Digit_Lines& l) { l.r1 = "-1.0"; }, 0, 2489},
      {"Fy zero", [](Digit_Lines& l) { l.yFactor = "      0.00"; }, 0, 2490},
      {"Fu negative", [](Digit_Lines& l) { l.unitFactor = "               -2.00"; }, 0, 2491},
      {"port record short", [](Digit_Lines& l) { l.portRecord = "2 x"; }, 1, 2492},
      {"record length 41", [](Digit_Lines& l) { l.length = "41"; }, 1, 2492},
  };
  for (const Case& c : cases) {
    // The message check searches the whole text window, and two cases expect message 2492. Without
    // a fresh start, the line from the first could pass for the second. The prompt file is set
    // again because the reset comes before it.
    yv::resetEngineState();
    ASSERT_TRUE(yv::setPromptFile(yv::test::installedPromptFile()));
    Digit_Lines lines;
    c.change(lines);
    EXPECT_EQ(readFile(lines), c.status) << c.what;
    EXPECT_TRUE(shown(c.message)) << c.what;
    if (c.second != 0) { EXPECT_TRUE(shown(c.second)) << c.what; }
  }
}

TEST_F(Digitiser, ACorrectedUnitFactorIsUsedAndTheHandshakeStillRead) {
  Digit_Lines lines;
  lines.unitFactor = "                0.00";
  lines.handshake = "3";
  ASSERT_EQ(readFile(lines), 0);
  // Zero is not accepted as a factor, and 1.2 takes its place. The reading then has to go on, or
  // the handshake 3 in the next record would be missed.
  EXPECT_DOUBLE_EQ(Digitiser_File.unitFactor, 1.2);
  EXPECT_EQ(Digitiser_File.handshake, 3);
  EXPECT_FALSE(shown(2492));
}

TEST_F(Digitiser, AMissingOrStrangeHandshakeGivesModeZero) {
  for (const char* h : {"", "7", "-1"}) {
    Digit_Lines lines;
    // The empty text stands for no record at all. The other two are present but out of range, and
    // neither makes the read fail.
    lines.withHandshake = *h != '\0';
    lines.handshake = h;
    EXPECT_EQ(readFile(lines), 0) << h;
    EXPECT_EQ(Digitiser_File.handshake, 0) << h;
  }
}

TEST_F(Digitiser, AMissingFileIsReported) {
  int status = -1;
  Read_Digitiser_File(status);
  EXPECT_EQ(status, 1);
  EXPECT_TRUE(shown(2493));
}

TEST_F(Digitiser, AFileEndingEarlyNamesTheRecordThatFailed) {
  // Five records, ending after the second button, so the sixth is the one that cannot be read. The
  // message ends with its number.
  writeDigit("1\n2 9600 0 0 8\n1.0\n1\n2\n");
  int status = -1;
  Read_Digitiser_File(status);
  EXPECT_EQ(status, 1);
  ASSERT_TRUE(shown(2492));
  EXPECT_EQ(lastTextWindowLine().back(), '6') << lastTextWindowLine();
}

TEST_F(Digitiser, AFailedFileOpensNoPort) {
  Digit_Lines lines;
  lines.portRecord = "2 14400 0 0 8";
  writeDigit(lines.text());
  int status = -1;
  Digitiser_Setup(status);
  EXPECT_NE(status, 0);
  EXPECT_FALSE(Serial_Port_State.port.isOpen());
  // A port number other than 0 marks the tablet as set up, so a failed file has to leave it at 0.
  EXPECT_EQ(Cursor_Digitiser_Block.port, 0);
  EXPECT_EQ(tablet_.received(100), "");
}

TEST_F(Digitiser, TheSetUpOpensThePortAndSendsTheInitText) {
  Digit_Lines lines;
  writeDigit(lines.text());
  int status = -1;
  Digitiser_Setup(status);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(Serial_Port_State.port.isOpen());
  EXPECT_EQ(Cursor_Digitiser_Block.port, 2);
  EXPECT_TRUE(shown(2556));
  // The two characters of the escape arrive as a single carriage return, and the blanks that fill
  // the stored text are not sent.
  EXPECT_EQ(tablet_.received(), "INIT\r");
}

// ---- puck records

TEST_F(Digitiser, EachLayoutAndAxisSignDecodes) {
  struct Case {
    int protocol;
    const char* format;
    const char* record;
    int x, y, button;
  };
  // Layouts 1 and 2 read the button as a number and take it as it is. Layouts 3 and 4 read one
  // character, where a digit means the button one higher and a blank means none: "3" gives 4, "0"
  // gives 1 and " " gives 0. Layouts 2 and 4 have the button in front of the coordinates.
  const Case cases[] = {
      {1, "(I5,I5,I2)", "  100  200 1", 100, 200, 1},
      {2, "(I2,I5,I5)", " 3  100  200", 100, 200, 3},
      {3, "(I5,I5,A1)", "  100  2003", 100, 200, 4},
      {3, "(I5,I5,A1)", "  100  200 ", 100, 200, 0},
      {3, "(I5,I5,A1)", "  100  2000", 100, 200, 1},
      {4, "(A1,I5,I5)", "2  100  200", 100, 200, 3},
      {11, "(I5,I5,I2)", "  100  200 1", -100, 200, 1},
      {21, "(I5,I5,I2)", "  100  200 1", 100, -200, 1},
      {31, "(I5,I5,I2)", "  100  200 1", -100, -200, 1},
  };
  for (const Case& c : cases) {
    Digitiser_File.protocol = c.protocol;
    Digitiser_File.recordFormat = c.format;
    // The format is followed by blanks up to 40 characters, and the decoding has to accept them.
    Digitiser_File.recordFormat.resize(40, ' ');
    int x = 0, y = 0, button = -1;
    ASSERT_TRUE(dg::decodePuckRecord(c.record, x, y, button)) << c.protocol << " " << c.record;
    EXPECT_EQ(x, c.x) << c.protocol;
    EXPECT_EQ(y, c.y) << c.protocol;
    EXPECT_EQ(button, c.button) << c.protocol << " " << c.record;
  }
}

TEST_F(Digitiser, AnUnreadableRecordOrLayoutIsAFormatError) {
  // In turn: letters where numbers belong, a layout above 4, a format without its closing bracket,
  // and a tens digit above 3.
  const struct {
    int protocol;
    const char* format;
    const char* record;
  } cases[] = {{1, "(I5,I5,I2)", "abcdefghijkl"},
               {5, "(I5,I5,I2)", "  100  200 1"},
               {1, "(I5,I5", "  100  200 1"},
               {41, "(I5,I5,I2)", "  100  200 1"}};
  for (const auto& c : cases) {
    Digitiser_File.protocol = c.protocol;
    Digitiser_File.recordFormat = c.format;
    int x = 7, y = 7, button = 7;
    EXPECT_FALSE(dg::decodePuckRecord(c.record, x, y, button)) << c.record;
    // A record that fails leaves the caller's x as it was.
    EXPECT_EQ(x, 7);
  }
}

TEST_F(Digitiser, ButtonsMapOntoKeys) {
  Digitiser_File.buttons[0] = 1;
  Digitiser_File.buttons[1] = 2;
  Digitiser_File.buttons[2] = 4;
  // Pairs of button and expected key. A button that matches none of the three codes gives key 0,
  // which is no key.
  const int keys[][2] = {{1, 2}, {2, 1}, {4, 4}, {3, 0}, {0, 0}, {9, 0}};
  for (const auto& k : keys) EXPECT_EQ(dg::buttonKey(k[0]), k[1]) << k[0];
  Digitiser_File.buttons[2] = 3;
  EXPECT_EQ(dg::buttonKey(4), 0) << "button 4 is key 4 only while B4 is 4";
  EXPECT_EQ(dg::buttonKey(3), 4);
}

// ---- the calibration's mapping

TEST_F(Digitiser, TheMappingFollowsTheCalibrationLevel) {
  Cursor_Digitiser_Block_Record& c = Cursor_Digitiser_Block;
  c.tabletX = 10;
  c.tabletY = 20;
  c.drawingX = 100;
  c.drawingY = 200;
  c.scale = 2;
  c.sine = 1;  // a quarter turn
  c.cosine = 0;
  const struct {
    int level;
    double x, y;
  } cases[] = {{0, 13, 24}, {-1, 13, 24}, {1, 13, 24}, {2, 106, 208}, {3, 92, 206}};
  // Below level 2 the point passes unchanged. Level 2 takes off the tablet origin, scales and adds
  // the drawing origin: (13 - 10) * 2 + 100 = 106 and (24 - 20) * 2 + 200 = 208. Level 3 also
  // turns the scaled offset (6, 8) into (-8, 6), which gives 92 and 206.
  for (const auto& k : cases) {
    c.level = k.level;
    // The mapping writes its result over the point, so each level starts from a new copy.
    double x = 13, y = 24;
    Digitiser_To_Drawing(x, y);
    EXPECT_NEAR(x, k.x, 1e-12) << k.level;
    EXPECT_NEAR(y, k.y, 1e-12) << k.level;
  }
  // A quarter turn puts the tablet's x axis onto the drawing's y axis.
  c.level = 3;
  // 5 to the right of the tablet origin becomes 10 after scaling, and the turn adds it to y alone:
  // 200 + 10 = 210.
  double x = 15, y = 20;
  Digitiser_To_Drawing(x, y);
  EXPECT_NEAR(x, 100, 1e-12);
  EXPECT_NEAR(y, 210, 1e-12);
}

// ---- on and off

TEST_F(Digitiser, OnNeedsACalibrationAndOffSaysSo) {
  Digitiser_On();
  EXPECT_EQ(Cursor_Digitiser_Block.active, 0);
  EXPECT_TRUE(shown(1340));
  Digitiser_Off();
  EXPECT_FALSE(shown(1339)) << "off while the mouse is in charge says nothing";
  // Any level other than 0 would count as a calibration only if the switch accepts it; the scale
  // alone is shown here to be enough.
  Cursor_Digitiser_Block.level = dg::kScaleOnly;
  Digitiser_On();
  EXPECT_EQ(Cursor_Digitiser_Block.active, 1);
  EXPECT_TRUE(shown(1338));
  Digitiser_Off();
  EXPECT_EQ(Cursor_Digitiser_Block.active, 0);
  EXPECT_TRUE(shown(1339));
  Cursor_Digitiser_Block.active = 1;
  // Mode 0 clears the calibration level as well as the switch.
  Set_Digitiser_Mode(0);
  EXPECT_EQ(Cursor_Digitiser_Block.active, 0);
  EXPECT_EQ(Cursor_Digitiser_Block.level, 0);
}

// ---- points from the tablet

TEST_F(Digitiser, APressAndReleaseGiveOnePointWithItsKey) {
  setUpTablet();
  Digitiser_File.unitFactor = 0.5;
  Digitiser_File.yFactor = 2.0;
  Cursor_Digitiser_Block.active = 1;
  // The key comes from the press and the position from the release, the first record with button
  // 0. So x is 104 * 0.5 = 52 and y is 42 * 0.5 * 2 = 42, whatever the positions before were.
  puck(100, 40, 1);
  puck(102, 40, 1);
  puck(104, 42, 0);
  double x = 0, y = 0;
  int outside = 1, key = 0;
  Read_Digitiser_Point(x, y, outside, key, 0);
  EXPECT_EQ(key, 2) << "B1 is key 2";
  EXPECT_EQ(outside, 0);
  EXPECT_DOUBLE_EQ(x, 52.0) << "the release's position times Fu";
  EXPECT_DOUBLE_EQ(y, 42.0) << "times Fu and Fy";
}

TEST_F(Digitiser, InDragFormThreeRawUnitsReportNothingAndFourReport) {
  setUpTablet();
  Digitiser_File.unitFactor = 1.0;
  Cursor_Digitiser_Block.active = 1;
  // The last reported position. The distance is the sum of both offsets, so (102, 101) is 2 + 1 =
  // 3 away and is skipped, while (103, 101) is 3 + 1 = 4 away and is reported with key 0.
  Cursor_Digitiser_Block.dragX = 100;
  Cursor_Digitiser_Block.dragY = 100;
  puck(102, 101, 0);  // 3 units from the last report
  puck(103, 101, 0);  // 4 units
  double x = 0, y = 0;
  int outside = 1, key = -1;
  Read_Digitiser_Point(x, y, outside, key, 1);
  EXPECT_EQ(key, 0);
  EXPECT_DOUBLE_EQ(x, 103.0);
  EXPECT_DOUBLE_EQ(y, 101.0);
}

TEST_F(Digitiser, ASilentTabletTimesOutWithoutAMessage) {
  setUpTablet();
  Cursor_Digitiser_Block.active = 1;
  const auto start = std::chrono::steady_clock::now();
  int x = 0, y = 0, button = 0, error = 0;
  Read_Puck_Record(x, y, button, error);
  EXPECT_EQ(error, dg::kReadTimedOut);
  // The limit is far above the short TabletTimeout in main.ini. It catches a read that hangs
  // without failing on a slow machine.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_FALSE(shown(1364));
}

TEST_F(Digitiser, EscapeDuringAWaitEndsDigitiserInputWithACancel) {
  setUpTablet();
  Cursor_Digitiser_Block.level = dg::kShiftScale;
  Cursor_Digitiser_Block.active = 1;
  // The key is queued before the call and no puck record is sent, so Escape is the only thing that
  // can end the wait.
  put_key(27);
  double x = 0, y = 0, z = 0;
  int outside = 0, key = 0;
  Read_Cursor_Or_Digitiser(x, y, z, outside, key, 0, 0, 0);
  EXPECT_EQ(key, 4) << "the point input gets its cancel";
  EXPECT_EQ(Cursor_Digitiser_Block.active, 0);
  EXPECT_TRUE(shown(1339));
}

TEST_F(Digitiser, TheRightButtonDuringAWaitEndsDigitiserInput) {
  setUpTablet();
  Cursor_Digitiser_Block.active = 1;
  // Event 3 is the right button. It has the same effect as Escape: key 4 for the caller, and the
  // puck no longer active.
  queue_locator_event(3, 10, 10);
  double x = 0, y = 0;
  int outside = 0, key = 0;
  Read_Digitiser_Point(x, y, outside, key, 0);
  EXPECT_EQ(key, 4);
  EXPECT_EQ(Cursor_Digitiser_Block.active, 0);
}

TEST_F(Digitiser, LineNoiseBetweenRecordsIsPassedOver) {
  setUpTablet();
  Digitiser_File.unitFactor = 1.0;
  Cursor_Digitiser_Block.active = 1;
  // Two framed lines of two characters each, far short of the 12 a record needs. The press and
  // release after them must still give a point.
  tablet_.send("\n12\r\n\x01\x02\r");
  puck(5, 6, 2);
  puck(5, 6, 0);
  double x = 0, y = 0;
  int outside = 0, key = 0;
  Read_Digitiser_Point(x, y, outside, key, 0);
  EXPECT_EQ(key, 1) << "B2 is key 1";
  EXPECT_DOUBLE_EQ(x, 5.0);
  EXPECT_FALSE(shown(1364));
}

TEST_F(Digitiser, APuckPointIsRecordedAndReadBackFromAPlayingMacro) {
  setUpTablet();
  Digitiser_File.unitFactor = 1.0;
  Cursor_Digitiser_Block.active = 1;
  yv::startRecording();
  puck(30, 40, 1);
  puck(30, 40, 0);
  double x = 0, y = 0;
  int outside = 0, key = 0;
  Read_Digitiser_Point(x, y, outside, key, 0);
  ASSERT_EQ(key, 2);
  ASSERT_FALSE(yv::recordedLines().empty());
  const std::string record = yv::recordedLines().back();
  EXPECT_EQ(record.substr(0, 2), "20");
  // The recorded line is all the second read gets, as no further puck record is sent. The values
  // were recorded with their factors applied and come back as they are.
  yv::startPlayback({record});
  double px = 0, py = 0;
  int pkey = 0;
  Read_Digitiser_Point(px, py, outside, pkey, 0);
  EXPECT_EQ(pkey, 2);
  EXPECT_DOUBLE_EQ(px, 30.0);
  EXPECT_DOUBLE_EQ(py, 40.0);
  EXPECT_EQ(tablet_.received(100), "") << "the playing macro answers, not the tablet";
}

TEST_F(Digitiser, TheScaleDividesOutTheLastAnswer) {
  Digitiser_File.unitFactor = 1.2;
  yv::startPlayback({"2.0", "3.0"});
  Set_Digitiser_Scale();
  // The first answer multiplies the factor: 1.2 * 2 = 2.4. The second replaces it instead of
  // adding to it, 2.4 / 2 * 3 = 3.6, where plain multiplying would give 7.2.
  EXPECT_DOUBLE_EQ(Digitiser_File.unitFactor, 2.4);
  Set_Digitiser_Scale();
  EXPECT_DOUBLE_EQ(Digitiser_File.unitFactor, 3.6);
}

}  // namespace

// ---- the digitiser options, answered by a playing macro

class DigitiserCalibration : public Digitiser {
 protected:
  // With the port number set, an option goes straight to its questions instead of reading
  // DIGIT.DIG first. No port is opened, since the answers come from a macro.
  void SetUp() override {
    Digitiser::SetUp();
    Cursor_Digitiser_Block.port = 2;  // the tablet is set up
  }
};

TEST_F(DigitiserCalibration, ACancelLeavesNoCalibration) {
  Cursor_Digitiser_Block.level = dg::kShiftScale;
  yv::startRecording();
  // The recorder itself writes the line for a point with key 4, the cancel, so the test need not
  // know its layout. The macro state is reset before that line is played back.
  Write_Mex_Point(0, 0, 4, 0);
  const std::vector<std::string> lines = yv::recordedLines();
  yv::resetMacroState();
  yv::startPlayback(lines);
  Digitiser_Axes_Option(6);
  // The earlier calibration is not kept when a new one is cancelled.
  EXPECT_EQ(Cursor_Digitiser_Block.level, dg::kNotCalibrated);
}

TEST_F(DigitiserCalibration, TheScaleOptionSetsScaleOnlyAndAsksTheFactor) {
  Digitiser_File.unitFactor = 1.2;
  yv::startPlayback({"0.5"});
  Digitiser_Axes_Option(5);
  EXPECT_EQ(Cursor_Digitiser_Block.level, dg::kScaleOnly);
  // The answer multiplies the factor in force: 1.2 * 0.5 = 0.6.
  EXPECT_DOUBLE_EQ(Digitiser_File.unitFactor, 0.6);
}

TEST_F(DigitiserCalibration, AnOptionWithoutAUsableStartFileDoesNothing) {
  // No DIGIT.DIG exists in the work folder, so the set-up fails and the option has to return
  // before it touches the level.
  Cursor_Digitiser_Block.port = 0;  // not set up: DIGIT.DIG is read first
  Cursor_Digitiser_Block.level = dg::kShiftScale;
  Digitiser_Axes_Option(5);
  EXPECT_TRUE(shown(2493));
  EXPECT_EQ(Cursor_Digitiser_Block.level, dg::kShiftScale);
  EXPECT_FALSE(Serial_Port_State.port.isOpen());
}
