// File > Backup in the running program, headless: the backup into slot 1
// grabs the drawing area as its picture, which reads back at the shrunk
// size in 24 bits; File > Backup again shows that picture in slot 1 of the
// chooser, and beside it slot 2's picture written in the first, baseline
// layout (against data/backup_chooser_pictures.png; YV_UPDATE_REFERENCES=1
// writes it anew). The automatic backup made with it shows its picture on
// File > Retrieve's automatic page. The runs end the process, so they run in
// death tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/safe_replace.h"
#include "base/settings.h"
#include "console/prompt_form.h"
#include "database/records.h"
#include "display/entity_drawing.h"
#include "files/backup_commands.h"
#include "files/drawing_entities.h"
#include "graphics/device_records.h"
#include "gui/application_dialogs.h"
#include "gui/backup_chooser.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/window_table.h"
#include "gui/idle_test_step.h"
#include "gui/message_boxes.h"
#include "gui/tests/dialog_picture.h"
#include "gui/tiff_pictures.h"
#include "output/picture_reading.h"
#include "output/raster_images.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;
namespace B = yv::backup_chooser;

constexpr int kBackup = 114, kRetrieve = 115, kExitCommand = 185;

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

// Slot 2's picture as the baseline writer made them: colour bands.
void writeBaselinePicture(const std::string& name) {
  constexpr int kW = 160, kH = 100;
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      pixels.push_back(x < kW / 2 ? 0xD02020 : (y < kH / 2 ? 0x2020D0 : 0x20A020));
  const auto bytes = yv::tiff::rgbFileBytes(pixels, kW, kH);
  yv::writeWholeFile(name,
                     std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void reportPicture() {
  const Raster_Bitmap picture = imgLoadPicture(yv::backups::slotPicture(1));
  const Window_Grab want =
      imgWindowGrab(-Stretch_Factor(), 3, 0, 0, 0, 0, Device_State.clientWidth,
                    Device_State.clientHeight, Device_State.colourDepth, Stretch_Factor());
  report("picture", picture.width == want.width && picture.height == want.height
                        ? std::to_string(picture.bitCount)
                        : std::to_string(picture.width) + "x" + std::to_string(picture.height) +
                              " not " + std::to_string(want.width) + "x" +
                              std::to_string(want.height));
}

void lookAtTheChooser() {
  reportPicture();
  writeBaselinePicture(yv::backups::slotPicture(2));
  report("baseline", imgLoadPicture(yv::backups::slotPicture(2)).width);
  report("baselineName", yv::backups::slotPicture(2));
  // The backup's own date and time would change the picture from run to run.
  iniWriteString("Backup", "DATE1", "01/12/26", yv::mainIniFile());
  iniWriteString("Backup", "TIME1", "10:00:00", yv::mainIniFile());
  yv::test::lookAtDialog([](int row) {
    report("chooser",
           guitest::dialogPictureDifference(row, reference("backup_chooser_pictures.png")));
  });
  yv::test::clickInDialog(B::kCancelButton);
  yv::test::postMenuCommand(kBackup);
  frametest::runWhen([] { return yv::lastBackupChoice().calls >= 2; },
                     [] {
                       yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
                       yv::test::postMenuCommand(kExitCommand);
                     });
}

void backUpWithAPicture() {
  yv::test::runWhenIdle([] {
    int st = 0;
    const int a = yv::drawing::newPointRecord(10, 10, 0, st);
    const int b = yv::drawing::newPointRecord(200, 150, 0, st);
    const int c = yv::drawing::newPointRecord(200, 10, 0, st);
    yv::drawing::newLineRecord(a, b, 3, 1, st);
    yv::drawing::newLineRecord(b, c, 3, 1, st);
    Redraw_Picture();
    yv::test::clickInDialog(B::kFirstSlotButton);  // slot 1, the picture option kept on
    yv::test::postMenuCommand(kBackup);
    frametest::runWhen([] { return yv::lastBackupChoice().calls >= 1; }, lookAtTheChooser);
  });
}

// The automatic backup made with the backup has its picture too: File >
// Retrieve, the automatic page, and the cells that show a picture counted
// (a cell without one keeps the dialog's face colour).
void countPaintedCells(int row) {
  int painted = 0;
  for (const Dlg_Graphic_Area& a : yv::dialogRow(row)->graphicAreas) {
    const pl::Surface cell = pl::test::windowPixels(pl::Window{gxWindowHandle(a.index)});
    const pl::Pixel face = cell.pixel(0, 0);
    bool drawn = false;
    for (int y = 0; y < cell.height() && !drawn; y += 3)
      for (int x = 0; x < cell.width() && !drawn; x += 3) drawn = cell.pixel(x, y) != face;
    painted += drawn ? 1 : 0;
  }
  report("painted", painted);
}

void retrieveFromTheRing() {
  yv::test::clickInDialog(yv::prompt_form::kOk);  // add the backup to the drawing: yes
  yv::test::clickInDialog(B::kPageButton);        // the automatic backups
  yv::test::lookAtDialog(countPaintedCells);
  yv::test::clickInDialog(B::kCancelButton);
  yv::test::postMenuCommand(kRetrieve);
  frametest::runWhen([] { return yv::lastBackupChoice().calls >= 2; },
                     [] {
                       yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
                       yv::test::postMenuCommand(kExitCommand);
                     });
}

void backUpThenLookAtTheRing() {
  yv::test::runWhenIdle([] {
    int st = 0;
    const int a = yv::drawing::newPointRecord(10, 10, 0, st);
    const int b = yv::drawing::newPointRecord(200, 150, 0, st);
    yv::drawing::newLineRecord(a, b, 3, 1, st);
    Redraw_Picture();
    yv::test::clickInDialog(B::kFirstSlotButton);
    yv::test::postMenuCommand(kBackup);
    frametest::runWhen([] { return yv::lastBackupChoice().calls >= 1; }, retrieveFromTheRing);
  });
}

class BackupPictureRun : public frametest::ProgramRunBase {};

TEST_F(BackupPictureRun, ABackupPictureReadsBackAndShowsInTheChooser) {
  EXPECT_EXIT(run({"yorvane"}, backUpWithAPicture), ExitedWithCode(0), "");
  const auto seen = reported();
  ASSERT_TRUE(seen.count("chooser")) << "the run did not come back to the chooser";
  EXPECT_EQ(seen.at("picture"), "24");
  EXPECT_EQ(seen.at("baseline"), "160") << seen.at("baselineName");
  EXPECT_EQ(seen.at("chooser"), "");
}

}  // namespace

namespace {

TEST_F(BackupPictureRun, TheAutomaticBackupsPictureShowsOnTheRingsPage) {
  EXPECT_EXIT(run({"yorvane"}, backUpThenLookAtTheRing), ExitedWithCode(0), "");
  const auto seen = reported();
  ASSERT_TRUE(seen.count("painted")) << "the run did not come to the automatic page";
  EXPECT_EQ(seen.at("painted"), "1");
}

}  // namespace
