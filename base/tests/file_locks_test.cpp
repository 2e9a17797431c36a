// One kind of file lock for every caller: a lock taken by one caller in one
// process refuses the lock of another caller in another process.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "base/safe_replace.h"
#include "base/scratch_files.h"
#include "base/tests/child_process.h"
#include "base/tests/scratch_dir.h"
#include "platform/files.h"

namespace {

using yvtest::inChild;

class FileLocks : public yvtest::ScratchDir {};

// The holder keeps its lock in this process; the other caller tries in a
// child and reports 0 when it was refused.
struct LockPair {
  const char* name;
  std::function<bool(const std::string&, yv::ReplaceLock&, pl::FileLock&)> hold;
  std::function<bool(const std::string&)> tryOther;  // true when it got the lock
};

bool storeLock(const std::string& f, yv::ReplaceLock& r, pl::FileLock&) { return r.take(f); }
bool platformLock(const std::string& f, yv::ReplaceLock&, pl::FileLock& p) {
  return p.lock(f, true);
}

const LockPair kPairs[] = {
    {"store lock refuses the platform's lock", storeLock,
     [](const std::string& f) {
       pl::FileLock other;
       return other.lock(f, true);
     }},
    {"platform's lock refuses the store lock", platformLock,
     [](const std::string& f) {
       yv::ReplaceLock other;
       return other.take(f);
     }},
    {"store lock refuses a second store lock", storeLock,
     [](const std::string& f) {
       yv::ReplaceLock other;
       return other.take(f);
     }},
};

TEST_F(FileLocks, ASecondProcessIsRefusedWhicheverCallerTakesTheLock) {
  for (const LockPair& pair : kPairs) {
    const std::string file = path("S.DTA");
    writeText(file, "store");
    yv::ReplaceLock r;
    pl::FileLock p;
    ASSERT_TRUE(pair.hold(file, r, p)) << pair.name;
    EXPECT_EQ(inChild([&] { return pair.tryOther(file) ? 1 : 0; }), 0) << pair.name;
    r.release();
    p.unlock();
    EXPECT_EQ(inChild([&] { return pair.tryOther(file) ? 0 : 1; }), 0) << pair.name << " (free)";
  }
}

TEST_F(FileLocks, AScratchFileHeldByOneProcessIsNotRemovedByAnother) {
  std::FILE* held = Open_Scratch_File();
  ASSERT_NE(held, nullptr);
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(yv::scratchFolder()))
    files += yv::isScratchFileName(e.path().filename().string()) ? 1 : 0;
  ASSERT_EQ(files, 1);
  // Another process's platform lock on it is refused, and its clean-up keeps it.
  const std::string name = [] {
    for (const auto& e : std::filesystem::directory_iterator(yv::scratchFolder()))
      if (yv::isScratchFileName(e.path().filename().string())) return e.path().string();
    return std::string();
  }();
  EXPECT_EQ(inChild([&] {
              pl::FileLock other;
              return other.lock(name, true) ? 1 : 0;
            }),
            0);
  EXPECT_EQ(inChild([] {
              Delete_Scratch_Files();
              return 0;
            }),
            0);
  EXPECT_TRUE(std::filesystem::exists(name));
  std::fclose(held);
  Delete_Scratch_Files();
  EXPECT_FALSE(std::filesystem::exists(name));
}

TEST_F(FileLocks, LeftOverCopiesGoAndCopiesOfARunningSaveStay) {
  const std::string store = path("K.DTA");
  writeText(store, "old");
  // A copy left by a save that ended without removing it (its process gone).
  ASSERT_EQ(inChild([&] { return yv::makeSiblingTemp(store).empty() ? 1 : 0; }), 0);
  // A copy that a running save in another process holds.
  yvtest::HoldingChild saver([&] {
    static std::string held;
    held = yv::makeSiblingTemp(store);
    return !held.empty();
  });
  ASSERT_TRUE(saver.holding());
  auto copies = [&] {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir()))
      n += e.path().filename().string().rfind(".K.DTA.", 0) == 0 ? 1 : 0;
    return n;
  };
  EXPECT_EQ(copies(), 2);
  // The left-over goes, the held one stays and is counted.
  EXPECT_EQ(yv::sweepSiblingTemps(store), 1);
  EXPECT_EQ(copies(), 1);
  saver.release();  // its process ends; the copy is a left-over now
  EXPECT_EQ(yv::sweepSiblingTemps(store), 0);
  EXPECT_EQ(copies(), 0);
  EXPECT_EQ(read("K.DTA"), "old");
}

TEST_F(FileLocks, AReplacedFileKeepsItsModeAndALinkKeepsPointingAtIt) {
  std::filesystem::create_directory(path("real"));
  const std::string target = path("real/T.DTA"), link = path("T.DTA");
  writeText(target, "old");
  ::chmod(target.c_str(), 0640);
  std::filesystem::create_symlink(target, link);
  const std::string file = yv::replaceTargetOf(link);
  EXPECT_EQ(file, target);
  const std::string temp = yv::makeSiblingTemp(file);
  ASSERT_EQ(std::filesystem::path(temp).parent_path(), std::filesystem::path(path("real")));
  writeText(temp, "new");
  ASSERT_EQ(yv::commitReplace(temp, file), 0);
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(read("T.DTA"), "new");
  struct stat st {};
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(FileLocks, NamesThatAreNoPlainFilesAreToldApartWithoutOpeningThem) {
  ASSERT_EQ(::mkfifo(path("F.DTA").c_str(), 0600), 0);
  std::filesystem::create_directory(path("D.DTA"));
  writeText(path("P.DTA"), "x");
  EXPECT_EQ(yv::plainFileCheck(path("F.DTA")), EINVAL);
  EXPECT_EQ(yv::plainFileCheck(path("D.DTA")), EISDIR);
  EXPECT_EQ(yv::plainFileCheck("/dev/null"), EINVAL);
  EXPECT_EQ(yv::plainFileCheck(path("P.DTA")), 0);
  EXPECT_EQ(yv::plainFileCheck(path("MISSING.DTA")), 0);
}

}  // namespace
