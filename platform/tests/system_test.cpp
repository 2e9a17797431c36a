/*
 * Exercises the services a program asks of the system: environment, clocks, command lines, child
 * processes, and finding programs and libraries. The tests are independent, and those that need
 * files work in a temporary folder of their own. Child shells report by writing a file there,
 * which is read only after wait has returned. The environment belongs to the whole process, so the
 * test that replaces PATH puts it back at its end.
 */
#include "platform/system.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <sstream>

#include "platform/tests/temp_dir.h"

namespace {

TEST(System, EnvironmentSetReadAndRemove) {
  ASSERT_TRUE(pl::setEnv("PL_TEST_VALUE", "x y"));
  EXPECT_EQ(pl::getEnv("PL_TEST_VALUE"), "x y");
  ASSERT_TRUE(pl::unsetEnv("PL_TEST_VALUE"));
  EXPECT_FALSE(pl::getEnv("PL_TEST_VALUE"));
}

TEST(System, ClocksAreConsistent) {
  const auto m0 = pl::monotonicMillis();
  pl::sleepMillis(20);
  EXPECT_GE(pl::monotonicMillis() - m0, 20);
  const int h = pl::timeOfDayHundredths();
  EXPECT_GE(h, 0);
  // A day has 24 * 60 * 60 * 100 = 8640000 hundredths, so the last valid value is 8639999.
  EXPECT_LT(h, 8640000);
  EXPECT_GT(pl::wallSeconds(), 1700000000);
  EXPECT_EQ(pl::highResFrequency(), 1000000000);
  auto t = pl::localTime(0);
  ASSERT_TRUE(t);
  // Second 0 is the start of 1970 in UTC; zones west of it are still in 1969.
  EXPECT_TRUE(t->year == 1970 || t->year == 1969);
}

TEST(System, CommandLinesSplitByTheQuotingRule) {
  struct Case {
    const char* line;
    std::vector<std::string> args;
  } cases[] = {
      {"a b  c", {"a", "b", "c"}},
      {"\"C:\\Program Files\\x.exe\" -f", {"C:\\Program Files\\x.exe", "-f"}},
      {"a\\\\\\\"b", {"a\\\"b"}},
      {"\"a\\\\\" b", {"a\\", "b"}},
      {"a\\b c\\\\d", {"a\\b", "c\\\\d"}},
      {"\"say \"\"hi\"\"\"", {"say \"hi\""}},
      {"  ", {}},
      {"x\"y z\"w", {"xy zw"}},
  };
  for (const auto& c : cases) EXPECT_EQ(pl::splitCommandLine(c.line), c.args) << c.line;
}

TEST(System, ProcessesStartFromArgumentVectorsWithoutAShell) {
  pltest::TempDir dir;
  pl::Process p;
  // A shell would expand the star and the semicolon; the child sees them as text.
  ASSERT_TRUE(p.start({"sh", "-c", "printf '%s' \"$0\" > out.txt; exit 3", "*;x"}, dir.path()));
  EXPECT_EQ(p.wait(), 3);
  EXPECT_EQ(p.exitCode(), 3);
  EXPECT_FALSE(p.running());
  EXPECT_EQ(dir.read("out.txt"), "*;x");

  pl::Process slow;
  ASSERT_TRUE(slow.start({"sleep", "5"}));
  EXPECT_TRUE(slow.running());
  // The wait runs out with the child still alive, so it reports false and leaves it running.
  EXPECT_FALSE(slow.waitFor(10));
  ::kill(slow.pid(), SIGTERM);
  // Death by a signal is told as 128 plus its number, as shells do: 143 for SIGTERM.
  EXPECT_EQ(slow.wait(), 128 + SIGTERM);

  pl::Process missing;
  int error = 0;
  EXPECT_FALSE(missing.start({"/no/such/program"}, "", &error));
  EXPECT_NE(error, 0);
}

TEST(System, ChildrenDoNotGetTheFilesThisProcessHolds) {
  pltest::TempDir dir;
  // A file of this process open without close-on-exec, at a number the
  // shell does not take for its own.
  const int opened = ::open((dir.path() + "/held.txt").c_str(), O_WRONLY | O_CREAT, 0600);
  ASSERT_GE(opened, 0);
  // F_DUPFD takes the lowest free number from 60 up and leaves close-on-exec off, so a plain exec
  // would pass it on.
  const int held = ::fcntl(opened, F_DUPFD, 60);
  ::close(opened);
  ASSERT_GE(held, 60);
  pl::Process p;
  ASSERT_TRUE(p.start({"sh", "-c", "ls /proc/$$/fd > fds.txt"}, dir.path()));
  EXPECT_EQ(p.wait(), 0);
  ::close(held);
  std::istringstream listed(dir.read("fds.txt"));
  std::vector<int> fds;
  for (int fd; listed >> fd;) fds.push_back(fd);
  // An empty listing would make the next check succeed without showing anything.
  ASSERT_FALSE(fds.empty());
  EXPECT_EQ(std::count(fds.begin(), fds.end(), held), 0) << "the child holds the file";
}

TEST(System, ProgramsAreFoundByNameInThePathFolders) {
  pltest::TempDir dir;
  std::filesystem::create_directories(dir / "a");
  std::filesystem::create_directories(dir / "b");
  dir.write("a/tool", "not runnable");
  dir.write("b/tool", "#!/bin/sh\n");
  std::filesystem::permissions(dir / "b/tool", std::filesystem::perms::owner_all);
  std::filesystem::create_directories(dir / "b/folder");
  const std::string saved = pl::getEnv("PATH").value_or("");
  // The slash binds before the plus, so this is "a", a colon and "b", each with its full path. "a"
  // is searched first and holds the tool that cannot run.
  pl::setEnv("PATH", dir / "a" + ":" + dir / "b");
  struct Case {
    std::string name, found;
  } cases[] = {
      {"tool", dir / "b/tool"},          // the first runnable one, not the plain file
      {dir / "b/tool", dir / "b/tool"},  // a path is taken as it is
      {dir / "a/tool", ""},              // not executable
      {"folder", ""},                    // a folder is no program
      {"no-such-tool", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(pl::findProgram(c.name), c.found) << c.name;
  pl::setEnv("PATH", saved);
}

// The ending .dll is dropped in either case, and "lib" and ".so" go around the last part of the
// path; a name that already ends in .so stays as it is.
TEST(System, LibrariesByTheirSystemNames) {
  EXPECT_EQ(pl::libraryFileName("YVDLL.dll"), "libYVDLL.so");
  EXPECT_EQ(pl::libraryFileName("Panelos"), "libPanelos.so");
  EXPECT_EQ(pl::libraryFileName("libm.so"), "libm.so");
  EXPECT_EQ(pl::libraryFileName("/opt/x/Panelos.DLL"), "/opt/x/libPanelos.so");
  EXPECT_EQ(pl::loadLibrary("NoSuchLibrary.dll"), nullptr);
  void* c = pl::loadLibrary("libc.so.6");
  ASSERT_NE(c, nullptr);
  EXPECT_NE(pl::librarySymbol(c, "strlen"), nullptr);
  pl::freeLibrary(c);
  EXPECT_NE(pl::programFolder().find('/'), std::string::npos);
}

}  // namespace
