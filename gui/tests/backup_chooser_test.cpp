// The backup chooser: the four slots with their captions, dates and times,
// the choice and Cancel in both modes, the option box, the automatic pages
// numbered from the newest backup and wrapped around the slot count, "R"
// entries, the "?" cells, no automatic slots, the stretch factor; the
// chooser and a page as they look.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/directories.h"
#include "base/settings.h"
#include "console/messages.h"
#include "graphics/device_records.h"
#include "graphics/viewports.h"
#include "gui/backup_chooser.h"
#include "gui/dialog_hooks.h"
#include "gui/dialog_script.h"
#include "gui/tests/dialog_fixture.h"
#include "gui/tests/dialog_picture.h"
#include "gui/tests/placeholder_texts.h"
#include "gui/toolkit_handles.h"
#include "gui/window_table.h"
#include "platform/gdi/draw.h"
#include "platform/gdi/objects.h"
#include "platform/window/window.h"

namespace {

namespace fs = std::filesystem;
namespace B = yv::backup_chooser;
using yv::test::clickInDialog;

// The -1 defaults are marks for "not written". choose() replaces choice and option before the
// call, so a status still at -1 afterwards means the dialog never reported how it ended.
struct Answer {
  int choice = -1, status = -1, option = -1;
};

class BackupChooser : public guitest::Dialogs {
 protected:
  // The base fixture comes up first, then the message file, since the tests compare captions with
  // yv::messageUsed(). Each test gets a directory of its own, so keys written by one cannot reach
  // another.
  void SetUp() override {
    Dialogs::SetUp();
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    // mkdtemp() writes the unique name over the six X characters in place, so the pattern has to
    // be a modifiable string.
    std::string pattern = (fs::temp_directory_path() / "backupchooserXXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    fs::create_directories(root_ + "/work/AUTOBACK");
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before setDirectoryIniFile() is given its path.
    std::ofstream(root_ + "/loc.ini") << "[Location]\nWorkFileDir=" << root_ << "/work\n";
    setDirectoryIniFile((root_ + "/loc.ini").c_str());
    // Only the path is set here; the file does not exist until main() writes a key. A test that
    // writes none therefore runs on the default settings.
    ini_ = root_ + "/YORVANE.INI";
    setMainIniFile(ini_.c_str());
    Ini_Write_Blocked = 0;
    autoIni_ = root_ + "/work/AUTOBACK/AUTOBACK.INI";
    yv::test::clearDialogScript();
  }
  // The multiplier, the two painters, the INI path and the directories are global state that
  // outlives the fixture object, so they are put back by hand. The base fixture goes down last,
  // mirroring SetUp().
  void TearDown() override {
    yv::test::clearDialogScript();
    B::setStretchMultiplier(1);
    B::setPicturePainter(nullptr);
    B::setAutoPicturePainter(nullptr);
    setMainIniFile("");
    yv::resetDirectories();
    // With an error_code, remove_all() reports a failure there instead of throwing out of
    // TearDown().
    std::error_code ec;
    fs::remove_all(root_, ec);
    Dialogs::TearDown();
  }
  void main(const char* section, const char* key, const std::string& value) const {
    iniWriteString(section, key, value.c_str(), ini_.c_str());
  }
  // Entry keys carry the slot number in three digits, as in DATE049 or FILE024, while
  // AutoBackupNumber holds the number of the newest backup.
  void automatic(const std::string& key, const std::string& value) const {
    iniWriteString("AutoBackup", key.c_str(), value.c_str(), autoIni_.c_str());
  }
  // The clicks and looks must be queued before this call, because they are played while
  // Backup_Dialog() runs. The choice starts at 0, the value the tests expect after Cancel.
  static Answer choose(int mode, int option = 0) {
    Answer a;
    a.option = option;
    a.choice = 0;
    Backup_Dialog(mode, a.choice, a.status, a.option);
    return a;
  }
  // The texts of the dialog's controls, as shown, when it waits next.
  static void lookAtTexts(std::vector<std::string>& texts, std::string* title = nullptr) {
    // The lambda runs later, inside choose(), so the vector and the title string passed in must
    // still be alive then. A look that is never reached leaves both as they were.
    yv::test::lookAtDialog([&texts, title](int row) {
      texts.clear();
      for (const auto& c : yv::test::controlsShown(row)) texts.push_back(c.text);
      if (title) *title = yv::dialogRow(row)->title;
    });
  }
  // Compares whole texts, not parts: "16/12/26" does not match a control showing "R16/12/26".
  static bool has(const std::vector<std::string>& texts, const std::string& t) {
    for (const std::string& s : texts)
      if (s == t) return true;
    return false;
  }
  std::string root_, ini_, autoIni_;
};

TEST_F(BackupChooser, ASlotButtonChoosesItsSlotAndCancelChoosesNothing) {
  // Buttons 111 to 114 stand for slots 1 to 4, so a click on 114 gives choice 4. Cancelling is
  // tried through the dialog's own button and through the general kDlgCancelId; both must end in
  // kCancelled.
  struct Case {
    int mode, click, status, choice;
  } cases[] = {
      {0, 111, B::kChosen, 1},
      {0, 114, B::kChosen, 4},
      {1, 112, B::kChosen, 2},
      {1, 113, B::kChosen, 3},
      {0, B::kCancelButton, B::kCancelled, 0},
      {1, kDlgCancelId, B::kCancelled, 0},
  };
  for (const Case& c : cases) {
    clickInDialog(c.click);
    const Answer a = choose(c.mode);
    EXPECT_EQ(a.status, c.status) << c.mode << " " << c.click;
    EXPECT_EQ(a.choice, c.choice) << c.mode << " " << c.click;
  }
  // Each dialog must have given its row in the table back when it closed; a row left behind by any
  // of the six runs shows up here.
  EXPECT_EQ(dlgTable.count, 0);
}

TEST_F(BackupChooser, EachModeShowsItsTitleCaptionsAndTheSlotsDatesAndTimes) {
  main("Backup", "DATE1", "16/12/26");
  main("Backup", "TIME1", "11:02:33");
  // Slot 4 gets a date but no time, so a date has to be shown even when its partner is missing.
  main("Backup", "DATE4", "01/01/27");
  // The four captions have consecutive message numbers: 2941 to 2944 in mode 0 and 2945 to 2948 in
  // mode 1.
  struct Case {
    int mode, title, firstCaption;
    bool automaticButton, optionBox;
  } cases[] = {{0, 3087, 2941, false, true}, {1, 3088, 2945, true, false}};
  for (const Case& c : cases) {
    std::vector<std::string> texts;
    std::string title;
    // The look is queued ahead of the Cancel click; in the other order the dialog would be closed
    // before its texts were read.
    lookAtTexts(texts, &title);
    clickInDialog(B::kCancelButton);
    choose(c.mode);
    EXPECT_EQ(title, yv::messageUsed(c.title));
    for (int k = 0; k < 4; ++k)
      EXPECT_TRUE(has(texts, yv::messageUsed(c.firstCaption + k))) << c.mode << " slot " << k + 1;
    EXPECT_TRUE(has(texts, "16/12/26"));
    EXPECT_TRUE(has(texts, "11:02:33"));
    EXPECT_TRUE(has(texts, "01/01/27"));
    // Message 3069 is the caption of the button leading to the automatic backups, which belongs to
    // mode 1 only.
    EXPECT_EQ(has(texts, yv::messageUsed(3069)), c.automaticButton) << c.mode;
    // The option box says what it keeps.
    EXPECT_EQ(has(texts, "Keep a picture of the drawing with the backup"), c.optionBox) << c.mode;
    for (const std::string& t : texts) EXPECT_FALSE(guitest::looksLikePlaceholder(t)) << t;
  }
}

TEST_F(BackupChooser, TheOptionBoxShowsAndTogglesTheOption) {
  struct Case {
    int given, clicks, after;
  } cases[] = {{0, 0, 0}, {0, 1, 1}, {1, 1, 0}, {1, 2, 1}};
  for (const Case& c : cases) {
    // Clicking the box leaves the dialog open, so several clicks can be queued before slot button
    // 111 ends it. Given 1 and two clicks, the option goes to 0 and back to 1.
    for (int i = 0; i < c.clicks; ++i) clickInDialog(B::kOptionBox);
    clickInDialog(111);
    EXPECT_EQ(choose(0, c.given).option, c.after) << c.given << " " << c.clicks;
  }
}

TEST_F(BackupChooser, NoAutomaticSlotsHideTheAutomaticBackupsButton) {
  main("miscellaneous", "AutoBackup", "0");
  std::vector<std::string> texts;
  lookAtTexts(texts);
  clickInDialog(B::kCancelButton);
  EXPECT_EQ(choose(1).status, B::kCancelled);
  EXPECT_FALSE(has(texts, yv::messageUsed(3069)));
  // The first slot caption of mode 1 is checked too, so the missing button cannot be explained by
  // an empty list of texts.
  EXPECT_TRUE(has(texts, yv::messageUsed(2945)));
}

TEST_F(BackupChooser, TheAutomaticPagesCountFromTheNewestAndWrapAroundTheSlotCount) {
  // No slot count is written, so the default of 50 applies. A cell shows the newest number plus
  // its offset, less 50 once past the end: cell 24 of page 1 gives 49 + 24 - 50 = 23, and page 2
  // starts at 49 + 25 - 50 = 24.
  automatic("AutoBackupNumber", "49");
  std::vector<std::string> captions, second;
  // The queue is played strictly in order: this click leaves the chooser, the next two looks see
  // page 1, the second page click turns to page 2, and the last click picks a cell and closes the
  // dialog.
  clickInDialog(B::kPageButton);  // to the automatic backups
  yv::test::lookAtDialog([&](int row) {
    for (int c = 0; c < B::kCellsPerPage; ++c)
      captions.push_back(pl::windowText(
          yv::toWindow(yv::dialogWidgetWindow(row, kDlgPushButton, B::kFirstSlotButton + c))));
  });
  std::vector<std::string> first;
  lookAtTexts(first);
  clickInDialog(B::kPageButton);  // page 2
  lookAtTexts(second);
  clickInDialog(B::kFirstSlotButton + 2);  // its third cell
  const Answer a = choose(1);
  EXPECT_EQ(a.status, B::kChosen);
  // The choice is 1000 plus the position counted from the newest backup, starting at 1, and not
  // the number on the button. The cell clicked here is position 28, though its number is 49 + 27 -
  // 50 = 26.
  EXPECT_EQ(a.choice, 1000 + 25 + 3);
  ASSERT_EQ(captions.size(), 25u);
  EXPECT_EQ(captions[0], "AutoBackup 49");
  EXPECT_EQ(captions[1], "AutoBackup 50");
  EXPECT_EQ(captions[2], "AutoBackup 1");
  EXPECT_EQ(captions[24], "AutoBackup 23");
  EXPECT_TRUE(has(first, "Page 1/2 >"));
  EXPECT_TRUE(has(second, "AutoBackup 24"));
  EXPECT_TRUE(has(second, "Page 2/2 <"));
}

TEST_F(BackupChooser, TheFirstNumberShownFollowsTheNewestBackup) {
  // Each expected number follows from wrapping into 1 to the slot count. With 10 slots and a
  // stored 99, page 1 starts at 9, and 9 + 25 = 34 wraps to 4 for page 2. With 30 slots and no
  // index file, counting starts at 30, and 55 wraps to 25.
  struct Case {
    const char* what;
    const char* slots;   // [miscellaneous] AutoBackup, nullptr: the default
    const char* newest;  // AutoBackupNumber, nullptr: no AUTOBACK.INI
    int page1, page2;
  } cases[] = {
      {"the default slot count", nullptr, "7", 7, 32},
      {"wrapped on page 2", "50", "49", 49, 24},
      {"no AUTOBACK.INI: the slot count", "30", nullptr, 30, 25},
      {"below 1: the slot count", "40", "0", 40, 25},
      {"beyond the slot count", "10", "99", 9, 4},
  };
  for (const Case& c : cases) {
    // Both files go before each case, since a nullptr case means the key is absent and must not
    // find the value of the case before it.
    fs::remove(ini_);
    fs::remove(autoIni_);
    if (c.slots) main("miscellaneous", "AutoBackup", c.slots);
    if (c.newest) automatic("AutoBackupNumber", c.newest);
    EXPECT_EQ(B::firstNumberShown(0), c.page1) << c.what;
    EXPECT_EQ(B::firstNumberShown(25), c.page2) << c.what;
  }
}

TEST_F(BackupChooser, EntriesShowTheirDateWithRAndTheQuestionMarkTheirFile) {
  automatic("AutoBackupNumber", "49");
  automatic("DATE049", "R16/12/26");
  automatic("TIME049", "09:15:00");
  // Page 2 begins with number 24 when the newest is 49 of 50, so this entry belongs to its first
  // cell. The path contains a "|", which has to appear unchanged.
  automatic("FILE024", "C:\\WORK\\PLAN|FLOOR 1");
  std::vector<std::string> first, second;
  clickInDialog(B::kPageButton);
  lookAtTexts(first);
  clickInDialog(B::kPageButton);
  // The "?" button does not end the dialog: the look queued after it still finds the page, now
  // with the file's path on it.
  clickInDialog(B::kFirstFileButton);  // "?" of the first cell of page 2
  lookAtTexts(second);
  clickInDialog(B::kCancelButton);
  EXPECT_EQ(choose(1).status, B::kCancelled);
  EXPECT_TRUE(has(first, "R16/12/26"));
  EXPECT_TRUE(has(first, "09:15:00"));
  EXPECT_FALSE(has(first, "C:\\WORK\\PLAN|FLOOR 1"));
  EXPECT_TRUE(has(second, "C:\\WORK\\PLAN|FLOOR 1"));
}

TEST_F(BackupChooser, TheStretchFactorIsKeptWithinTwoAndSixteen) {
  // The stored value times the multiplier is the factor, 4 being the default. Results below 2
  // become 2, but results above 16 fall to 8, not to 16: 9 x 2 = 18 gives 8, while 16 itself
  // stays. Text counts as too small.
  struct Case {
    const char* stored;
    int multiplier, factor;
  } cases[] = {{nullptr, 1, 4}, {"0", 1, 2},  {"1", 1, 2},           {"2", 1, 2},
               {"16", 1, 16},   {"17", 1, 8}, {"20", 1, 8},          {"4", 2, 8},
               {"9", 2, 8},     {"-3", 1, 2}, {"99999999999", 3, 8}, {"x", 1, 2}};
  for (const Case& c : cases) {
    fs::remove(ini_);
    if (c.stored) main("Miscellaneous", "StretchFactor", c.stored);
    B::setStretchMultiplier(c.multiplier);
    EXPECT_EQ(Stretch_Factor(), c.factor) << (c.stored ? c.stored : "none") << " x" << c.multiplier;
  }
}

// Fixture pictures: each slot's area filled with a colour of its own.
void paintFixturePicture(const Dlg_Graphic_Area& area) {
  // The colours repeat after five areas, so neighbours in a row differ. The area's id must not lie
  // below kFirstPicture, or the remainder would be negative and index before the array.
  static const pl::Colour kColours[] = {0x00C08040, 0x004080C0, 0x0040C080, 0x00804080, 0x00A0A0A0};
  const GxDc dc = gxGetDC(area.index);
  if (!dc) return;
  int w = 0, h = 0;
  gxClientSize(area.index, w, h);
  const pl::Hbrush brush = pl::createSolidBrush(kColours[(area.id - B::kFirstPicture) % 5]);
  // The fill stops two pixels short of each side, so the edge of the area remains visible in the
  // reference picture.
  pl::fillRect(static_cast<pl::Hdc>(dc), pl::Rect{2, 2, w - 2, h - 2}, brush);
  // fillRect() is handed the brush directly and it is never selected into the device context, so
  // it can be deleted before the context is released.
  pl::deleteObject(static_cast<pl::Hgdiobj>(brush));
  gxReleaseDC(area.index, dc);
}

// The chooser and the first automatic page drawn headless against their
// reference pictures (data/backup_chooser.png, data/backup_page.png;
// YV_UPDATE_REFERENCES=1 writes them anew).
TEST_F(BackupChooser, TheChooserAndAPageLookAsTheReferences) {
  main("Backup", "DATE1", "16/12/26");
  main("Backup", "TIME1", "11:02:33");
  main("Backup", "DATE3", "15/12/26");
  main("Backup", "TIME3", "17:45:10");
  automatic("AutoBackupNumber", "49");
  automatic("DATE049", "R16/12/26");
  automatic("TIME049", "09:15:00");
  B::setPicturePainter(paintFixturePicture);
  B::setAutoPicturePainter(paintFixturePicture);
  // An empty string means no difference, so the results start as "not shown"; otherwise a look
  // that never ran would pass as a match.
  std::string chooser = "not shown", page = "not shown";
  yv::test::lookAtDialog([&](int row) {
    chooser =
        guitest::dialogPictureDifference(row, std::string(YV_TEST_DATA) + "/backup_chooser.png");
  });
  clickInDialog(B::kPageButton);
  yv::test::lookAtDialog([&](int row) {
    page = guitest::dialogPictureDifference(row, std::string(YV_TEST_DATA) + "/backup_page.png");
  });
  clickInDialog(B::kCancelButton);
  choose(1);
  EXPECT_EQ(chooser, "");
  EXPECT_EQ(page, "");
}

// The second automatic page, numbered on from the first and wrapped around
// the slot count (data/backup_page_two.png; YV_UPDATE_REFERENCES=1 writes it
// anew).
TEST_F(BackupChooser, TheSecondAutomaticPageLooksAsItsReference) {
  // With 40 slots and the newest at 12, page 1 covers 12 to 36 and page 2 starts at 12 + 25 = 37.
  // Numbers 37 to 40 fill its first four cells, then it wraps to 1, so entry 37 is in the first
  // cell and entry 2 in the sixth.
  main("miscellaneous", "AutoBackup", "40");
  automatic("AutoBackupNumber", "12");
  automatic("DATE037", "R14/12/26");
  automatic("TIME037", "08:30:00");
  automatic("DATE002", "15/12/26");
  automatic("TIME002", "16:05:00");
  B::setPicturePainter(paintFixturePicture);
  B::setAutoPicturePainter(paintFixturePicture);
  std::string page = "not shown";
  clickInDialog(B::kPageButton);  // from the chooser to the first page
  clickInDialog(B::kPageButton);  // on to the second
  yv::test::lookAtDialog([&](int row) {
    page =
        guitest::dialogPictureDifference(row, std::string(YV_TEST_DATA) + "/backup_page_two.png");
  });
  clickInDialog(B::kCancelButton);
  choose(1);
  EXPECT_EQ(page, "");
}

}  // namespace

namespace {

// Broken or hostile index files and settings: the pages still come up with
// numbers in range (or the counts as they stand) and nothing hangs.
TEST_F(BackupChooser, HostileIndexFilesAndSettingsStillGiveAPage) {
  // A newest number above the slot count is wrapped: 99999999 leaves 49 when divided by 50.
  // Negative numbers, text and unreadable files fall back to the slot count, 50.
  struct Case {
    const char* what;
    std::string slots;  // [miscellaneous] AutoBackup
    // The garbage case is built with an explicit length because it contains a zero byte, at which
    // a string made from the plain literal would end.
    std::string index;  // the whole of AUTOBACK.INI
    int first;          // the first number of page 1
  } cases[] = {
      {"binary garbage", "50", std::string("\x01\xff[\x00]\n=\x7f", 9), 50},
      {"a truncated section", "50", "[AutoBack", 50},
      {"a huge newest number", "50", "[AutoBackup]\nAutoBackupNumber=99999999\n", 49},
      {"a negative newest number", "50", "[AutoBackup]\nAutoBackupNumber=-7\n", 50},
      {"text for the number", "50", "[AutoBackup]\nAutoBackupNumber=many\n", 50},
      {"a huge slot count", "2147483647", "[AutoBackup]\nAutoBackupNumber=3\n", 3},
      {"long lines", "50",
       "[AutoBackup]\nAutoBackupNumber=2\nDATE002=" + std::string(100000, 'D') + "\n", 2},
  };
  for (const Case& c : cases) {
    fs::remove(ini_);
    main("miscellaneous", "AutoBackup", c.slots);
    // Opening for output empties the file, so nothing of the previous case's index remains. Binary
    // mode keeps the bytes exactly as given.
    std::ofstream(autoIni_, std::ios::binary) << c.index;
    EXPECT_EQ(B::firstNumberShown(0), c.first) << c.what;
    std::string caption;
    clickInDialog(B::kPageButton);
    yv::test::lookAtDialog([&](int row) {
      caption = pl::windowText(
          yv::toWindow(yv::dialogWidgetWindow(row, kDlgPushButton, B::kFirstSlotButton)));
    });
    // None of these index files names a file for the first cell, yet its "?" must leave the page
    // open so that the Cancel click still finds it.
    clickInDialog(B::kFirstFileButton);
    clickInDialog(B::kCancelButton);
    EXPECT_EQ(choose(1).status, B::kCancelled) << c.what;
    EXPECT_EQ(caption, "AutoBackup " + std::to_string(c.first)) << c.what;
  }
}

}  // namespace

namespace {

// Pictures as large as the drawing viewport reduced by the stretch factor,
// at least 180 (200 for a viewport over 799 pixels high) pixels.
TEST_F(BackupChooser, PicturesFollowTheViewportReducedByTheStretchFactor) {
  // The viewport table is global, so a copy is kept and put back at the end. The EXPECT checks
  // continue after a failure and so reach that line; an ASSERT here could return early and leave
  // the table changed.
  const Viewport_Table_Record kept = Viewport_Table;
  // The default factor 4 makes 1600 x 1200 into 400 x 300, and two per row halve that. For 800 x
  // 600 with two per row, 100 x 75 is too small and is raised to 180 x 135, keeping the
  // proportions. A stored stretch of 20 counts as 8, giving 200 x 150.
  struct Case {
    int viewportWidth, viewportHeight;  // less 4 pixels each
    const char* stretch;
    int perRow, width, height;  // pixels
  } cases[] = {
      {1600, 1200, nullptr, 1, 400, 300}, {1600, 1200, nullptr, 2, 200, 150},
      {800, 600, nullptr, 1, 200, 150},   {800, 600, nullptr, 2, 180, 135},
      {1600, 1200, "20", 1, 200, 150},    {-4, -4, nullptr, 1, 180, 180},
  };
  for (const Case& c : cases) {
    fs::remove(ini_);
    if (c.stretch) main("Miscellaneous", "StretchFactor", c.stretch);
    Viewport_Table.marginX = Viewport_Table.marginY = 0;
    // Four pixels are added because pictureSize() takes them off again; the last case thus stores
    // a viewport of 0 x 0 and expects the smallest square.
    Viewport_Table.entry[yv::kDrawingArea].width = c.viewportWidth + 4;
    Viewport_Table.entry[yv::kDrawingArea].height = c.viewportHeight + 4;
    int w = 0, h = 0;
    B::pictureSize(c.perRow, w, h);
    // pictureSize() answers in dialog units, so the expected pixels are converted the same way
    // before comparing.
    EXPECT_EQ(w, dlgPixelsToXUnits(0, c.width)) << c.viewportWidth << " k=" << c.perRow;
    EXPECT_EQ(h, dlgPixelsToYUnits(0, c.height)) << c.viewportWidth << " k=" << c.perRow;
  }
  Viewport_Table = kept;
}

}  // namespace
