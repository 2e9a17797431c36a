/*
 * Exercises how temporary files are created, recognised by name and cleaned up, inside a scratch
 * folder. The fixture points the global second directory at that folder before a test and clears
 * it afterwards, since that setting tells the services where to work. Tests make files through the
 * services or plant them by hand, run a clean-up and then look at which names are left. An open
 * descriptor stands for a running instance, so the moment a test closes one is part of what it
 * checks.
 */
#include "base/temp_files.h"

#include <chrono>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "base/directories.h"
#include "base/scratch_files.h"
#include "base/system_services.h"
#include "base/tests/scratch_dir.h"
#include "base/unit_table.h"
#include "base/system_hooks.h"
#include "bridge/bridge_hooks.h"

namespace {

class TempFiles : public yvtest::ScratchDir {
 protected:
  void SetUp() override {
    ScratchDir::SetUp();
    const std::string d = dir();
    setSecondDirectory(d.c_str(), static_cast<int>(d.size()));
  }
  // The global setting is cleared before the base tear-down, so no later test inherits a folder
  // that belonged to this one.
  void TearDown() override {
    setSecondDirectory("", 0);
    ScratchDir::TearDown();
  }
  // Directory iteration has no defined order, so the names are sorted to be comparable with a
  // literal list. Folders are listed too, but not their contents.
  std::vector<std::string> names() const {
    std::vector<std::string> n;
    for (const auto& e : std::filesystem::directory_iterator(dir()))
      n.push_back(e.path().filename().string());
    std::sort(n.begin(), n.end());
    return n;
  }
};

TEST_F(TempFiles, ScratchFilesAreNumberedInTheWritableDirectory) {
  std::string first, second;
  const int a = yv::createScratchFile(first);
  const int b = yv::createScratchFile(second);
  ASSERT_GE(a, 0);
  ASSERT_GE(b, 0);
  for (const std::string& f : {first, second}) {
    const std::filesystem::path p(f);
    // Both sides are made canonical because the temporary folder may be reached through a link,
    // and two spellings of one folder would differ as text.
    EXPECT_EQ(std::filesystem::canonical(p.parent_path()), std::filesystem::canonical(dir()));
    const std::string n = p.filename().string();
    EXPECT_TRUE(yv::isScratchFileName(n)) << f;
    // The fixed part YVTMPZ0 fills indexes 0 to 6, so n[7] is the first digit of the number: '1'
    // in YVTMPZ012.TMP. Only the number zero itself may have a 0 there.
    EXPECT_TRUE(n == "YVTMPZ00.TMP" || n[7] != '0') << "no leading zeros: " << f;
  }
  EXPECT_NE(first, second);
  ::close(a);
  ::close(b);
}

TEST_F(TempFiles, ScratchNamesRecognised) {
  // After YVTMPZ0 come one to four digits, in names of either letter case: 09999 carries four and
  // passes, 012345 carries five and fails, and a bare 0 carries none.
  struct Case {
    const char* name;
    bool scratch;
  } cases[] = {{"YVTMPZ00.TMP", true},       {"YVTMPZ09999.TMP", true},   {"yvtmpz042.tmp", true},
               {"YVTMPZ0.TMP", false},       {"YVTMPZ012345.TMP", false}, {"YVTMPZ0AB.TMP", false},
               {"YVTMPZ012.TMP.bak", false}, {"XYTMPZ012.TMP", false}};
  for (const Case& c : cases) EXPECT_EQ(yv::isScratchFileName(c.name), c.scratch) << c.name;
}

// Start-up removes stale scratch files only: not one that a running instance
// holds, and no file of another form.
TEST_F(TempFiles, DeleteScratchFilesSparesHeldAndForeignFiles) {
  // Only the first name has the scratch form; the others fail by a letter, by six digits after the
  // fixed part, and by their prefix.
  for (const char* n : {"YVTMPZ012.TMP", "YVTMPZ0x.TMP", "YVTMPZ0123456.TMP", "OTHER.TMP"})
    writeText(path(n), "x");
  std::string held;
  const int fd = yv::createScratchFile(held);
  ASSERT_GE(fd, 0);
  Delete_Scratch_Files();
  const auto left = names();
  EXPECT_EQ(std::count(left.begin(), left.end(), "YVTMPZ012.TMP"), 0);
  for (const char* n : {"YVTMPZ0x.TMP", "YVTMPZ0123456.TMP", "OTHER.TMP"})
    EXPECT_EQ(std::count(left.begin(), left.end(), n), 1) << n;
  EXPECT_TRUE(std::filesystem::exists(held)) << "held by a running instance";
  ::close(fd);
  // With the descriptor closed the same call removes the file, which shows that the open
  // descriptor had spared it, not its name or age.
  Delete_Scratch_Files();
  EXPECT_FALSE(std::filesystem::exists(held));
}

TEST_F(TempFiles, OpenScratchFileGivesAnUpdateStream) {
  std::FILE* f = Open_Scratch_File();
  ASSERT_NE(f, nullptr);
  std::fputs("abc", f);
  // An update stream needs a repositioning call between writing and reading; without it the read
  // would be undefined.
  std::rewind(f);
  // The fourth byte stays zero and ends the text after three bytes are read.
  char buf[4] = {};
  EXPECT_EQ(std::fread(buf, 1, 3, f), 3u);
  EXPECT_STREQ(buf, "abc");
  std::fclose(f);
}

TEST_F(TempFiles, TempFileNameGoesToSlotOne) {
  yv::installBridgeHooks();  // the slots are the shell's, as in the program
  makeTempPTA();
  const std::string made = yv::lastTempName();
  ASSERT_FALSE(made.empty());
  EXPECT_TRUE(std::filesystem::exists(made));
  EXPECT_EQ(std::filesystem::path(made).filename().string().substr(0, 3), "PTA");
  std::string slot(256, ' ');
  int length = 0;
  // Only the first length characters of the slot are meaningful; the rest of the 256 is padding
  // and is cut off before comparing.
  yv::above::getTextSlot(1, slot, length);
  EXPECT_EQ(slot.substr(0, static_cast<std::size_t>(length)), made);

  cleanOldPTA();
  EXPECT_TRUE(std::filesystem::exists(made)) << "a fresh work file stays";

  reserveTempYVA();
  const std::string reserved = yv::lastTempName();
  EXPECT_NE(reserved, made);
  EXPECT_FALSE(std::filesystem::exists(reserved)) << "a reserved name has no file";
}

TEST_F(TempFiles, Deleters) {
  for (const char* n : {"A.TMP", "B.TMP", "C.DTA"}) writeText(path(n), "x");
  // This folder matches *.TMP by name, so its survival shows that the deleter takes files only.
  std::filesystem::create_directory(path("SUB.TMP"));
  deleteFilesIn(dir().c_str(), "*.TMP");
  EXPECT_EQ(names(), (std::vector<std::string>{"C.DTA", "SUB.TMP"}));

  writeText(path("OLD.LOG"), "x");
  deleteOldFiles((dir() + "\\").c_str(), "*.LOG", 3600);
  EXPECT_TRUE(std::filesystem::exists(path("OLD.LOG"))) << "younger than the age";
  // A negative age moves the limit a minute into the future, so a file written just now already
  // counts as old and the test need not wait.
  deleteOldFiles(dir().c_str(), "*.LOG", -60);
  EXPECT_FALSE(std::filesystem::exists(path("OLD.LOG")));

  const std::string folder = path("GONE");
  std::filesystem::create_directory(folder);
  writeText(folder + "/X.TXT", "x");
  EXPECT_EQ(removeFolder(folder.c_str()), 1);
  EXPECT_FALSE(std::filesystem::exists(folder));
  // A bare drive is refused with 0, where a folder removed along with its contents gives 1.
  EXPECT_EQ(removeFolder("C:"), 0);
}

}  // namespace

namespace {

// The start-up clean-up of old parts-library work files removes only old,
// unheld regular files named PTA*.TMP directly in the work folder; it never
// follows a link out of the folder (nor creates a file behind a dangling one).
TEST_F(TempFiles, DeletePtaTempFilesStaysInTheWorkFolder) {
  namespace fs = std::filesystem;
  const std::string work = path("WORK");
  fs::create_directory(work);
  // The work folder lies one level below the scratch folder, so KEEP.DTA and MADE.TMP are outside
  // the place being cleaned.
  setSecondDirectory(work.c_str(), static_cast<int>(work.size()));
  makeTempPTA();
  const std::string held = yv::lastTempName();
  ASSERT_FALSE(held.empty());

  const std::string outside = path("KEEP.DTA");
  writeText(outside, "drawing");
  fs::create_directory(work + "/PTA3.TMP");
  writeText(work + "/PTA3.TMP/INNER.TMP", "x");
  fs::create_directory(work + "/SUB");
  writeText(work + "/SUB/PTA6.TMP", "x");
  fs::create_symlink(outside, work + "/PTA4.TMP");
  // The target of this link does not exist. Opening the link with a creating flag would make
  // MADE.TMP, which is checked for at the end.
  fs::create_symlink(path("MADE.TMP"), work + "/PTA5.TMP");
  // PTA.TMP shows that nothing need stand between prefix and extension, and pta2b.tmp that case is
  // ignored; the names that stay differ in prefix or ending.
  struct Case {
    const char* name;
    bool gone;
  } cases[] = {{"PTA1A.TMP", true},    {"pta2b.tmp", true},  {"PTA.TMP", true},
               {"PTAX.DTA", false},    {"XPTA1.TMP", false}, {"PTA7.TMP.BAK", false},
               {"YVTMPZ01.TMP", false}};
  for (const Case& c : cases) writeText(work + "/" + c.name, "x");

  const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
  yv::cleanOldPtaAt(now);
  for (const Case& c : cases)
    EXPECT_TRUE(fs::exists(work + "/" + c.name)) << c.name << ": made just now";

  // The clock is passed in, so the files age without being touched: at about 0 seconds they stay,
  // at about 1000 they go, and the age limit lies between.
  yv::cleanOldPtaAt(now + 1000);
  for (const Case& c : cases) EXPECT_EQ(!fs::exists(work + "/" + c.name), c.gone) << c.name;
  EXPECT_TRUE(fs::exists(held)) << "held by this running instance";
  EXPECT_TRUE(fs::exists(work + "/PTA3.TMP/INNER.TMP")) << "a folder is not entered";
  EXPECT_TRUE(fs::exists(work + "/SUB/PTA6.TMP")) << "subfolders are not searched";
  EXPECT_TRUE(fs::is_symlink(work + "/PTA4.TMP"));
  EXPECT_TRUE(fs::exists(outside));
  EXPECT_FALSE(fs::exists(path("MADE.TMP"))) << "nothing is created behind a dangling link";

  Delete_Pta_Temp_Files();
  EXPECT_TRUE(fs::exists(held));
}

}  // namespace
