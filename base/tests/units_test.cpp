/*
 * Drives the numbered file units through real files in a scratch folder and checks what comes
 * back, often against raw bytes built by hand. A typical test opens a unit by number, writes,
 * closes it so that what is held back reaches the disk, then compares the file or opens it again
 * to read. The fixture wraps the open and record calls with status checks. Units belong to the
 * whole process, not to a test, so the fixture closes them after each one. Two parameterized
 * suites repeat one body over direct-access record lengths and over calls that must fail with a
 * flag.
 */
#include "base/units.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "base/tests/scratch_dir.h"
#include "base/fixed_text.h"
#include "base/word_records.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Spells out the bytes lowest first by shifting, so the expected file does not depend on the byte
// order of the machine: 258 gives 2, 1, 0, 0.
Bytes le32(std::uint32_t n) {
  return {static_cast<unsigned char>(n), static_cast<unsigned char>(n >> 8),
          static_cast<unsigned char>(n >> 16), static_cast<unsigned char>(n >> 24)};
}

// Builds the expected image of one sequential unformatted record: the payload's byte count, the
// words, then the same count again. framed({7}) is 12 bytes: 4,0,0,0, 7,0,0,0, 4,0,0,0. The count
// leaves out the eight framing bytes.
Bytes framed(std::initializer_list<std::int32_t> words) {
  Bytes b = le32(static_cast<std::uint32_t>(words.size() * 4));
  for (std::int32_t w : words) {
    const Bytes x = le32(static_cast<std::uint32_t>(w));
    b.insert(b.end(), x.begin(), x.end());
  }
  const Bytes t = le32(static_cast<std::uint32_t>(words.size() * 4));
  b.insert(b.end(), t.begin(), t.end());
  return b;
}

// Joins framed records with nothing between them, as they must lie in the file.
Bytes concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// Shared fixture of the suites below. Its helpers hide the byte counts and status arguments, so
// that a test reads as a sequence of record moves.
class Units : public yvtest::ScratchDir {
 protected:
  void TearDown() override {
    // A test that stops at a failed ASSERT leaves its units open, and the error cases leave unit 9
    // open on purpose. Closing the whole range first keeps an open unit from leaking into the next
    // test; numbers that are not open are passed to Close_Unit too.
    for (int u = kFirstUnit; u <= kLastUnit; ++u) Close_Unit(u);
    ScratchDir::TearDown();
  }
  void openSequential(int unit, const std::string& name, const char* form,
                      const char* status = " ") {
    // Status variables start at 9, which is neither success (0) nor end of file (-1), so a call
    // that never sets its status cannot pass. An ASSERT in a helper returns from the helper only;
    // the test itself goes on.
    int error = 9;
    Open_Unit_Checked(unit, name, form, status, "READWRITE", "        ", error);
    ASSERT_EQ(error, 0) << name << " status " << Unit_Io_Status;
  }
  void writeWords(int unit, std::vector<std::int32_t> words) {
    int status = 9;
    Unit_Write_Record(unit, words.data(), static_cast<int>(words.size() * 4), status);
    ASSERT_EQ(status, 0);
  }
  // Reads one record into room for 64 words. The size of the result comes from the reported byte
  // count, which is the record's full length even when that exceeds the 256 bytes of room, so use
  // it for records of up to 64 words. At end of file look at the status, not at the words.
  std::vector<std::int32_t> readWords(int unit, int& status) {
    std::vector<std::int32_t> words(64);
    int bytes = 0;
    Unit_Read_Record(unit, words.data(), 256, bytes, status);
    words.resize(static_cast<std::size_t>(bytes / 4));
    return words;
  }
};

// Writes one line by format, one as plain text and one as a list, then reads them back the same
// three ways through another unit number. The blank form given to the first open has to mean
// formatted.
TEST_F(Units, FormattedRoundTrip) {
  const std::string file = path("F.TXT");
  openSequential(7, file, "        ");
  int status = 9;
  Unit_Write_Formatted(7, "(a,' ',i15)", {"COUNT", 42}, status);
  EXPECT_EQ(status, 0);
  Unit_Write_Line(7, "second line    ", status);
  Unit_Write_List(7, {3, 2.5, "X"}, status);
  EXPECT_EQ(status, 0);
  Close_Unit(7);
  const Bytes b = bytesOf(file);
  const std::string text(b.begin(), b.end());
  // The format gives 5 characters, 1 blank and a number right-aligned in 15, so 21 characters and
  // a newline; the six letters of "second" bring it to the 28 compared.
  EXPECT_EQ(text.substr(0, 28), "COUNT              42\nsecond");
  EXPECT_EQ(text.find("line    "), std::string::npos) << "trailing blanks are not written";

  openSequential(8, file, "FORMATTED", "OLD");
  std::string label(5, ' ');
  int value = 0;
  Unit_Read_Formatted(8, "(a5,1x,i15)", {label, value}, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(label, "COUNT");
  EXPECT_EQ(value, 42);
  // The '#' filling shows that the read overwrites the whole field: 11 characters of text and 9
  // blanks, with no '#' left.
  std::string line(20, '#');
  Unit_Read_Line(8, line, status);
  EXPECT_EQ(line, "second line         ") << "a line fills the whole field";
  int i = 0;
  double d = 0;
  std::string x(1, ' ');
  Unit_Read_List(8, {i, d, x}, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(i, 3);
  EXPECT_EQ(d, 2.5);
  EXPECT_EQ(x, "X");
  Unit_Read_Line(8, line, status);
  EXPECT_EQ(status, -1) << "end of file";
}

TEST_F(Units, UnformattedSequentialUsesFourByteFraming) {
  const std::string file = path("J.TMP");
  openSequential(5, file, "UNFORMATTED");
  writeWords(5, {1, 0, 0, 0, -999});
  writeWords(5, {2, 201, 7, 11, 12, 1});
  Close_Unit(5);
  // The first record is 20 bytes of data and the second 24, each with 8 bytes of framing, so the
  // file must be exactly 60 bytes.
  EXPECT_EQ(bytesOf(file), concat({framed({1, 0, 0, 0, -999}), framed({2, 201, 7, 11, 12, 1})}));

  openSequential(5, file, "UNFORMATTED", "OLD");
  int status = 9;
  EXPECT_EQ(readWords(5, status), (std::vector<std::int32_t>{1, 0, 0, 0, -999}));
  EXPECT_EQ(readWords(5, status), (std::vector<std::int32_t>{2, 201, 7, 11, 12, 1}));
  EXPECT_EQ(status, 0);
  readWords(5, status);
  EXPECT_EQ(status, -1);
}

// The journal's moves: read backwards with BACKSPACE, cut with ENDFILE, append.
TEST_F(Units, BackspaceAndEndfileOnUnformattedRecords) {
  const std::string file = path("U.TMP");
  openSequential(5, file, "UNFORMATTED");
  for (int r = 1; r <= 4; ++r) writeWords(5, {r, r * 10});
  int status = 9, error = 9;
  Backspace_Unit(5, error);
  EXPECT_EQ(error, 0);
  // The unit stood after record 4; two steps back put it before record 3, which the next read
  // returns, leaving it before record 4.
  Backspace_Unit(5, error);
  EXPECT_EQ(readWords(5, status), (std::vector<std::int32_t>{3, 30}));
  // Stepping back over record 3 makes the cut fall after record 2, so both 3 and 4 go.
  Backspace_Unit(5, error);
  Endfile_Unit(5, error);
  EXPECT_EQ(error, 0);
  readWords(5, status);
  EXPECT_EQ(status, -1) << "the file ends where ENDFILE was given";
  // The read that met the end did not move the unit: with no step back in between, this record
  // lands directly after record 2.
  writeWords(5, {9, 90});
  Rewind_Unit(5, error);
  EXPECT_EQ(readWords(5, status), (std::vector<std::int32_t>{1, 10}));
  EXPECT_EQ(readWords(5, status), (std::vector<std::int32_t>{2, 20}));
  EXPECT_EQ(readWords(5, status), (std::vector<std::int32_t>{9, 90}));
  Close_Unit(5);
  EXPECT_EQ(bytesOf(file), concat({framed({1, 10}), framed({2, 20}), framed({9, 90})}));
}

// A sequential write makes its record the last one. After the rewind, the one-word write must
// leave 12 bytes, with nothing of the three earlier records behind it.
TEST_F(Units, WritingInsideAFileEndsItThere) {
  const std::string file = path("W.TMP");
  openSequential(5, file, "UNFORMATTED");
  for (int r = 1; r <= 3; ++r) writeWords(5, {r});
  Rewind_Unit(5);
  writeWords(5, {7});
  Close_Unit(5);
  EXPECT_EQ(bytesOf(file), framed({7}));
}

// Records are held back and written together: a flush or the close puts
// them in the file, and reading, stepping back and cutting see them all.
TEST_F(Units, HeldBackRecordsReachTheFileAtAFlushAndAtTheClose) {
  const std::string file = path("H.TMP");
  openSequential(5, file, "UNFORMATTED");
  for (int r = 1; r <= 3; ++r) writeWords(5, {r, -r});
  int error = 9;
  Flush_Unit(5, error);
  EXPECT_EQ(error, 0);
  // The file is examined while the unit is still open, so these records can only be there because
  // of the flush; record 4 below gets there through the close.
  EXPECT_EQ(bytesOf(file), concat({framed({1, -1}), framed({2, -2}), framed({3, -3})}));
  writeWords(5, {4, -4});
  Close_Unit(5, error);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(bytesOf(file),
            concat({framed({1, -1}), framed({2, -2}), framed({3, -3}), framed({4, -4})}));
  Flush_Unit(5, error);
  EXPECT_NE(error, 0) << "a closed unit";
}

// Mixes record sizes so that records end at many different places relative to the buffer, then
// checks stepping back, cutting and reading from the start over about 32 MB of data.
TEST_F(Units, RecordsBeyondTheBufferReadBackStepBackAndCut) {
  const std::string file = path("B.TMP");
  openSequential(5, file, "UNFORMATTED");
  // Small records past several buffers' worth, and records larger than one.
  const std::vector<int> sizes = {0, 1, 300, 20000, 7};
  constexpr int kRecords = 2000;
  const auto wordsOf = [&](int r) {
    std::vector<std::int32_t> w(static_cast<std::size_t>(sizes[r % sizes.size()]));
    // Contents depend on both record and position, so a record read from the wrong place shows up
    // even when its size is right.
    for (std::size_t i = 0; i < w.size(); ++i) w[i] = r * 31 + static_cast<int>(i);
    return w;
  };
  for (int r = 0; r < kRecords; ++r) {
    std::vector<std::int32_t> w = wordsOf(r);
    int status = 9;
    Unit_Write_Record(5, w.data(), static_cast<int>(w.size() * 4), status);
    ASSERT_EQ(status, 0) << r;
  }
  const auto readBack = [&](int r) {
    // Room for the largest record, 20000 words. The byte count starts at -1 and is held at zero or
    // more below, so a failed read cannot turn a negative count into a huge size.
    std::vector<std::int32_t> w(20000);
    int bytes = -1, status = 9;
    Unit_Read_Record(5, w.data(), 80000, bytes, status);
    EXPECT_EQ(status, 0) << r;
    w.resize(static_cast<std::size_t>(std::max(bytes, 0) / 4));
    EXPECT_EQ(w, wordsOf(r)) << r;
  };
  int error = 9;
  // Steps back over records 1999 (7 words), 1998 (20000 words) and 1997 (300 words), so one of the
  // steps crosses a record of 80000 bytes.
  for (int k = 0; k < 3; ++k) Backspace_Unit(5, error);
  EXPECT_EQ(error, 0);
  readBack(kRecords - 3);
  Endfile_Unit(5, error);
  EXPECT_EQ(error, 0);
  Rewind_Unit(5, error);
  // Record 1997 was just read when the file was cut, so it stays and 1998 and 1999 go: records 0
  // to 1997 remain, which is kRecords - 2 of them.
  for (int r = 0; r < kRecords - 2; ++r) readBack(r);
  int status = 9;
  readWords(5, status);
  EXPECT_EQ(status, -1) << "the file ends where ENDFILE was given";
}

// Reads go through a block read ahead; a write in the middle of the file
// (which ends it there) is what the next reads see, never the old bytes.
TEST_F(Units, AWriteBetweenReadsIsReadBackNotTheBytesReadAhead) {
  openSequential(6, path("W.TMP"), "UNFORMATTED");
  for (int r = 1; r <= 5; ++r) writeWords(6, {r, r, r});
  Rewind_Unit(6);
  int status = 9;
  EXPECT_EQ(readWords(6, status), (std::vector<std::int32_t>{1, 1, 1}));
  EXPECT_EQ(readWords(6, status), (std::vector<std::int32_t>{2, 2, 2}));
  // The unit stands after record 2, so this becomes record 3 and old records 3 to 5 disappear,
  // even if they were already in the block read ahead.
  writeWords(6, {9});
  readWords(6, status);
  EXPECT_EQ(status, -1) << "the write ended the file";
  Rewind_Unit(6);
  readWords(6, status);
  readWords(6, status);
  EXPECT_EQ(readWords(6, status), (std::vector<std::int32_t>{9}));
  // The same again, one step back from the end: the longer {7, 7} replaces {9}, and stepping back
  // over it must use the new length.
  Backspace_Unit(6);
  writeWords(6, {7, 7});
  Backspace_Unit(6);
  EXPECT_EQ(readWords(6, status), (std::vector<std::int32_t>{7, 7}));
}

// A record longer than the caller's room is no error: the first 8 bytes are delivered, the count
// reports the full 16, and the rest is skipped so that the next read starts at the next record and
// not inside this one.
TEST_F(Units, LongRecordIsCutToTheCapacityAndPassedOver) {
  openSequential(12, path("L.TMP"), "UNFORMATTED");
  writeWords(12, {1, 2, 3, 4});
  writeWords(12, {5});
  Rewind_Unit(12);
  std::int32_t two[2] = {0, 0};
  int bytes = 0, status = 9;
  Unit_Read_Record(12, two, 8, bytes, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(bytes, 16);
  EXPECT_EQ(two[1], 2);
  EXPECT_EQ(readWords(12, status), (std::vector<std::int32_t>{5}));
}

// Appending keeps what the file holds, in both forms: a text line follows the last newline, and a
// framed record follows the last record's closing count.
TEST_F(Units, AppendGoesToTheEnd) {
  const std::string file = path("A.TXT");
  writeText(file, "one\n");
  int error = 9, status = 9;
  Open_Unit_Append(4, file, " ", " ", " ", " ", error);
  ASSERT_EQ(error, 0);
  Unit_Write_Line(4, "two", status);
  Close_Unit(4);
  const Bytes b = bytesOf(file);
  EXPECT_EQ(std::string(b.begin(), b.end()), "one\ntwo\n");

  const std::string bin = path("A.BIN");
  openSequential(15, bin, "UNFORMATTED");
  writeWords(15, {1});
  Close_Unit(15);
  Open_Unit_Append(15, bin, "UNFORMATTED", " ", " ", " ", error);
  writeWords(15, {2});
  Close_Unit(15);
  EXPECT_EQ(bytesOf(bin), concat({framed({1}), framed({2})}));
}

// Runs the Units fixture once per record length. Record r starts at byte (r - 1) * length, with no
// counts around it.
class DirectRecords : public Units, public ::testing::WithParamInterface<int> {};

TEST_P(DirectRecords, RoundTripWithoutFraming) {
  const int length = GetParam();
  const std::string file = path("D.DTA");
  int error = 9, status = 9;
  Open_Unit_Direct(11, file, length, " ", " ", " ", " ", error);
  ASSERT_EQ(error, 0);
  std::vector<unsigned char> rec(static_cast<std::size_t>(length));
  // Record 3 goes first, beyond the end of an empty file, so the file has to grow past records
  // that are not written yet; 1 and then 2 fill them in afterwards.
  for (int r : {3, 1}) {
    for (int i = 0; i < length; ++i)
      rec[static_cast<std::size_t>(i)] = static_cast<unsigned char>(r + i);
    Unit_Write_Direct(11, r, rec.data(), length, status);
    EXPECT_EQ(status, 0);
  }
  Unit_Write_Direct(11, 2, "AB", 2, status);
  EXPECT_EQ(status, 0);
  Close_Unit(11);
  const Bytes b = bytesOf(file);
  ASSERT_EQ(b.size(), static_cast<std::size_t>(3 * length));
  EXPECT_EQ(b[0], 1);
  // Record 2 was given two bytes, so its third byte must be a zero from the padding. The check
  // after it looks at the second byte of record 3, which is 3 + 1 = 4.
  EXPECT_EQ(b[static_cast<std::size_t>(length)], 'A');
  EXPECT_EQ(b[static_cast<std::size_t>(length) + 2], 0) << "a short record is padded with zeros";
  EXPECT_EQ(b[static_cast<std::size_t>(2 * length) + 1], 4);

  Open_Unit_Direct(11, file, length, "UNFORMATTED", "OLD", " ", " ", error);
  ASSERT_EQ(error, 0);
  Unit_Read_Direct(11, 3, rec.data(), length, status);
  EXPECT_EQ(status, 0);
  // The buffer still held record 1, whose byte 5 is 6, so 8 proves that record 3 was really read.
  EXPECT_EQ(rec[5], 3 + 5);
  Unit_Read_Direct(11, 4, rec.data(), length, status);
  EXPECT_EQ(status, -1) << "a record beyond the end of the file";
}

// 72 is there beside the powers of two because its records do not line up with 512-byte blocks.
INSTANTIATE_TEST_SUITE_P(Lengths, DirectRecords, ::testing::Values(512, 1024, 72));

// One failing call and its name. The function gets the scratch folder and returns the error flag
// or status, which must be 1; it may leave a unit open, since the fixture closes it.
struct ErrorCase {
  const char* label;
  int (*run)(const std::string& dir);
};

int openOldMissing(const std::string& dir) {
  int error = 0;
  Open_Unit_Checked(9, dir + "/MISSING.TXT", "FORMATTED", "OLD", " ", " ", error);
  return error;
}
int openNewExisting(const std::string& dir) {
  int error = 0;
  // The scratch folder itself serves as the path that already exists, so no file has to be made
  // first.
  Open_Unit_Checked(9, dir, "UNFORMATTED", "NEW", " ", " ", error);
  return error;
}
int openInMissingFolder(const std::string& dir) {
  int error = 0;
  Open_Unit_Direct(9, dir + "/NO/SUCH/X.DTA", 512, " ", " ", " ", " ", error);
  return error;
}
int badUnit(const std::string& dir) {
  int error = 0;
  Open_Unit(100, dir + "/X.TXT", error);
  return error;
}
int badForm(const std::string& dir) {
  int error = 0;
  Open_Unit_Checked(9, dir + "/X.TXT", "BINARY", " ", " ", " ", error);
  return error;
}
int rewindClosed(const std::string&) {
  int error = 0;
  Rewind_Unit(33, error);
  return error;
}
int backspaceClosed(const std::string&) {
  int error = 0;
  Backspace_Unit(33, error);
  return error;
}
int writeClosed(const std::string&) {
  int status = 0;
  Unit_Write_Line(33, "x", status);
  return status;
}
int readPastEnd(const std::string& dir) {
  int error = 0, status = 0;
  Open_Unit_Direct(9, dir + "/E.DTA", 512, " ", " ", " ", " ", error);
  char rec[512];
  Unit_Read_Direct(9, 1, rec, 512, status);
  // End of file is reported as -1, unlike the other failures; it is turned into 1 here so that one
  // expectation fits every case.
  return status == -1 ? 1 : 0;
}
int formattedOnUnformatted(const std::string& dir) {
  int error = 0, status = 0;
  Open_Unit_Checked(9, dir + "/B.BIN", "UNFORMATTED", " ", " ", " ", error);
  Unit_Write_Line(9, "text", status);
  return status;
}
int recordOnFormatted(const std::string& dir) {
  int error = 0, status = 0;
  Open_Unit(9, dir + "/T.TXT", error);
  int w = 1;
  Unit_Write_Record(9, &w, 4, status);
  return status;
}
int badFormat(const std::string& dir) {
  int error = 0, status = 0;
  Open_Unit(9, dir + "/T.TXT", error);
  // The format lacks its closing parenthesis, so the fault is in the format and not in the data.
  Unit_Write_Formatted(9, "(i5", {1}, status);
  return status;
}
int readTextAsNumber(const std::string& dir) {
  // The stream is a temporary, closed at the end of this statement, so the text is in the file
  // before the unit opens it.
  std::ofstream(dir + "/N.TXT") << "abc\n";
  int error = 0, status = 0, value = 0;
  Open_Unit_Checked(9, dir + "/N.TXT", " ", "OLD", " ", " ", error);
  Unit_Read_Formatted(9, "(i5)", {value}, status);
  return status;
}
int recordBeyondLength(const std::string& dir) {
  int error = 0, status = 0;
  Open_Unit_Direct(9, dir + "/R.DTA", 8, " ", " ", " ", " ", error);
  char big[16] = {};
  // 16 bytes do not fit a record of 8: the write has to be refused, not run on into record 2.
  Unit_Write_Direct(9, 1, big, 16, status);
  return status;
}

class UnitErrors : public Units, public ::testing::WithParamInterface<ErrorCase> {};

// Every failure comes back as a flag; none ends the program.
TEST_P(UnitErrors, AreReturnedNotFatal) {
  EXPECT_EQ(GetParam().run(dir()), 1);
  // Unit_Io_Status is shared by the runtime's calls, so it is read straight after the case, before
  // another call can change it.
  EXPECT_NE(Unit_Io_Status, 0);
  // Fortran runtimes commonly create fort.N when a unit is used without being opened. The names
  // are relative, so this looks in the working directory, not in the scratch folder.
  for (const char* stray : {"fort.9", "fort.33"}) {
    EXPECT_FALSE(std::filesystem::exists(stray)) << "the runtime made " << stray;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnitErrors,
    ::testing::Values(
        ErrorCase{"OpenOldMissing", openOldMissing}, ErrorCase{"OpenNewExisting", openNewExisting},
        ErrorCase{"OpenInMissingFolder", openInMissingFolder}, ErrorCase{"BadUnit", badUnit},
        ErrorCase{"BadForm", badForm}, ErrorCase{"RewindClosed", rewindClosed},
        ErrorCase{"BackspaceClosed", backspaceClosed}, ErrorCase{"WriteClosed", writeClosed},
        ErrorCase{"ReadPastEnd", readPastEnd},
        ErrorCase{"FormattedOnUnformatted", formattedOnUnformatted},
        ErrorCase{"RecordOnFormatted", recordOnFormatted}, ErrorCase{"BadFormat", badFormat},
        ErrorCase{"ReadTextAsNumber", readTextAsNumber},
        ErrorCase{"RecordBeyondLength", recordBeyondLength}),
    [](const auto& info) { return std::string(info.param.label); });

// Nothing is written and the unit is still open: the open alone has to create the file.
TEST_F(Units, BlankStatusCreatesAMissingFile) {
  const std::string file = path("NEW.TXT");
  openSequential(10, file, "FORMATTED", "       ");
  EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(Units, CloseAndDeleteRemovesTheFile) {
  for (const char* form : {"FORMATTED", "UNFORMATTED"}) {
    const std::string file = path("DEL.TMP");
    openSequential(10, file, form);
    Close_And_Delete_Unit(10);
    EXPECT_FALSE(std::filesystem::exists(file)) << form;
  }
}

TEST_F(Units, Inquiries) {
  const std::string file = path("Q.DTA");
  int exists = 9, opened = 9, unit = 9, error = 9;
  File_Exists(file, exists);
  EXPECT_EQ(exists, 0);
  Open_Unit_Direct(14, file, 1024, " ", " ", " ", " ", error);
  // Trailing blanks, as in a fixed-length text field, are not part of the name.
  File_Exists_Checked(file + "   ", exists, error);
  EXPECT_EQ(exists, 1);
  EXPECT_EQ(error, 0);
  File_Open_Unit(dir() + "/./Q.DTA", opened, unit);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(unit, 14) << "the same file under another spelling";
  // Seven-character fields: the answer "YES" is padded with four blanks, and no '#' may remain.
  std::string unformatted(7, '#'), direct(7, '#');
  File_Access_Kinds(file, unformatted, direct);
  EXPECT_EQ(unformatted, "YES    ");
  EXPECT_EQ(direct, "YES    ");
  std::string name(300, '#');
  Unit_File_Name(14, name, error);
  EXPECT_EQ(std::string(yv::trimmedRight(name)), file);
  Close_Unit(14);
  File_Is_Open(file, opened);
  EXPECT_EQ(opened, 0);
}

// While the unit is open its bytes go to the copy, yet it answers with the name of the file it
// will replace. The replacement is declared after the open and takes effect at the close, when the
// copy takes the target's place.
TEST_F(Units, AUnitThatReplacesAFileIsNamedAfterThatFile) {
  const std::string target = path("PART.DF3"), copy = path(".PART.DF3.~yv1");
  int error = 9;
  Open_Unit_Checked(21, copy, "UNFORMATTED", "REPLACE", "READWRITE", " ", error);
  ASSERT_EQ(error, 0);
  yv::replaceOnClose(21, target);
  std::string name;
  Unit_File_Name(21, name, error);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(std::string(yv::trimmedRight(name)), target);
  writeWords(21, {5});
  Close_Unit(21);
  EXPECT_TRUE(std::filesystem::exists(target));
  EXPECT_FALSE(std::filesystem::exists(copy));
}

TEST_F(Units, ScratchStatusMakesAProgramScratchFileDeletedOnClose) {
  int error = 9;
  Open_Unit_Checked(20, " ", "UNFORMATTED", "SCRATCH", " ", " ", error);
  ASSERT_EQ(error, 0);
  // The runtime picks the name, as the one passed is blank, so the path is fetched while the unit
  // is open, to check after the close that the file is gone.
  const std::string file = yv::unitHostPath(20);
  EXPECT_NE(file.find("YVTMPZ0"), std::string::npos) << file;
  EXPECT_TRUE(std::filesystem::exists(file));
  writeWords(20, {5});
  Close_Unit(20);
  EXPECT_FALSE(std::filesystem::exists(file));
}

// A unit given a word-record handle sends Unit_Write_Record to that file instead of an ordinary
// one. The handle is opened and closed by the caller; setting it to 0 afterwards detaches the
// unit.
TEST_F(Units, WordRecordFileOnAUnit) {
  const std::string file = path("S.SYM");
  int handle = 0, status = 9;
  sqOpen(file, static_cast<int>(file.size()), kWordRecordWrite, handle, status);
  Set_Unit_Word_Record_Handle(12, handle);
  std::int32_t w = 258;
  Unit_Write_Record(12, &w, 4, status);
  EXPECT_EQ(status, 0);
  sqClose(handle, 0);
  Set_Unit_Word_Record_Handle(12, 0);
  // 258 is 1 * 256 + 2, stored highest byte first as 0, 0, 1, 2 after four letters of header, with
  // no byte counts around it, unlike the sequential records above.
  EXPECT_EQ(bytesOf(file), (Bytes{'Y', 'V', 'S', 'Q', 0, 0, 1, 2}));
  int error = 9;
  // No transfer uses this 5; it is only a nonzero value for the open to clear.
  Set_Unit_Word_Record_Handle(12, 5);
  Open_Unit(12, path("PLAIN.TXT"), error);
  EXPECT_EQ(Unit_Word_Record_Handle(12), 0) << "an ordinary open clears the handle";
}

}  // namespace
