// Saves that lose nothing: a save that fails at any point says so with the
// store's name and the reason, gives the failure's status and leaves the old
// store byte for byte; saves keep the store's mode, group and links; names
// that are no store files, too long or held by another writer are refused.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>

#include "base/safe_replace.h"
#include "base/tests/child_process.h"
#include "base/write_faults.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "database/tests/store_fixture.h"

using namespace yv::test;
using namespace yv::store;
using yvtest::inChild;

namespace {

class StoreSaves : public StoreFolder {
 protected:
  // Opens the store for writing, writes `words` words into the entry and
  // closes it with the index written: 0, or the status of the failure (the
  // open's status 1 or the store's I/O error).
  int save(const std::string& file, const std::string& entry, int words, int value) {
    int st = 0;
    openForWriting(file, st);
    if (st != 0) return st;
    int first = 0;
    std::string n = yv::fixedField(entry, 32);
    Store_Directory(first, kSubDrawingsDirectory, n, 0);
    Set_Store_Word_Pos(0);
    for (int i = 0; i < words; ++i) UFILBF(value);
    UFLBUF();
    Close_Store(1);
    return Store_Io_Error;
  }
  // A store with two entries.
  void makeFilledStore(const std::string& file) {
    makeStore(file);
    writeEntry(file, "KEPT", std::vector<int>(300, 7));
    writeEntry(file, "OTHER", std::vector<int>(50, 8));
  }
  int copiesBeside(const std::string& file) const {
    const std::string stem = "." + std::filesystem::path(file).filename().string() + ".";
    int n = 0;
    for (const auto& e :
         std::filesystem::directory_iterator(std::filesystem::path(file).parent_path()))
      n += e.path().filename().string().rfind(stem, 0) == 0 ? 1 : 0;
    return n;
  }
  // The reason and the file's name were shown.
  static bool shownFailure(const std::string& file, const std::string& reason) {
    return shown(reason) && shown(file);
  }
  static bool shown(const std::string& part) {
    for (const auto& line : yv::shownMessageLines())
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
};

// A rewrite of an entry and a new entry, each failing at every one of its
// write points in turn.
struct SaveCase {
  const char* name;
  const char* entry;
  int words;
};
const SaveCase kSaves[] = {{"rewrite of an entry", "KEPT", 900}, {"new entry", "NEW", 400}};

TEST_F(StoreSaves, AFailedWriteAtAnyPointLeavesTheOldStoreAndGivesItsStatus) {
  const std::string file = path("W.DTA");
  makeFilledStore(file);
  const std::vector<unsigned char> old = bytesOf(file);
  for (const SaveCase& c : kSaves) {
    yv::armWriteFault(0, 0);
    ASSERT_EQ(save(file, c.entry, c.words, 5), 0) << c.name;
    const int points = yv::writePointsPassed();
    ASSERT_GT(points, 5) << c.name;
    for (int k = 1; k <= points; ++k) {
      std::filesystem::remove(file);
      std::ofstream(file, std::ios::binary)
          .write(reinterpret_cast<const char*>(old.data()),
                 static_cast<std::streamsize>(old.size()));
      yv::store::resetStoreState();
      yv::resetPromptLine();
      yv::armWriteFault(k, ENOSPC);
      const int status = save(file, c.entry, c.words, 5);
      yv::armWriteFault(0, 0);
      EXPECT_NE(status, 0) << c.name << " point " << k;
      if (status != 1) {
        EXPECT_EQ(status, ENOSPC) << c.name << " point " << k;
        EXPECT_TRUE(shownFailure(file, "The disk is full")) << c.name << " point " << k;
      }
      EXPECT_EQ(bytesOf(file), old) << c.name << " point " << k;
      EXPECT_EQ(copiesBeside(file), 0) << c.name << " point " << k;
    }
  }
  EXPECT_EQ(readEntry(file, "KEPT", 300), std::vector<int>(300, 7));
}

// The file system full or the file-size limit reached, for real.
TEST_F(StoreSaves, AFullDiskOrASizeLimitLeavesTheOldStore) {
  struct Limit {
    const char* name;
    int error;
  };
  for (const Limit& limit : {Limit{"full file system", ENOSPC}, Limit{"file-size limit", EFBIG}}) {
    const bool tmpfs = limit.error == ENOSPC;
    const std::string folder = path(tmpfs ? "small" : "limited");
    std::filesystem::create_directory(folder);
    if (tmpfs && ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=256k") != 0) {
      std::cout << "[ note ] no small tmpfs can be mounted here (" << std::strerror(errno)
                << "); the size limit stands for the full disk\n";
      continue;
    }
    const std::string file = folder + "/F.DTA";
    makeFilledStore(file);
    const std::vector<unsigned char> old = bytesOf(file);
    yv::store::resetStoreState();
    const int status = inChild([&] {
      if (!tmpfs) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit r{static_cast<rlim_t>(old.size() + 20000),
                       static_cast<rlim_t>(old.size() + 20000)};
        ::setrlimit(RLIMIT_FSIZE, &r);
      }
      return save(file, "KEPT", 200000, 3);
    });
    EXPECT_EQ(status, limit.error) << limit.name;
    EXPECT_EQ(bytesOf(file), old) << limit.name;
    EXPECT_EQ(copiesBeside(file), 0) << limit.name;
    if (tmpfs) ::umount(folder.c_str());
  }
}

TEST_F(StoreSaves, ASaveKeepsTheStoresModeGroupAndLink) {
  std::filesystem::create_directory(path("shared"));
  const std::string target = path("shared/P.DTA"), link = path("P.DTA");
  makeFilledStore(target);
  ::chmod(target.c_str(), 0600);
  struct stat before {};
  ::stat(target.c_str(), &before);
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(target.c_str(), 0, 65534), 0);
    ::chmod(target.c_str(), 0620);
    ::stat(target.c_str(), &before);
  }
  std::filesystem::create_symlink(target, link);
  ASSERT_EQ(save(link, "NEW", 10, 4), 0);
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  struct stat after {};
  ASSERT_EQ(::stat(target.c_str(), &after), 0);
  EXPECT_EQ(after.st_mode & 07777, before.st_mode & 07777);
  EXPECT_EQ(after.st_gid, before.st_gid);
  EXPECT_EQ(after.st_uid, before.st_uid);
  EXPECT_EQ(readEntry(link, "NEW", 10), std::vector<int>(10, 4));
  EXPECT_EQ(copiesBeside(link), 0);
  EXPECT_EQ(copiesBeside(target), 0);
}

// Runs body as the user nobody when this process may switch to it (root),
// else as this user: a read-only store is refused either way.
TEST_F(StoreSaves, AReadOnlyStoreIsRefusedUnlessTheUserSaysOverwrite) {
  const std::string file = path("R.DTA");
  makeFilledStore(file);
  ::chmod(file.c_str(), 0444);
  const std::vector<unsigned char> old = bytesOf(file);
  const passwd* nobody = ::getpwnam("nobody");
  if (::geteuid() != 0 || nobody == nullptr)
    GTEST_SKIP() << "cannot switch to another user here; the refusal is shown as this user only";
  ::chown(path("").c_str(), nobody->pw_uid, nobody->pw_gid);
  ::chown(file.c_str(), nobody->pw_uid, nobody->pw_gid);
  struct Answer {
    int control;
    int status;
  };
  for (const Answer a : {Answer{yv::prompt_form::kNo, 1}, Answer{yv::prompt_form::kOk, 0}}) {
    yv::store::resetStoreState();
    const int code = inChild([&] {
      if (::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0) return 90;
      yv::test::clearDialogScript();
      yv::test::clickInDialog(a.control);
      const int status = save(file, "NEW", 10, 4);
      return status + (shownFailure(file, "read-only") ? 0 : 50);
    });
    EXPECT_EQ(code, a.status) << a.control;
    struct stat st {};
    ::stat(file.c_str(), &st);
    EXPECT_EQ(st.st_mode & 07777, 0444u);
  }
  EXPECT_NE(bytesOf(file), old);
  EXPECT_EQ(readEntry(file, "NEW", 10), std::vector<int>(10, 4));
}

TEST_F(StoreSaves, AReadOnlyStoreIsRefusedEvenForTheSuperUser) {
  const std::string file = path("Q.DTA");
  makeFilledStore(file);
  ::chmod(file.c_str(), 0444);
  const std::vector<unsigned char> old = bytesOf(file);
  yv::test::clearDialogScript();
  yv::test::clickInDialog(yv::prompt_form::kNo);
  EXPECT_EQ(save(file, "NEW", 10, 4), 1);
  EXPECT_TRUE(shownFailure(file, "read-only"));
  EXPECT_EQ(bytesOf(file), old);
}

// Names that are no store file are refused before they are opened.
TEST_F(StoreSaves, AFifoAFolderOrADeviceIsRefusedWithoutBlocking) {
  ASSERT_EQ(::mkfifo(path("FIFO.DTA").c_str(), 0600), 0);
  std::filesystem::create_directory(path("DIR.DTA"));
  ::alarm(60);  // a blocked open ends the test instead of hanging it
  for (const std::string& name : {path("FIFO.DTA"), path("DIR.DTA"), std::string("/dev/null")}) {
    for (int mode : {1, 2}) {
      for (int intent : {0, 1}) {
        yv::store::resetStoreState();
        yv::resetPromptLine();
        Store_File_State.writeIntent = intent;
        int st = 0;
        Open_Store(yv::fixedField(name, 256), mode, st);
        EXPECT_EQ(st, 1) << name << " mode " << mode << " intent " << intent;
        EXPECT_TRUE(shown(name)) << name;
      }
    }
  }
  // Chosen for reading or writing, the FIFO is refused and asked again;
  // the user then gives up.
  for (int mode : {0, 1}) {
    yv::test::clearDialogScript();
    yv::test::answerInDialog(path("FIFO.DTA"));
    if (mode == 1) yv::test::clickInDialog(yv::prompt_form::kOk);  // yes to writing into it
    yv::test::clickInDialog(yv::prompt_form::kCancel);
    int status = 0;
    Choose_Store_File(mode, status);
    EXPECT_EQ(status, 1) << mode;
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << mode;
  }
  ::alarm(0);
  EXPECT_TRUE(std::filesystem::is_fifo(path("FIFO.DTA")));
  EXPECT_TRUE(std::filesystem::is_directory(path("DIR.DTA")));
}

TEST_F(StoreSaves, APathLongerThanTheFieldIsRefusedNeverCut) {
  std::string folder = path("");
  while (folder.size() < 250) folder += "deep/";
  std::filesystem::create_directories(folder);
  const std::string name = folder + "LONGNAME.DTA";
  ASSERT_GT(name.size(), 256u);
  // Refused, the name is asked again, and the user gives up.
  yv::test::answerInDialog(name);
  yv::test::clickInDialog(yv::prompt_form::kCancel);
  int status = 0;
  Choose_Store_File(1, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_TRUE(shown(std::strerror(ENAMETOOLONG)));
  for (const auto& e : std::filesystem::recursive_directory_iterator(path("")))
    EXPECT_FALSE(e.is_regular_file()) << e.path();
  int st = 0;
  Init_New_Store(0);
  Open_Store(name, 2, st);
  EXPECT_EQ(st, 1);
}

// A store name of exactly `length` characters in the test's folder: folders
// of five characters, then a stem and ".DTA".
std::string nameOfLength(const std::string& folder, std::size_t length) {
  std::string name = folder;
  while (name.size() + 100 < length) name += "DEEP/";
  std::filesystem::create_directories(name);
  return name + std::string(length - name.size() - 4, 'N') + ".DTA";
}

// A store is written through a private copy beside it whose path is 11
// characters longer, and the I/O runtime takes names of up to 255
// characters: a name up to 244 characters is saved under itself; a longer
// one, up to the field's 256 characters and beyond, is refused with a
// message, never cut, and nothing is written.
TEST_F(StoreSaves, LongStoreNamesAreSavedWholeOrRefusedNeverCut) {
  struct Case {
    std::size_t length;
    bool saved;
  };
  for (const Case c : {Case{244, true}, Case{255, false}, Case{256, false}, Case{300, false}}) {
    const std::string folder = path("n" + std::to_string(c.length) + "/");
    const std::string name = nameOfLength(folder, c.length);
    ASSERT_EQ(name.size(), c.length);
    yv::store::resetStoreState();
    yv::resetPromptLine();
    yv::test::answerInDialog(name);
    if (c.length <= 256) yv::test::clickInDialog(yv::prompt_form::kOk);  // a new store: create it
    if (!c.saved) yv::test::clickInDialog(yv::prompt_form::kCancel);     // asked again: give up
    int status = 0;
    Choose_Store_File(1, status);
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << c.length;
    yv::test::clearDialogScript();
    EXPECT_EQ(status, c.saved ? 0 : 1) << c.length;
    if (c.saved) {
      Close_Store(1);
      EXPECT_TRUE(std::filesystem::is_regular_file(name)) << c.length;
    } else if (c.length > 256) {
      // Refused at the question; shorter ones at the open, which reports
      // the name and the status through the open-failure path.
      EXPECT_TRUE(shown(std::strerror(ENAMETOOLONG))) << c.length;
    }
    int files = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
      files += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, c.saved ? 1 : 0) << c.length;
  }
}

// Another process writes the store (or is creating it); a new store of that
// name is refused like a second writer and the other store is kept.
TEST_F(StoreSaves, ANewStoreOverANameAnotherProcessHoldsIsRefused) {
  const std::string file = path("H.DTA");
  makeFilledStore(file);
  const std::vector<unsigned char> old = bytesOf(file);
  struct Holder {
    const char* name;
    std::string store;
    int mode;
  };
  for (const Holder& h : {Holder{"writing an existing store", file, 1},
                          Holder{"creating a new store", path("NEW.DTA"), 2}}) {
    yvtest::HoldingChild other([&] {
      yv::store::resetStoreState();
      Store_File_State.writeIntent = 1;
      if (h.mode == 2) Init_New_Store(0);
      int st = 0;
      Open_Store(yv::fixedField(h.store, 256), h.mode, st);
      return st == 0;
    });
    ASSERT_TRUE(other.holding()) << h.name;
    yv::store::resetStoreState();
    Init_New_Store(0);
    int st = 0;
    Open_Store(yv::fixedField(h.store, 256), 2, st);
    EXPECT_EQ(st, 1) << h.name;
    Close_Store(1);
  }
  EXPECT_EQ(bytesOf(file), old);
  EXPECT_FALSE(std::filesystem::exists(path("NEW.DTA")));
}

TEST_F(StoreSaves, CopiesLeftByAKilledSaveAreRemovedAtTheNextOpen) {
  const std::string file = path("L.DTA");
  makeFilledStore(file);
  for (int k = 0; k < 3; ++k) {
    const int code = inChild([&] {
      int st = 0;
      openForWriting(file, st);
      ::raise(SIGKILL);  // killed during its save
      return 0;
    });
    EXPECT_EQ(code, 99);
    // Each save's own open has removed the copy the one before left.
    EXPECT_EQ(copiesBeside(file), 1);
  }
  EXPECT_EQ(readEntry(file, "KEPT", 300), std::vector<int>(300, 7));
  EXPECT_EQ(copiesBeside(file), 0);
}

}  // namespace
