// The engine's line reader: lines cut to the field, carriage returns
// skipped, the end flag, files it cannot or must not read.
#include "base/read_file_lines.h"

#include <sys/stat.h>

#include <string>

#include "base/fixed_text.h"
#include "base/tests/scratch_dir.h"

namespace {

// The reader keeps its one open file behind the calls and hands out no handle, so it is closed
// after each test.
class ReadFileLines : public yvtest::ScratchDir {
 protected:
  void TearDown() override {
    Close_Read_File();
    ScratchDir::TearDown();
  }
  struct Line {
    std::string text;
    int end;
  };
  // Every line of the file read into fields of the width, and the read
  // after the last.
  std::vector<Line> readAll(const std::string& bytes, int width, std::size_t reads) {
    // The field has no terminator, so its width travels with each read. Filling it with '#' first
    // shows that the blanks after a short line come from the reader. The file stays open on
    // return.
    write("LINES.KRN", bytes);
    int status = -1;
    Open_Read_File(path("LINES.KRN").c_str(), status);
    EXPECT_EQ(status, 0);
    std::vector<Line> out;
    for (std::size_t i = 0; i < reads; ++i) {
      std::string field(static_cast<std::size_t>(width), '#');
      int end = -1;
      Read_File_Line(field.data(), status, end, width);
      EXPECT_EQ(status, 0);
      out.push_back({field, end});
    }
    return out;
  }
};

TEST_F(ReadFileLines, LinesOfTheFile) {
  // Of the 600 characters, 88 are dropped and the next read starts at NEXT. A carriage return is
  // skipped within a line too, so "B\rC" gives BC. A closing line feed starts no further line. The
  // text with a NUL needs its explicit length of 4, or the literal would end at the N.
  const struct {
    const char* label;
    std::string bytes;
    int width;
    std::vector<std::string> lines;  // then a blank field with end 1
  } cases[] = {
      {"last line without a line feed", "ONE\nTWO", 8, {"ONE", "TWO"}},
      {"600 characters into 512",
       std::string(600, 'A') + "\nNEXT\n",
       512,
       {std::string(512, 'A'), "NEXT"}},
      {"carriage returns skipped", "A\r\nB\rC\r\n\r\n", 8, {"A", "BC", ""}},
      {"empty lines", "\n\nX\n", 4, {"", "", "X"}},
      {"NULs kept as characters", std::string("N\0L\n", 4), 4, {std::string("N\0L", 3)}},
      {"empty file", "", 8, {}},
  };
  for (const auto& c : cases) {
    // Two reads beyond the last line check that the end flag stays set when reading goes on.
    const auto got = readAll(c.bytes, c.width, c.lines.size() + 2);
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      EXPECT_EQ(got[i].text, yv::fixedField(c.lines[i], c.width)) << c.label << " line " << i;
      EXPECT_EQ(got[i].end, 0) << c.label << " line " << i;
    }
    for (std::size_t i = c.lines.size(); i < got.size(); ++i) {
      EXPECT_EQ(got[i].text, std::string(static_cast<std::size_t>(c.width), ' ')) << c.label;
      EXPECT_EQ(got[i].end, 1) << c.label << ": the file has ended";
    }
  }
}

TEST_F(ReadFileLines, NoOpenFileLeavesTheFieldAsItWas) {
  const struct {
    const char* label;
    std::string name;
  } cases[] = {
      {"missing file", path("NONE.KRN")},
      {"a folder", dir()},
      {"blank name", "    "},
  };
  write("FIRST.KRN", "FIRST\n");
  // A good file is opened before each refused name. Had the failed open left it in place, the read
  // would deliver FIRST instead of status 1.
  for (const auto& c : cases) {
    int status = -1;
    Open_Read_File(path("FIRST.KRN").c_str(), status);
    ASSERT_EQ(status, 0);
    Open_Read_File(c.name.c_str(), status);
    EXPECT_EQ(status, 1) << c.label;
    // Without an open file the field is not even blanked, so callers must look at the status
    // before using it.
    char field[6] = {'#', '#', '#', '#', '#', '#'};
    int end = -1;
    Read_File_Line(field, status, end, 6);
    EXPECT_EQ(status, 1) << c.label << ": the file open before was closed";
    EXPECT_EQ(std::string(field, 6), "######") << c.label;
  }
}

// Opening a FIFO for reading normally blocks until a writer appears, so a reader that did not
// refuse it would hang here.
TEST_F(ReadFileLines, AFifoIsRefusedRatherThanWaitedOn) {
  ASSERT_EQ(::mkfifo(path("PIPE.KRN").c_str(), 0600), 0);
  int status = -1;
  Open_Read_File(path("PIPE.KRN").c_str(), status);
  EXPECT_EQ(status, 1);
}

TEST_F(ReadFileLines, ClosingEndsTheReads) {
  write("ONE.KRN", "LINE\n");
  int status = -1, end = 0;
  Open_Read_File(path("ONE.KRN").c_str(), status);
  Close_Read_File();
  // The second close finds nothing open and must do no harm.
  Close_Read_File();
  char field[4] = {'#', '#', '#', '#'};
  Read_File_Line(field, status, end, 4);
  EXPECT_EQ(status, 1);
}

}  // namespace
