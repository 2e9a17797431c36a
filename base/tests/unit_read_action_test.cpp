// Units opened with the action "READ" are held open for reading only by the
// system as well, and a folder, FIFO or device is refused before any open.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/file_reading.h"
#include "base/units.h"

namespace {

// Opening a FIFO for reading can block until a writer comes. The alarm's signal then ends the
// process after 20 seconds instead of letting the run hang, and the destructor cancels it once the
// checks are done.
class HangGuard {
 public:
  HangGuard() { ::alarm(20); }
  ~HangGuard() { ::alarm(0); }
};

class UnitReadAction : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the six X characters, so the pattern must be a buffer
    // that can be changed.
    std::string pattern = (std::filesystem::temp_directory_path() / "yvunitreadXXXXXX").string();
    dir = ::mkdtemp(pattern.data());
    std::ofstream(dir + "/TEXT.TXT") << "line\n";
    std::ofstream(dir + "/REC.DAT") << std::string(512, 'x');
    ASSERT_EQ(::mkfifo((dir + "/PIPE").c_str(), 0600), 0);
    std::filesystem::create_directory(dir + "/FOLDER");
  }
  void TearDown() override {
    // Units are closed before their files and the folder are removed.
    yv::closeEveryUnit();
    std::filesystem::remove_all(dir);
  }
  std::string dir;
};

TEST_F(UnitReadAction, ReadUnitsAreOpenedReadOnly) {
  int error = 0;
  Open_Unit_Checked(20, dir + "/TEXT.TXT", "FORMATTED", "OLD", "READ", " ", error);
  ASSERT_EQ(error, 0);
  // The mask leaves only the access mode, so other open flags do not matter. The record covers
  // just the latest open, so each check directly follows its own.
  EXPECT_EQ(yv::lastFileOpen().flags & O_ACCMODE, O_RDONLY);
  Open_Unit_Direct(21, dir + "/REC.DAT", 512, "UNFORMATTED", "OLD", "READ", " ", error);
  ASSERT_EQ(error, 0);
  EXPECT_EQ(yv::lastFileOpen().flags & O_ACCMODE, O_RDONLY);
  Open_Unit_Checked(22, dir + "/REC.DAT", "UNFORMATTED", "OLD", "READ", " ", error);
  ASSERT_EQ(error, 0);
  EXPECT_EQ(yv::lastFileOpen().flags & O_ACCMODE, O_RDONLY);
  // Opened to be written, the file is open for both.
  Open_Unit_Checked(23, dir + "/TEXT.TXT", "FORMATTED", "OLD", "READWRITE", " ", error);
  ASSERT_EQ(error, 0);
  EXPECT_EQ(yv::lastFileOpen().flags & O_ACCMODE, O_RDWR);
}

TEST_F(UnitReadAction, FifosFoldersAndDevicesAreRefusedAtOnce) {
  const HangGuard guard;
  struct Case {
    std::string name, form;
    int status;
  } cases[] = {
      {dir + "/PIPE", "FORMATTED", EINVAL},
      {dir + "/PIPE", "UNFORMATTED", EINVAL},
      {dir + "/FOLDER", "FORMATTED", EISDIR},
      {"/dev/null", "FORMATTED", EINVAL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " " + c.form);
    int error = 0;
    Open_Unit_Checked(24, c.name, c.form, "OLD", "READ", " ", error);
    EXPECT_EQ(error, 1);
    // The error argument is only a flag; the cause is in Unit_Io_Status: EISDIR for the folder,
    // EINVAL for the FIFO and the device.
    EXPECT_EQ(Unit_Io_Status, c.status);
    EXPECT_FALSE(yv::unitOpen(24));
  }
}

}  // namespace
