// Every writer of whole files goes through one body: a private copy beside
// the file, flushed and renamed over it. The table runs each writer over the
// cases that used to damage files: a private mode, another group, a symbolic
// link (also dangling), a read-only file or folder, a failing write at any
// point, and a save killed before its rename.
#include "platform/replace_files.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/print/print_document.h"
#include "platform/print/printer_dc.h"
#include "platform/profile.h"
#include "platform/tests/temp_dir.h"
#include "platform/write_faults.h"

namespace {

namespace fs = std::filesystem;

// The "profile" writer adds a section to these bytes, while the other writers replace them whole,
// so one old content serves every row of the table.
constexpr char kOld[] = "[old]\nkept=1\n";

// One row of the table. The name goes into file names as well as failure messages, so it must be
// usable as part of a file name.
struct Writer {
  const char* name;
  // Writes the file at path; 0 or the errno (1 where the writer gives none).
  std::function<int(const std::string& path, const pltest::TempDir& dir)> write;
  // True for the bytes the writer writes.
  std::function<bool(const std::string& bytes)> wrote;
};

int profileWriter(const std::string& path, const pltest::TempDir&) {
  if (pl::profileWrite(path, "new", "key", "value")) return 0;
  return pl::profileLastWriteFailure().error;
}

// The source is made on the first call and reused, so later calls only copy. errno is cleared
// first, because a value left by an earlier call would pass for the reason of this failure; a
// failure that sets none is reported as 1.
int copyWriter(const std::string& path, const pltest::TempDir& dir) {
  const std::string source = dir / "source.bin";
  if (!fs::exists(source)) dir.write("source.bin", "copied bytes");
  errno = 0;
  return pl::copyFile(source, path, true) ? 0 : (errno != 0 ? errno : 1);
}

// Runs a small print job with the file as its output. Once a step fails the later ones are skipped
// and the job is aborted, before the context it runs on is deleted. No errno comes out of this
// path, so each failure is 1.
int printWriter(const std::string& path, const pltest::TempDir&) {
  const pl::Hdc dc = pl::print::createPrinterDc("PostScript file", nullptr);
  if (dc == 0) return 1;
  pl::print::DocInfo info;
  info.name = "job";
  info.output = path;
  int result = pl::print::startDoc(dc, info) > 0 ? 0 : 1;
  if (result == 0 && pl::print::startPage(dc) <= 0) result = 1;
  if (result == 0 && pl::print::endDoc(dc) <= 0) result = 1;
  if (result != 0) pl::print::abortDoc(dc);
  pl::deleteDc(dc);
  return result;
}

const std::vector<Writer>& writers() {
  static const std::vector<Writer> table = {
      {"whole file",
       [](const std::string& path, const pltest::TempDir&) {
         return pl::replaceFileContent(path, "new bytes");
       },
       [](const std::string& b) { return b == "new bytes"; }},
      {"profile", profileWriter,
       [](const std::string& b) {
         // The first form is a merge into kOld; the second is what comes out when there was no
         // file to merge with, as behind a dangling link.
         return b == "[old]\nkept=1\n\n[new]\nkey=value\n" || b == "[new]\nkey=value\n";
       }},
      {"copy", copyWriter, [](const std::string& b) { return b == "copied bytes"; }},
      {"print to file", printWriter,
       [](const std::string& b) { return b.rfind("%!PS-Adobe-3.0\n", 0) == 0; }},
  };
  return table;
}

// A file that cannot be opened reads as empty, which differs from kOld, so a lost file fails the
// comparisons with the old bytes.
std::string bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Follows symbolic links. When stat fails the result stays all zeros, so a missing file shows mode
// 0 and fails the mode checks.
struct stat statOf(const std::string& path) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  return st;
}

// The copies left beside the files of a folder.
int copiesIn(const std::string& folder) {
  // Looks at this folder only, not below it, and counts any name with the mark anywhere in it, so
  // a look-alike such as "other.~yvfile" counts too.
  int n = 0;
  for (const auto& e : fs::directory_iterator(folder))
    n += e.path().filename().string().find(".~yv") != std::string::npos ? 1 : 0;
  return n;
}

// A group other than the file's own that this user may give a file: a
// supplementary one, or for the superuser any other; -1 when there is none.
gid_t otherGroup() {
  const gid_t primary = ::getgid();
  // With size 0 getgroups only returns the number of groups; its -1 on failure is raised to 0 so
  // that the vector never gets a huge size.
  std::vector<gid_t> groups(static_cast<std::size_t>(std::max(0, ::getgroups(0, nullptr))));
  const int n = ::getgroups(static_cast<int>(groups.size()), groups.data());
  for (int i = 0; i < n; ++i)
    if (groups[static_cast<std::size_t>(i)] != primary) return groups[static_cast<std::size_t>(i)];
  if (::geteuid() == 0) {
    ::setgrent();
    while (const group* g = ::getgrent()) {
      if (g->gr_gid != primary) {
        const gid_t found = g->gr_gid;
        ::endgrent();
        return found;
      }
    }
    ::endgrent();
  }
  // chown reads this value as "leave the group alone", so callers must test for it before passing
  // it on.
  return static_cast<gid_t>(-1);
}

// The armed fault lives outside the fixture and would outlast a test that stops early, so it is
// cleared on both sides of each test. The folder gets its permissions back in TearDown, which runs
// before the destructor of dir has to empty it.
class ReplaceFiles : public ::testing::Test {
 protected:
  void SetUp() override { pl::armWriteFault(0, 0); }
  void TearDown() override {
    pl::armWriteFault(0, 0);
    ::chmod(dir.path().c_str(), 0700);
  }
  pltest::TempDir dir;
};

// A rename brings in the mode of the copy, not of the file it replaces, so the mode survives only
// if the writer carries it over to the copy.
TEST_F(ReplaceFiles, APrivateModeIsKept) {
  for (const Writer& w : writers()) {
    const std::string file = dir / (std::string(w.name) + ".ini");
    dir.write(std::string(w.name) + ".ini", kOld);
    ::chmod(file.c_str(), 0600);
    ASSERT_EQ(w.write(file, dir), 0) << w.name;
    EXPECT_TRUE(w.wrote(bytesOf(file))) << w.name << ": " << bytesOf(file);
    // The mask drops the file type bits that st_mode also holds.
    EXPECT_EQ(statOf(file).st_mode & 07777, 0600u) << w.name;
    EXPECT_EQ(copiesIn(dir.path()), 0) << w.name;
  }
}

TEST_F(ReplaceFiles, AnotherGroupIsKept) {
  const gid_t other = otherGroup();
  if (other == static_cast<gid_t>(-1))
    GTEST_SKIP() << "this user belongs to no group but its primary one";
  for (const Writer& w : writers()) {
    const std::string file = dir / (std::string(w.name) + ".ini");
    dir.write(std::string(w.name) + ".ini", kOld);
    ::chmod(file.c_str(), 0640);
    // An owner of -1 leaves the owner unchanged; only the group is given away.
    ASSERT_EQ(::chown(file.c_str(), static_cast<uid_t>(-1), other), 0);
    ASSERT_EQ(w.write(file, dir), 0) << w.name;
    EXPECT_TRUE(w.wrote(bytesOf(file))) << w.name;
    EXPECT_EQ(statOf(file).st_gid, other) << w.name;
    EXPECT_EQ(statOf(file).st_mode & 07777, 0640u) << w.name;
  }
}

// Renaming over the link itself would put a plain file in its place and leave the target old, so
// the writer has to resolve the link first.
TEST_F(ReplaceFiles, ALinkStaysALinkAndItsTargetIsWritten) {
  for (const bool dangling : {false, true}) {
    for (const Writer& w : writers()) {
      const std::string tag = std::string(w.name) + (dangling ? " dangling" : "");
      fs::create_directories(dir / "real");
      const std::string target = dir / ("real/" + tag + ".ini");
      const std::string link = dir / (tag + ".ini");
      if (!dangling) {
        std::ofstream(target, std::ios::binary) << kOld;
        ::chmod(target.c_str(), 0604);
      }
      // The link text is relative to the link's own folder, so it leads to the target under
      // "real".
      fs::create_symlink("real/" + tag + ".ini", link);
      ASSERT_EQ(w.write(link, dir), 0) << tag;
      EXPECT_TRUE(fs::is_symlink(link)) << tag;
      EXPECT_EQ(fs::read_symlink(link), "real/" + tag + ".ini") << tag;
      EXPECT_TRUE(w.wrote(bytesOf(target))) << tag << ": " << bytesOf(target);
      // Behind a dangling link the target is new and has no earlier mode to keep.
      if (!dangling) { EXPECT_EQ(statOf(target).st_mode & 07777, 0604u) << tag; }
      // The copy belongs beside the target, not beside the link, so this is the folder to look in.
      EXPECT_EQ(copiesIn(dir / "real"), 0) << tag;
    }
  }
}

// A rename needs write permission on the folder, not on the file, so it would succeed over a 0444
// file. The refusal must therefore come from the writer, and it is expected for the superuser as
// well.
TEST_F(ReplaceFiles, AReadOnlyFileIsLeftAsItIs) {
  for (const Writer& w : writers()) {
    const std::string file = dir / (std::string(w.name) + ".ini");
    dir.write(std::string(w.name) + ".ini", kOld);
    ::chmod(file.c_str(), 0444);
    EXPECT_NE(w.write(file, dir), 0) << w.name;
    EXPECT_EQ(bytesOf(file), kOld) << w.name;
    EXPECT_EQ(statOf(file).st_mode & 07777, 0444u) << w.name;
    EXPECT_EQ(copiesIn(dir.path()), 0) << w.name;
  }
}

TEST_F(ReplaceFiles, AFolderThatCannotBeWrittenLeavesTheFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser writes into a read-only folder";
  for (const Writer& w : writers()) {
    fs::create_directories(dir / "shut");
    const std::string file = dir / ("shut/" + std::string(w.name) + ".ini");
    // The file is put in place while the folder is still open; the folder is opened again after
    // the write so that the next writer's file can be created.
    std::ofstream(file, std::ios::binary) << kOld;
    ::chmod((dir / "shut").c_str(), 0555);
    EXPECT_EQ(w.write(file, dir) == 0, false) << w.name;
    ::chmod((dir / "shut").c_str(), 0755);
    EXPECT_EQ(bytesOf(file), kOld) << w.name;
    EXPECT_EQ(copiesIn(dir / "shut"), 0) << w.name;
  }
}

// A full disk (or any failing write) at each write point in turn.
TEST_F(ReplaceFiles, AFailingWriteAnywhereLeavesTheOldBytes) {
  for (const Writer& w : writers()) {
    const std::string file = dir / (std::string(w.name) + ".ini");
    dir.write(std::string(w.name) + ".ini", kOld);
    // A run without a fault counts the write points this writer passes; the loop below then fails
    // each of them once. With 5 points, k goes from 1 to 5.
    pl::armWriteFault(0, 0);
    ASSERT_EQ(w.write(file, dir), 0) << w.name;
    const int points = pl::writePointsPassed();
    // Without this a writer that passes no write points would skip the loop and succeed untested.
    ASSERT_GE(points, 2) << w.name;
    for (int k = 1; k <= points; ++k) {
      // The counting run replaced the old bytes, so they are put back before each round.
      dir.write(std::string(w.name) + ".ini", kOld);
      ::chmod(file.c_str(), 0640);
      pl::armWriteFault(k, ENOSPC);
      const int error = w.write(file, dir);
      // Disarmed before the checks, so that the fault cannot reach anything but the one write
      // under test.
      pl::armWriteFault(0, 0);
      EXPECT_NE(error, 0) << w.name << " point " << k;
      // A writer that knows the reason must give the first one, not an error from cleaning up
      // afterwards; 1 stands for no reason known.
      if (error != 1) { EXPECT_EQ(error, ENOSPC) << w.name << " point " << k; }
      EXPECT_EQ(bytesOf(file), kOld) << w.name << " point " << k;
      EXPECT_EQ(statOf(file).st_mode & 07777, 0640u) << w.name << " point " << k;
      EXPECT_EQ(copiesIn(dir.path()), 0) << w.name << " point " << k;
    }
  }
}

TEST_F(ReplaceFiles, AFullDiskIsToldInTheUsersWords) {
  EXPECT_EQ(pl::writeFailureText(ENOSPC), "The disk is full");
  EXPECT_EQ(pl::writeFailureText(EDQUOT), "The disk is full");
  // Other errors keep the system's own text.
  EXPECT_EQ(pl::writeFailureText(EACCES), std::strerror(EACCES));
}

// A save killed after its copy was written and before the rename leaves the
// old file; the copy it left is removed by the next sweep, while a copy that
// a running save holds stays.
TEST_F(ReplaceFiles, AKilledSavesCopyGoesAtTheNextSweepARunningOneStays) {
  const std::string file = dir / "KILLED.INI";
  dir.write("KILLED.INI", kOld);
  const pid_t killed = ::fork();
  if (killed == 0) {
    // The child must leave by signal or _exit: returning would run the rest of the test program a
    // second time.
    pl::ReplacingFile f;
    if (f.open(file) != 0) ::_exit(3);
    f.write("half of the new");
    // Pushes the buffered bytes into the copy, so that it is really half written. SIGKILL then
    // runs no destructor, and nothing removes the copy.
    std::fflush(f.stream());
    ::kill(::getpid(), SIGKILL);
    ::_exit(4);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(killed, &status, 0), killed);
  // Tells the kill apart from the exit codes 3 and 4, which mean that the child failed before or
  // outlived it.
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(bytesOf(file), kOld);
  ASSERT_EQ(copiesIn(dir.path()), 1);

  // A second save, running in another process, holds its copy.
  int go[2], ready[2];
  // Through "ready" the child says that its copy is open; through "go" the parent lets it commit.
  // The sweep falls between the two, with the copy held by a living process.
  ASSERT_EQ(::pipe(go), 0);
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t running = ::fork();
  if (running == 0) {
    pl::ReplacingFile f;
    if (f.open(dir / "RUNNING.INI") != 0) ::_exit(3);
    f.write("new");
    char c = 1;
    (void)!::write(ready[1], &c, 1);
    (void)!::read(go[0], &c, 1);
    ::_exit(f.commit() == 0 ? 0 : 5);
  }
  char c = 0;
  // Blocks until the child has its copy, so the count below does not race with it.
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  ASSERT_EQ(copiesIn(dir.path()), 2);
  // Carries the mark but is no copy made by a save, so the sweep has to leave it.
  dir.write("other.~yvfile", "not a copy of ours");
  dir.write(".plain.TXT", "hidden, not a copy");
  EXPECT_EQ(pl::sweepStaleCopies(dir.path()), 1);
  EXPECT_EQ(copiesIn(dir.path()), 2);  // the running one and the look-alike
  EXPECT_TRUE(fs::exists(dir / ".plain.TXT"));
  ASSERT_EQ(::write(go[1], &c, 1), 1);
  ASSERT_EQ(::waitpid(running, &status, 0), running);
  // Exit code 0 means that the commit succeeded, so the sweep did not take the copy from under the
  // running save.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(dir.read("RUNNING.INI"), "new");
  EXPECT_EQ(bytesOf(file), kOld);
  EXPECT_EQ(copiesIn(dir.path()), 1);  // the look-alike only
  for (int fd : {go[0], go[1], ready[0], ready[1]}) ::close(fd);
}

}  // namespace
