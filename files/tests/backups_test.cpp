// File > Backup and File > Retrieve with their chooser answered through the
// dialog hooks, and the ring of automatic backups: the files, their keys and
// pictures, the ring moving down and wrapping, the backups made on opening,
// backups switched off, failed writes never listed, and damaged backup files
// read back with a message.
#include <cerrno>
#include <vector>

#include "base/text_window.h"
#include "base/units.h"
#include "base/write_faults.h"
#include "files/tests/backup_fixture.h"
#include "output/raster_images.h"

using namespace yv::test::backups;
namespace B = yv::backup_chooser;

namespace {

// Entry 0 is empty so that slot numbers 1 to 4 index the table directly. DEMO is the login name
// the fixture sets.
const char* kSlotFiles[] = {"", "BCKFDEMO.BCK", "BCK2DEMO.BCK", "BCK3DEMO.BCK", "BCK4DEMO.BCK"};

// Each slot has its own file and its own DATE, TIME and FILE keys, numbered like the slot. A
// successful backup raises the save count by one, here from 7 to 8.
TEST_F(BackupFolder, ABackupWritesTheSlotFileThenItsPictureAndKeys) {
  linesOf(4);
  for (int slot = 1; slot <= 4; ++slot) {
    const int count = backUp(slot, 7);
    EXPECT_EQ(count, 8) << slot;
    EXPECT_TRUE(exists(kSlotFiles[slot])) << slot;
    const std::string n = std::to_string(slot);
    EXPECT_EQ(mainKey("Backup", "DATE" + n).size(), 8u) << slot;
    EXPECT_EQ(mainKey("Backup", "TIME" + n).size(), 8u) << slot;
    const std::string file = mainKey("Backup", "FILE" + n);
    // The FILE value is the store's name and the entry's name with a bar between them; "|GROUND"
    // is its last 7 characters.
    EXPECT_EQ(file.substr(file.size() - 7), "|GROUND") << file;
    EXPECT_EQ(file.find(".DTA"), std::string::npos) << file;  // the extension is dropped
    EXPECT_NE(yv::rasterLog().name.find("TIF"), std::string::npos);
  }
}

// A backup file goes out in record blocks: byte for byte the file that the
// record-by-record path writes, for a drawing of several blocks.
TEST_F(BackupFolder, ABackupFileIsByteForByteThatOfTheRecordByRecordPath) {
  linesOf(20000);
  std::vector<unsigned char> written[2];
  // 0 selects the record-by-record path and 1 the blocks. Both runs write the same slot file, so
  // its bytes are taken before the next run replaces them.
  for (int blocks : {0, 1}) {
    Unit_Record_Blocks = blocks;
    backUp(1);
    written[blocks] = bytesOf(work_ + "/" + kSlotFiles[1]);
  }
  // Guards the test itself: a file of more than 512 KB spans more than two blocks, so the joins
  // between blocks are compared as well.
  ASSERT_GT(written[0].size(), 512u * 1024);  // blocks are a quarter megabyte
  EXPECT_TRUE(written[1] == written[0]);
}

// Cancelling must leave no trace: the count stays 3, no slot file or key appears, and no automatic
// backup is made either, since the AUTOBACK folder does not exist.
TEST_F(BackupFolder, ACancelledChooserWritesNothing) {
  linesOf(2);
  cancelChooser();
  int status = 1, count = 3, picture = 1;
  Backup_Command(status, count, picture);
  EXPECT_EQ(count, 3);
  EXPECT_GE(status, B::kCancelled);
  EXPECT_FALSE(exists(kSlotFiles[1]));
  EXPECT_EQ(mainKey("Backup", "DATE1"), "");
  EXPECT_FALSE(exists("AUTOBACK"));
}

TEST_F(BackupFolder, RetrievingASlotGivesBackTheDrawing) {
  linesOf(12);
  const Snapshot before = snapshot();
  backUp(2);
  // The drawing is emptied first, so the retrieve has nothing to ask about and what it yields
  // comes from the file alone.
  freshDrawing();
  Current_Drawing_Names.fileName.set("OTHER");
  Current_Drawing_Names.nameInStore.set("X");
  chooseSlot(2);
  int item = 13, status = 0;
  Retrieve_Backup(item, status);
  EXPECT_EQ(snapshot(), before);
  EXPECT_NE(Current_Link_File.path.find("BCK2DEMO.BCK"), std::string::npos);
}

// The name block carries the drawing's own store and entry, whatever store
// was opened last: a retrieve gives them back.
TEST_F(BackupFolder, RetrievingASlotGivesBackTheDrawingsNames) {
  linesOf(5);
  save("ELSEWHERE", true);  // the last store opened is another one
  backUp(1);
  // The names are overwritten after the backup, so the expected ones can only come out of the
  // backup file.
  Current_Drawing_Names.fileName.set("OTHER");
  Current_Drawing_Names.nameInStore.set("X");
  freshDrawing();
  chooseSlot(1);
  int item = 13, status = 0;
  Retrieve_Backup(item, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(std::string(yv::trimmedRight(Current_Drawing_Names.fileName.view())),
            "C:\\PLANS\\HOUSE.DTA");
  EXPECT_EQ(std::string(yv::trimmedRight(Current_Drawing_Names.nameInStore.view())), "GROUND");
}

// The ring is filled downwards, 3 and then 2, but the chooser's page lists by age: its first
// button is position 2 with five lines, its second is position 3 with three.
TEST_F(BackupFolder, RetrievingTheNewestAutomaticBackupLoadsTheRingsNewestEntry) {
  linesOf(3);
  const Snapshot three = snapshot();
  Auto_Backup(0);  // position 3
  freshDrawing();
  // Lines read back from a file carry layer word 1. The new lines must be drawn with the same
  // word, or the snapshots would differ.
  Current.attrLayerWord = 1;
  linesOf(5);
  const Snapshot five = snapshot();
  Auto_Backup(0);  // position 2, now the newest
  EXPECT_EQ(ringKey("AutoBackupNumber"), "2");
  struct Case {
    int k;
    const Snapshot* wanted;
  } cases[] = {{1, &five}, {2, &three}};
  for (const Case& c : cases) {
    freshDrawing();
    Current.attrLayerWord = 1;
    // The clicks are answered in the order queued: first the switch to the page of automatic
    // backups, then the button on it.
    yv::test::clickInDialog(B::kPageButton);
    yv::test::clickInDialog(B::kFirstSlotButton + c.k - 1);
    int item = 13, status = 0;
    Retrieve_Backup(item, status);
    EXPECT_EQ(snapshot(), *c.wanted) << c.k;
  }
}

// With a ring of 3, numbers 2 and 3 step down by one. Anything else, be it 1, a missing key, a
// value out of range or a text that is no number, starts again at 3.
TEST_F(BackupFolder, TheRingCountsDownAndWraps) {
  struct Case {
    const char* number;
    int written;
  } cases[] = {{"", 3},   {"1", 3},  {"3", 2},          {"2", 1},   {"0", 3},
               {"99", 3}, {"-5", 3}, {"2147483647", 3}, {"junk", 3}};
  linesOf(2);
  for (const Case& c : cases) {
    setRingKey("AutoBackupNumber", c.number);
    Auto_Backup(0);
    const std::string n = "00" + std::to_string(c.written);
    EXPECT_EQ(ringKey("AutoBackupNumber"), std::to_string(c.written)) << c.number;
    EXPECT_TRUE(exists("AUTOBACK/ABCK" + n + ".BCK")) << c.number;
    EXPECT_NE(ringKey("FILE" + n).find("|GROUND"), std::string::npos) << c.number;
  }
}

TEST_F(BackupFolder, ABackupOnOpeningIsMarkedWithR) {
  linesOf(2);
  for (int marker : {0, 1}) {
    // Number 1 makes the next backup wrap to position 3, so both rounds write DATE003. The R takes
    // the place of a character, as the length stays 8.
    setRingKey("AutoBackupNumber", "1");
    Auto_Backup(marker);
    const std::string date = ringKey("DATE003");
    ASSERT_EQ(date.size(), 8u);
    EXPECT_EQ(date[0] == 'R', marker == 1) << date;
  }
}

// A backup on opening is skipped when some ring entry already names this drawing, with or without
// a "^" in front. No entry, or one for another store, leads to a backup marked with R.
TEST_F(BackupFolder, OpeningADrawingTheRingHoldsMakesNoBackup) {
  linesOf(2);
  struct Case {
    const char* file;
    bool made;
  } cases[] = {{nullptr, true}, {"^", false}, {"", false}, {"C:\\ELSE|GROUND", true}};
  for (const Case& c : cases) {
    // Each case starts with no ring, or the file and keys made by the case before would decide the
    // result.
    std::filesystem::remove_all(work_ + "/AUTOBACK");
    if (c.file) setRingKey("FILE002", std::string(c.file) + yv::backups::fileKeyValue());
    // The one-character "^" is a prefix to the drawing's own value and was handled above. A longer
    // text is a whole value by itself and replaces what was just set.
    if (c.file && std::string(c.file).size() > 1) setRingKey("FILE002", c.file);
    setRingKey("AutoBackupNumber", "1");
    Ensure_Auto_Backup();
    EXPECT_EQ(exists("AUTOBACK/ABCK003.BCK"), c.made) << (c.file ? c.file : "none");
    if (c.made) { EXPECT_EQ(ringKey("DATE003").substr(0, 1), "R"); }
  }
}

// A ring size of 0 and the switch against INI writing each suffice alone to stop both kinds of
// automatic backup. The ring number is not written either, so the ring does not move.
TEST_F(BackupFolder, NoAutomaticBackupWhenSwitchedOff) {
  linesOf(2);
  struct Case {
    const char* ring;
    int noWrite;
  } cases[] = {{"0", 0}, {"3", 1}, {"0", 1}};
  for (const Case& c : cases) {
    setMisc("AutoBackup", c.ring);
    Config.Ini_Write_Off = c.noWrite;
    Auto_Backup(0);
    Ensure_Auto_Backup();
    EXPECT_FALSE(exists("AUTOBACK/ABCK003.BCK")) << c.ring << " " << c.noWrite;
    EXPECT_EQ(ringKey("AutoBackupNumber"), "");
  }
}

TEST_F(BackupFolder, AFailedWriteIsReportedAndNeverListed) {
  linesOf(300);
  backUp(1);
  // An empty ring starts at 3, so landing on 2 shows that the slot backup above had already made
  // an automatic one.
  Auto_Backup(0);  // ring position 2
  const auto oldSlot = bytesOf(work_ + "/" + kSlotFiles[1]);
  const auto oldRing = bytesOf(work_ + "/AUTOBACK/ABCK002.BCK");
  // The dates are replaced by a marker and the ring number is set back to 3, so the next automatic
  // backup aims at position 2 again. Any key a failed backup touched would then show.
  iniWriteString("Backup", "DATE1", "OLD", ini_.c_str());
  setRingKey("AutoBackupNumber", "3");
  setRingKey("DATE002", "OLD");
  struct Case {
    bool slot;
    int point;
  } cases[] = {{true, 1}, {true, 2}, {true, 5}, {false, 1}, {false, 3}, {false, 6}};
  for (const Case& c : cases) {
    const std::string what = (c.slot ? "slot " : "ring ") + std::to_string(c.point);
    // A slot backup also makes an automatic one, so the ring is switched off for the slot cases
    // and the fault concerns the slot file alone.
    setMisc("AutoBackup", c.slot ? "0" : "3");
    yv::resetPromptLine();
    // The write at this point fails as on a full disk. The differing points let the failure fall
    // early or later in the backup; the fault is disarmed right after the call.
    yv::armWriteFault(c.point, ENOSPC);
    if (c.slot)
      EXPECT_EQ(backUp(1), 0) << what;  // not counted
    else
      Auto_Backup(0);
    yv::armWriteFault(0, 0);
    EXPECT_TRUE(shown(yv::messageUsed(yv::backups::kFailedMessage))) << what;
    EXPECT_EQ(mainKey("Backup", "DATE1"), "OLD") << what;
    // The previous good backup must still be there byte for byte, so a failed write may not damage
    // the file it was to replace.
    EXPECT_EQ(bytesOf(work_ + "/" + kSlotFiles[1]), oldSlot) << what;
    EXPECT_EQ(ringKey("DATE002"), "OLD") << what;
    // The number stays at 3, so the next attempt goes to position 2 again and no position is
    // passed over.
    EXPECT_EQ(ringKey("AutoBackupNumber"), "3") << what;
    EXPECT_EQ(bytesOf(work_ + "/AUTOBACK/ABCK002.BCK"), oldRing) << what;
  }
}

TEST_F(BackupFolder, ADamagedBackupGivesAMessageAndLeavesTheDrawing) {
  linesOf(40);
  backUp(4);
  const std::string file = work_ + "/" + kSlotFiles[4];
  const auto good = bytesOf(file);
  auto write = [&](const std::vector<unsigned char>& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  };
  // The first 128 words, 512 bytes, each become 7f ff ff ff, which is 2147483647 with the high
  // byte first. The rest of the file stays good, so the damage lies in the values and not in the
  // length.
  std::vector<unsigned char> huge = good;
  for (int w = 1; w <= 128; ++w)  // counts and lengths far beyond the file
    for (int b = 0; b < 4; ++b)
      huge[static_cast<std::size_t>((w - 1) * 4 + b)] = b == 0 ? 0x7f : 0xff;
  // A fixed pattern of the same length as the good file, starting 7, 138, 13, so a failure can be
  // repeated exactly.
  std::vector<unsigned char> binary(good.size());
  for (std::size_t i = 0; i < binary.size(); ++i)
    binary[i] = static_cast<unsigned char>(i * 131 + 7);
  // In order: an empty file, one cut off after 100 bytes, one holding just its first 512 bytes,
  // the huge counts, and the pattern.
  const std::vector<std::vector<unsigned char>> cases = {
      {}, {good.begin(), good.begin() + 100}, {good.begin(), good.begin() + 512}, huge, binary};
  for (std::size_t i = 0; i < cases.size(); ++i) {
    freshDrawing();
    // The drawing must hold something, both to show that it survives and because the retrieve then
    // asks before it adds to it. That is why the yes is queued ahead of the slot click.
    linesOf(2);
    const Snapshot before = snapshot();
    write(cases[i]);
    yv::resetPromptLine();
    // Lines from the previous case would be counted below, so the window is emptied for each file.
    yv::clearTextWindowLines();
    answer(true);
    chooseSlot(4);
    int item = 13, status = 0;
    Retrieve_Backup(item, status);
    EXPECT_EQ(snapshot(), before) << i;
    // One message names the backup file and says what is wrong with it.
    int naming = 0;
    for (const std::string& line : yv::textWindowLines())
      if (line.find(kSlotFiles[4]) != std::string::npos) ++naming;
    EXPECT_EQ(naming, 1) << i;
  }
}

// After a no, the chooser must not open at all. No slot click is queued, and the count of chooser
// calls stays at the one made by the backup.
TEST_F(BackupFolder, RetrievingOverADrawingAsksFirst) {
  linesOf(2);
  backUp(1);
  const Snapshot two = snapshot();
  answer(false);
  int item = 13, status = 0;
  Retrieve_Backup(item, status);
  EXPECT_EQ(snapshot(), two);                  // declined: not merged
  EXPECT_EQ(yv::lastBackupChoice().calls, 1);  // the chooser of the backup only
}

}  // namespace
