/*
 * Steers pl::privateTempDirectory through real folders and two environment variables, and checks
 * which folder it picks or refuses by mode and kind. The fixture points TMPDIR at a fresh folder
 * before a test and puts both variables back afterwards. The last test uses the same folder to
 * check how pl::makeWritable changes a file's mode.
 */
#include "platform/private_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

#include "platform/system.h"
#include "platform/tests/temp_dir.h"

namespace {

using pltest::TempDir;

// XDG_RUNTIME_DIR and TMPDIR pointed at folders of the test, restored after.
class PrivateTemp : public ::testing::Test {
 protected:
  void SetUp() override {
    // A variable that was unset is held as nullopt, so that restore unsets it again instead of
    // leaving it set but empty.
    runtime_ = pl::getEnv("XDG_RUNTIME_DIR");
    tmp_ = pl::getEnv("TMPDIR");
    pl::setEnv("TMPDIR", dir.path());
  }
  void TearDown() override {
    restore("XDG_RUNTIME_DIR", runtime_);
    restore("TMPDIR", tmp_);
  }
  static void restore(const char* name, const std::optional<std::string>& value) {
    if (value)
      pl::setEnv(name, *value);
    else
      pl::unsetEnv(name);
  }
  TempDir dir;
  std::optional<std::string> runtime_, tmp_;
};

TEST_F(PrivateTemp, RuntimeFolderOnlyWhenPrivate) {
  const std::string own = dir / "run";
  ::mkdir(own.c_str(), 0700);
  pl::setEnv("XDG_RUNTIME_DIR", own);
  EXPECT_EQ(pl::privateTempDirectory(), own + "/");

  // A runtime folder others can enter is not used: a private one below TMPDIR is made.
  ::chmod(own.c_str(), 0755);
  const std::string fallback = dir / ("yv-" + std::to_string(::getuid())) + "/";
  EXPECT_EQ(pl::privateTempDirectory(), fallback);
  struct stat st {};
  ASSERT_EQ(::stat(fallback.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(PrivateTemp, ALinkOrAnOpenFolderInTheWayIsRefused) {
  pl::unsetEnv("XDG_RUNTIME_DIR");
  const std::string name = dir / ("yv-" + std::to_string(::getuid()));
  const std::string elsewhere = dir / "elsewhere";
  ::mkdir(elsewhere.c_str(), 0700);
  ASSERT_EQ(::symlink(elsewhere.c_str(), name.c_str()), 0);
  // The link's target is itself a 0700 folder of this user, so it is the link that gets refused,
  // not the mode behind it.
  EXPECT_EQ(pl::privateTempDirectory(), "");
  ::unlink(name.c_str());
  ::mkdir(name.c_str(), 0777);
  ::chmod(name.c_str(), 0777);
  EXPECT_EQ(pl::privateTempDirectory(), "");
}

TEST_F(PrivateTemp, MakeWritableClearsReadOnly) {
  dir.write("ro.ini", "x");
  const std::string file = dir / "ro.ini";
  ::chmod(file.c_str(), 0444);
  EXPECT_TRUE(pl::makeWritable(file));
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  // From 0444 to 0644: the owner gains the write bit, group and others do not.
  EXPECT_EQ(st.st_mode & 0777, 0644u);
  EXPECT_FALSE(pl::makeWritable(dir / "missing.ini"));
  EXPECT_FALSE(pl::makeWritable(dir.path()));
}

}  // namespace
