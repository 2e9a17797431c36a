// A unit opened with the action "READ" reads its file and can change nothing
// in it: every write, ENDFILE and delete fails with EBADF, the system holds
// the file for reading only, and the file keeps its bytes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>

#include "base/tests/scratch_dir.h"
#include "base/units.h"

namespace {

// All forms share this one unit, so each has to leave it closed before the next one opens.
constexpr int kUnit = 33;
constexpr int kRecordBytes = 16;

class UnitReadOnly : public yvtest::ScratchDir {
 protected:
  void TearDown() override {
    Close_Unit(kUnit);
    ScratchDir::TearDown();
  }
};

// Descriptors of this process open for writing on the file.
int writersOf(const std::string& file) {
  struct stat target {};
  // A file that cannot be examined gives -1, which cannot be mistaken for "no writers".
  if (::stat(file.c_str(), &target) != 0) return -1;
  int writers = 0;
  for (const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) {
    const int fd = std::stoi(e.path().filename().string());
    struct stat st {};
    // Files are matched by device and inode, not by path, so a descriptor opened under another
    // spelling still counts. Descriptors of other files, or ones that fstat cannot query, are
    // passed over.
    if (::fstat(fd, &st) != 0 || st.st_dev != target.st_dev || st.st_ino != target.st_ino) continue;
    // Both O_WRONLY and O_RDWR differ from O_RDONLY, so either counts as a writer.
    if ((::fcntl(fd, F_GETFL) & O_ACCMODE) != O_RDONLY) ++writers;
  }
  return writers;
}

// Holds one kind of access as three calls, so that the same test can run over all kinds. Each
// returns the status of its call, 0 for success, and open takes the action as text so that padded
// spellings can be tried.
struct ReadOnlyForm {
  const char* name;
  std::function<int(const std::string&, const char* action)> open;
  std::function<int()> read;   // status of reading the first piece
  std::function<int()> write;  // status of a write
};

// Direct-access records, record by record or in blocks.
ReadOnlyForm directForm(const char* name, bool blocks) {
  return {name,
          [blocks](const std::string& f, const char* action) {
            int e = 0;
            Open_Unit_Direct(kUnit, f, kRecordBytes, "UNFORMATTED", "OLD", action, " ", e);
            // Block mode is switched on only for a unit that did open; after a failed open the
            // error is returned as it is.
            if (e == 0 && blocks) yv::useRecordBlocks(kUnit);
            return e;
          },
          [] {
            char r[kRecordBytes];
            int st = 0;
            Unit_Read_Direct(kUnit, 1, r, kRecordBytes, st);
            return st;
          },
          [] {
            const std::string r(kRecordBytes, 'w');
            int st = 0;
            // The write aims at record 2, bytes 16 to 31, which already exist in the test content.
            // A write that got through would change bytes and not merely lengthen the file.
            Unit_Write_Direct(kUnit, 2, r.data(), kRecordBytes, st);
            return st;
          }};
}

const ReadOnlyForm kForms[] = {
    {"formatted sequential",
     [](const std::string& f, const char* action) {
       int e = 0;
       Open_Unit_Checked(kUnit, f, "FORMATTED", "OLD", action, " ", e);
       return e;
     },
     [] {
       std::string line(8, ' ');
       int st = 0;
       Unit_Read_Line(kUnit, line, st);
       return st;
     },
     [] {
       int st = 0;
       Unit_Write_Line(kUnit, "changed", st);
       return st;
     }},
    directForm("unformatted direct", false),
    directForm("unformatted direct in blocks", true),
    {"unformatted sequential",
     [](const std::string& f, const char* action) {
       int e = 0;
       Open_Unit_Checked(kUnit, f, "UNFORMATTED", "OLD", action, " ", e);
       return e;
     },
     [] {
       char r[8];
       int bytes = 0, st = 0;
       Unit_Read_Record(kUnit, r, sizeof r, bytes, st);
       return st;
     },
     [] {
       const std::string r(8, 'w');
       int st = 0;
       Unit_Write_Record(kUnit, r.data(), 8, st);
       return st;
     }},
};

// A record of 8 bytes in 4-byte framing, then more: readable in every form.
std::vector<unsigned char> content() {
  // The length 8 stands before and after the 8 data bytes, low byte first, so the frame takes 4 +
  // 8 + 4 = 16 bytes, exactly one direct record. The line feed after it ends the first text line,
  // and with 40 letters and a last line feed the file has 58 bytes.
  std::vector<unsigned char> b = {8, 0, 0, 0, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 8, 0, 0, 0};
  b.push_back('\n');
  for (int i = 0; i < 40; ++i) b.push_back(static_cast<unsigned char>('A' + i % 26));
  b.push_back('\n');
  return b;
}

TEST_F(UnitReadOnly, EveryWriteFailsAndTheFileKeepsItsBytes) {
  for (const ReadOnlyForm& form : kForms) {
    SCOPED_TRACE(form.name);
    const std::string file = dir() + "/kept.bin";
    writeBytes(file, content());
    ASSERT_EQ(form.open(file, "READ"), 0);
    EXPECT_EQ(writersOf(file), 0);
    EXPECT_EQ(form.read(), 0);
    EXPECT_EQ(form.write(), 1);
    // The status is checked straight after the call, before the ENDFILE that follows can set it
    // anew.
    EXPECT_EQ(Unit_Io_Status, EBADF);
    int error = 0;
    Endfile_Unit(kUnit, error);
    EXPECT_EQ(error, 1);
    EXPECT_EQ(Unit_Io_Status, EBADF);
    // The delete is refused, yet the unit is closed all the same, which leaves it free for the
    // next form.
    Close_And_Delete_Unit(kUnit, error);
    EXPECT_EQ(error, 1);
    EXPECT_FALSE(yv::unitOpen(kUnit));
    EXPECT_EQ(bytesOf(file), content());
  }
}

TEST_F(UnitReadOnly, AFileThatOnlyMayBeReadOpensAndStaysAsItWas) {
  for (const ReadOnlyForm& form : kForms) {
    SCOPED_TRACE(form.name);
    const std::string file = dir() + "/locked.bin";
    // The previous pass left the file with mode 0444, which would stop an ordinary user from
    // writing it again, so it is removed first.
    std::filesystem::remove(file);
    writeBytes(file, content());
    ::chmod(file.c_str(), 0444);
    ASSERT_EQ(form.open(file, "READ   "), 0);  // a blank-padded field
    EXPECT_EQ(form.read(), 0);
    EXPECT_EQ(form.write(), 1);
    Close_Unit(kUnit);
    EXPECT_EQ(bytesOf(file), content());
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // The mask drops the file type bits; what remains must still be read-only for everyone, so the
    // open did not loosen the mode.
    EXPECT_EQ(st.st_mode & 0777, 0444u);
  }
}

TEST_F(UnitReadOnly, ReadingNeverCreatesEmptiesOrExtendsAFile) {
  struct Case {
    const char* what;
    const char* status;
    bool append;
    // Serves twice: it says whether the file is made before the open, and whether it must be there
    // after it.
    bool exists;
  } const cases[] = {{"a missing file, status UNKNOWN", "UNKNOWN", false, false},
                     {"a missing file, status OLD", "OLD", false, false},
                     {"status REPLACE", "REPLACE", false, true},
                     {"status NEW", "NEW", false, false},
                     {"status SCRATCH", "SCRATCH", false, false},
                     {"appending", "OLD", true, true}};
  for (const char* form : {"FORMATTED", "UNFORMATTED"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(form) + ", " + c.what);
      const std::string file = dir() + "/asked.txt";
      std::filesystem::remove(file);
      if (c.exists) writeText(file, "kept\n");
      // Each case must fail, since it would need a file to be created, emptied or written at its
      // end, or asks for one that is missing.
      int error = 0;
      if (c.append)
        Open_Unit_Append(kUnit, file, form, c.status, "READ", " ", error);
      else
        Open_Unit_Checked(kUnit, file, form, c.status, "READ", " ", error);
      EXPECT_EQ(error, 1);
      EXPECT_NE(Unit_Io_Status, 0);
      EXPECT_FALSE(yv::unitOpen(kUnit));
      EXPECT_EQ(std::filesystem::exists(file), c.exists);
      // "kept" and its line feed are 5 bytes; 0 would mean the refused open had emptied the file.
      if (c.exists) { EXPECT_EQ(bytesOf(file).size(), 5u); }
    }
  }
}

TEST_F(UnitReadOnly, AnyOtherActionStillWrites) {
  const std::string file = dir() + "/written.txt";
  writeText(file, "old\n");
  // A blank action counts as no restriction, so it must allow writing just as the two spelled out
  // do.
  for (const char* action : {"READWRITE", " ", "WRITE"}) {
    SCOPED_TRACE(action);
    int error = 0;
    Open_Unit_Checked(kUnit, file, "FORMATTED", "REPLACE", action, " ", error);
    ASSERT_EQ(error, 0);
    int st = 0;
    Unit_Write_Line(kUnit, "new", st);
    EXPECT_EQ(st, 0);
    // The close reports its own error, so a failure that shows up only when the unit is closed is
    // caught as well.
    Close_Unit(kUnit, error);
    EXPECT_EQ(error, 0);
    // "new" and its line end are 4 bytes. Had REPLACE kept the earlier text and added to it, there
    // would be 8.
    EXPECT_EQ(bytesOf(file).size(), 4u);
  }
}

}  // namespace
