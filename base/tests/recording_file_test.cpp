// The recording file: each record's layout, the flush of point streams, the
// header forms, long lines, the step back, closing and reopening.
#include "base/recording_file.h"

#include <functional>
#include <string>

#include "base/fixed_text.h"
#include "base/tests/scratch_dir.h"

namespace {

// One recording is open at a time, behind calls that take no handle. It is closed before the
// folder goes, or the next test's open would still have this file to finish.
class RecordingFile : public yvtest::ScratchDir {
 protected:
  void TearDown() override {
    trsClose();
    ScratchDir::TearDown();
  }
  // Opens a file of the folder (mode 0 unless told) and checks it opened.
  void open(const std::string& name, int mode = 0) {
    const std::string file = path(name);
    int status = -1;
    // The length goes along with the name, so padded names without a terminator can be passed.
    // Mode 0 starts the file afresh, 1 updates an existing one from its beginning and 2 appends.
    trsOpen(file.c_str(), static_cast<int>(file.size()), mode, status);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(status, 0) << file;
  }
  // Reads the file by its name and not through the recording's stream, so it sees only what has
  // been flushed.
  std::string onDisk(const std::string& name) const { return read(name); }
};

TEST_F(RecordingFile, EachWriterWritesItsRecord) {
  // A 2D point is two digits, two numbers 18 wide with seven decimals and a number 3 wide, 42
  // bytes with the line feed. A key's tag is padded or cut to 30 characters. A text line keeps
  // blanks within its count, so "AB C  " with 5 ends in one blank.
  const struct {
    const char* label;
    std::function<void()> write;
    std::string line;
    bool flushed = true;  // on disk before the close
  } cases[] = {
      {"kind", [] { trsWriteKind(4); }, "4\n"},
      {"2D point", [] { trsWritePoint(1, 0, 1.5, -2.25, 3); },
       "10         1.5000000        -2.2500000  3\n", false},
      {"3D point", [] { trsWritePoint3(2, 1, 0.0, 10.125, -7.0, 12); },
       "21         0.0000000        10.1250000        -7.0000000 12\n"},
      {"button", [] { trsWriteButton(3, 1, 65, -2, 1); }, "31  65  -2  1\n"},
      {"key with tag", [] { trsWriteKeyTag(3, 0, 13, 0, 1, "ENTER", 5); },
       "30  13   0  1ENTER                         \n"},
      {"tag cut to its length", [] { trsWriteKeyTag(3, 0, 13, 0, 1, "ENTERXX", 5); },
       "30  13   0  1ENTER                         \n"},
      {"tag cut to 30", [] { trsWriteKeyTag(3, 0, 1, 2, 1, std::string(40, 'T').c_str(), 40); },
       "30   1   2  1" + std::string(30, 'T') + "\n"},
      {"text line", [] { trsWriteLine("LINE 1", 6); }, "LINE 1\n"},
      {"text line of its count", [] { trsWriteLine("AB C  ", 5); }, "AB C \n"},
      {"text line cut to 256", [] { trsWriteLine(std::string(300, 'L').c_str(), 300); },
       std::string(256, 'L') + "\n"},
      {"empty text line", [] { trsWriteLine("ABC", 0); }, "\n"},
  };
  for (const auto& c : cases) {
    open("REC.TRS");
    c.write();
    // Checked before the close, which would flush everything and hide the difference between
    // points and the other records.
    EXPECT_EQ(onDisk("REC.TRS"), c.flushed ? c.line : "") << c.label << ": flushed or not";
    trsClose();
    EXPECT_EQ(onDisk("REC.TRS"), c.line + " \n") << c.label << ": the end line follows";
  }
}

TEST_F(RecordingFile, HeaderFormsByTheSignOfB) {
  // A b of 5 gives one line. A b of -3 adds a second with the number and the name set right in 64
  // characters: 56 blanks and the 8 of PLAN.DTA. A name of 70 is written whole.
  const struct {
    int b;
    std::string text, expected;
  } cases[] = {
      {5, "PLAN.DTA", " **  10   5\n"},
      {-3, "PLAN.DTA", " **  10  -3\n     7" + std::string(56, ' ') + "PLAN.DTA\n"},
      {-3, std::string(70, 'N'), " **  10  -3\n     7" + std::string(70, 'N') + "\n"},
  };
  for (const auto& c : cases) {
    open("REC.TRS");
    trsWriteHeader(10, c.b, 7, c.text.c_str(), static_cast<int>(c.text.size()));
    EXPECT_EQ(onDisk("REC.TRS"), c.expected) << c.b << " " << c.text.size();
    trsClose();
  }
}

TEST_F(RecordingFile, PointsAreFlushedOnEveryTwentyFirst) {
  open("REC.TRS");
  trsWriteKind(4);  // flushed at once
  for (int n = 1; n <= 20; ++n) trsWritePoint(1, 0, n, n, 1);
  EXPECT_EQ(onDisk("REC.TRS"), "4\n") << "twenty points wait in the stream";
  trsWritePoint(1, 0, 21, 21, 1);
  const std::string all = onDisk("REC.TRS");
  // The kind record takes 2 bytes and each point 42, whatever its coordinates here, so 884 bytes
  // in all.
  EXPECT_EQ(all.size(), 2u + 21u * 42u) << "the 21st flushes them all";
  for (int n = 1; n <= 20; ++n) trsWritePoint(1, 0, n, n, 1);
  EXPECT_EQ(onDisk("REC.TRS"), all) << "the count starts again";
}

TEST_F(RecordingFile, LongLinesReadCutAndTheNextReadGoesOn) {
  write("REC.TRS", std::string(300, 'A') + "\nNEXT\r\nLAST");
  // Mode 1, because mode 0 would empty the file that was just written.
  open("REC.TRS", 1);
  // The first line loses its last 44 characters, and the read after it starts at NEXT. Reaching
  // the end is no error: the status stays 0, the field is blank and only the end flag changes.
  const struct {
    std::string line;
    int end;
  } reads[] = {
      {std::string(256, 'A'), 0},
      {"NEXT", 0},  // a carriage return before the line feed is not kept
      {"LAST", 0},  // no line feed at the end of the file
      {"", 1},
  };
  for (const auto& r : reads) {
    std::string field(256, '#');
    int status = -1, end = -1;
    trsReadLine(field, status, end, 256);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(end, r.end) << r.line;
    EXPECT_EQ(field, yv::fixedField(r.line, 256));
  }
}

TEST_F(RecordingFile, StepBackCutsTheFileAtTheLineBeforeTheLast) {
  open("REC.TRS");
  trsWriteLine("FIRST", 5);
  trsWriteLine("SECOND", 6);
  trsWriteLine("A MUCH LONGER THIRD", 19);
  // The cut falls where the last line starts, here after 6 + 7 = 13 bytes, and the next record is
  // written from there.
  trsStepBack();
  EXPECT_EQ(onDisk("REC.TRS"), "FIRST\nSECOND\n") << "the last line is taken back";
  trsWriteKind(4);
  EXPECT_EQ(onDisk("REC.TRS"), "FIRST\nSECOND\n4\n") << "no tail of the longer line stays";
  // The first call takes back the kind record, the second SECOND.
  trsStepBack();
  trsStepBack();
  EXPECT_EQ(onDisk("REC.TRS"), "FIRST\n");
  trsStepBack();
  EXPECT_EQ(onDisk("REC.TRS"), "FIRST\n") << "a file of one line stays as it is";
  trsWriteLine("THEN", 4);
  EXPECT_EQ(onDisk("REC.TRS"), "FIRST\nTHEN\n");
}

TEST_F(RecordingFile, StepBackOverPointsStillWaitingInTheStream) {
  open("REC.TRS");
  trsWriteLine("START", 5);
  trsWritePoint(1, 0, 1, 1, 1);
  trsWritePoint(1, 0, 2, 2, 1);
  // Both points are still in the stream and not yet on disk. They have to be counted in, or the
  // step would take back START; only the second point goes.
  trsStepBack();
  EXPECT_EQ(onDisk("REC.TRS"), "START\n10         1.0000000         1.0000000  1\n");
}

TEST_F(RecordingFile, NamesAreKeptWhole) {
  const std::string names[] = {"RUN 1.TRS", std::string(120, 'R') + ".TRS"};
  for (const std::string& name : names) {
    // The name is padded to 300 characters as a fixed field. Trailing blanks are padding and are
    // cut, while the blank inside "RUN 1.TRS" belongs to the name.
    const std::string field = yv::fixedField(path(name), 300);
    int status = -1;
    trsOpen(field.c_str(), static_cast<int>(field.size()), 0, status);
    ASSERT_EQ(status, 0) << name;
    EXPECT_EQ(yv::recordingFilePath(), path(name)) << "blanks and length kept, padding cut";
    trsCloseDelete();
    EXPECT_FALSE(std::filesystem::exists(path(name))) << "deleted by its whole name";
  }
}

TEST_F(RecordingFile, ReopeningClosesTheOldFileWithItsEndLine) {
  open("OLD.TRS");
  trsWriteLine("OLD", 3);
  open("NEW.TRS");
  // The second open closed the first file, with the same end line that trsClose writes.
  EXPECT_EQ(onDisk("OLD.TRS"), "OLD\n \n");
  trsWriteLine("NEW", 3);
  trsClose();
  EXPECT_EQ(onDisk("NEW.TRS"), "NEW\n \n");

  open("NEW.TRS", 2);
  trsWriteKind(4);
  trsClose();
  // The earlier end line stays in the middle of the file; appending does not take it back.
  EXPECT_EQ(onDisk("NEW.TRS"), "NEW\n \n4\n \n") << "mode 2 appends";

  open("NEW.TRS", 1);
  trsWriteKind(5);
  trsClose();
  // The old text is overwritten byte by byte and not cut: "5\n" replaces "NE", the end line " \n"
  // replaces "W\n", and the remaining " \n4\n \n" stays behind.
  EXPECT_EQ(onDisk("NEW.TRS"), "5\n \n \n4\n \n") << "mode 1 updates in place";
}

TEST_F(RecordingFile, OpenFailuresLeaveNoStream) {
  const std::string missing = path("NONE.TRS"), folder = dir();
  const struct {
    const char* label;
    std::string name;
    int mode;
  } cases[] = {
      {"blank name", std::string(20, ' '), 0},
      {"unknown mode", path("X.TRS"), 3},
      {"negative mode", path("X.TRS"), -1},
      {"missing file to update", missing, 1},
      {"a folder", folder, 0},
  };
  for (const auto& c : cases) {
    // A recording is open before each refused call, to show that it is finished with its end line
    // even though the new open fails.
    open("OPEN.TRS");
    int status = 0;
    trsOpen(c.name.c_str(), static_cast<int>(c.name.size()), c.mode, status);
    EXPECT_EQ(status, 1) << c.label;
    EXPECT_EQ(yv::recordingFilePath(), "") << c.label;
    EXPECT_EQ(onDisk("OPEN.TRS"), " \n") << c.label << ": the open file was closed first";
  }
  // Mode 1 must not create the file it failed to find.
  EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_F(RecordingFile, NothingHappensWhileNoFileIsOpen) {
  trsWriteKind(1);
  trsWritePoint(1, 0, 1, 1, 1);
  trsWritePoint3(1, 0, 1, 1, 1, 1);
  trsWriteButton(1, 0, 1, 1, 1);
  trsWriteKeyTag(1, 0, 1, 1, 1, "T", 1);
  trsWriteLine("X", 1);
  trsWriteHeader(1, -1, 1, "X", 1);
  trsStepBack();
  trsRewind();
  trsHook(7);
  trsCloseDelete();
  trsClose();
  std::string field(10, '#');
  int status = 0, end = 0;
  trsReadLine(field, status, end, 10);
  EXPECT_EQ(status, 1);
  // Unlike a read with a file open, the status is 1 here, but the field is still blanked, so no
  // '#' may remain.
  EXPECT_EQ(field, std::string(10, ' '));
  EXPECT_TRUE(std::filesystem::is_empty(dir())) << "no file was made";
}

}  // namespace
