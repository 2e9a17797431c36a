#include "platform/reading_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/tests/temp_dir.h"

namespace {

using pltest::TempDir;

// A reader that would wait for ever fails the run instead: the alarm ends
// the process.
class HangGuard {
 public:
  HangGuard() { ::alarm(20); }
  ~HangGuard() { ::alarm(0); }
};

std::vector<std::string> g_refused;
void noteRefusal(const std::string& path, int) { g_refused.push_back(path); }

// A FIFO, a folder and a device are refused at once and told to the handler;
// an empty file and a plain one are opened, blocking again and read-only.
TEST(ReadingFiles, FifosFoldersAndDevicesAreRefusedAtOnceAndPlainOnesOpened) {
  TempDir dir;
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
  std::filesystem::create_directory(dir / "folder");
  dir.write("empty", "");
  dir.write("plain", "text");
  struct Case {
    std::string name;
    int error;  // 0: opened
  } cases[] = {
      {dir / "pipe", EINVAL}, {dir / "folder", EISDIR}, {"/dev/null", EINVAL},
      {dir / "empty", 0},     {dir / "plain", 0},       {dir / "missing", ENOENT},
  };
  pl::setRefusedReadHandler(noteRefusal);
  const HangGuard guard;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_refused.clear();
    int error = -1;
    const int fd = pl::openForReading(c.name, &error);
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(fd >= 0, c.error == 0);
    const bool refused = c.error == EINVAL || c.error == EISDIR;
    EXPECT_EQ(g_refused, refused ? std::vector<std::string>{c.name} : std::vector<std::string>{});
    if (fd >= 0) {
      const int flags = ::fcntl(fd, F_GETFL);
      EXPECT_EQ(flags & O_ACCMODE, O_RDONLY);
      EXPECT_EQ(flags & O_NONBLOCK, 0);
      EXPECT_EQ(pl::lastOpen().path, c.name);
      EXPECT_EQ(pl::lastOpen().flags, flags);
      ::close(fd);
    }
    pl::ReadStream stream(c.name);
    EXPECT_EQ(!stream, c.error != 0);
    std::string bytes;
    EXPECT_EQ(pl::readWholeFile(c.name, bytes), c.error == 0);
    EXPECT_EQ(pl::specialFileCheck(c.name), refused ? c.error : 0);
  }
  pl::setRefusedReadHandler(nullptr);
}

// The opens are kept in order, the last one last, so that a look after
// later reads still finds an earlier open; the oldest go first.
TEST(ReadingFiles, RecentOpensKeepTheLastOnesInOrder) {
  TempDir dir;
  std::vector<std::string> names;
  for (int i = 0; i < 40; ++i) {
    names.push_back(dir / ("f" + std::to_string(i)));
    dir.write("f" + std::to_string(i), "x");
    const int fd = pl::openForReading(names.back());
    ASSERT_GE(fd, 0);
    ::close(fd);
  }
  const std::vector<pl::OpenRecord> recent = pl::recentOpens();
  ASSERT_EQ(recent.size(), 32u);
  for (std::size_t i = 0; i < recent.size(); ++i) {
    EXPECT_EQ(recent[i].path, names[names.size() - recent.size() + i]);
    EXPECT_EQ(recent[i].flags & O_ACCMODE, O_RDONLY);
  }
  EXPECT_EQ(pl::lastOpen().path, names.back());
}

}  // namespace
