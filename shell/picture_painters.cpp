/*
 * Finds the picture file that belongs to a dialog's graphic area, loads it and draws it into the
 * area's window. The backup painters go through paintFile and the drawing's thumbnail through
 * drawFitted, while the dialog pictures take a path of their own because they carry a fit code.
 * The reading settings are globals shared with other loads, so the painters that change them do so
 * for one load only.
 */
#include "shell/picture_painters.h"

#include <string>

#include "base/directories.h"
#include "base/fixed_text.h"
#include "base/tracing.h"
#include "database/thumbnail_index.h"
#include "database/thumbnails.h"
#include "files/backup_commands.h"
#include "graphics/raster_bitmaps.h"
#include "gui/backup_chooser.h"
#include "gui/dlg_events.h"
#include "gui/dlg_table.h"
#include "gui/picture_areas.h"
#include "gui/window_table.h"
#include "output/image_settings.h"
#include "output/picture_containers.h"
#include "output/picture_reading.h"

namespace {

namespace chooser = yv::backup_chooser;
constexpr int kNameLength = 256;

std::string completed(const std::string& name) {
  std::string field = yv::fixedField(name, kNameLength);
  expandFileName(field, 0);
  // The expanded name can end at a NUL inside the fixed-length field, so the text is cut there
  // before the trailing blanks go.
  const std::size_t nul = field.find('\0');
  if (nul != std::string::npos) field.resize(nul);
  return std::string(yv::trimmedRight(field));
}

// The area's client size and context.
struct Area_Target {
  unsigned dc = 0;
  int width = 0, height = 0;
  explicit Area_Target(int index) : dc(gxWindowDC(index)) { gxClientSize(index, width, height); }
};

void drawFitted(int index, const Raster_Bitmap& picture) {
  // An empty bitmap ends the work before the window's context is asked for, so the area stays as
  // it is.
  if (picture.empty()) return;
  const Area_Target t(index);
  imgShowFittedIn(t.dc, t.width, t.height, picture);
}

void paintFile(int index, const std::string& file) {
  if (!file.empty()) drawFitted(index, imgLoadPicture(file));
}

}  // namespace

std::string imgBackupThumbName(int n) {
  constexpr int kBackups = yv::backups::kSlots;
  // With four backups, n = 3 is a slot's own picture and n = 6 gives 6 - 4 = 2, the file
  // ABCK2.TIF.
  if (n >= 1 && n <= kBackups) return yv::backups::slotPicture(n);
  if (n > kBackups && n <= 2 * kBackups)
    return completed("AUTOBACK\\ABCK" + std::to_string(n - kBackups) + ".TIF");
  return {};
}

int imgAutoBackupNumber(int firstShown, int cell, int slots) {
  // The sum is made in long long so that it cannot overflow an int. With 8 slots, first number 7
  // and cell 3 give 10, which wraps to 2. Only one round is taken off, so the result stays in
  // range only for sums up to twice the slots.
  const long long number = static_cast<long long>(firstShown) + cell;
  return static_cast<int>(slots > 0 && number > slots ? number - slots : number);
}

std::string imgAutoBackupThumbName(int number) { return yv::backups::ringPicture(number); }

std::string imgPictureFileName() {
  int failed = 0;
  Open_Thumbnail_File(2, failed);
  return failed != 0 ? std::string() : yv::usedText(Thumbnail_File.name);
}

void imgSetPictureSlot(int slot) {
  Picture_Container.readSlot = slot;
  // The current dialog's first graphic area shows the thumbnail.
  const Dlg_Row* row = yv::dialogRow(dlgCurrentRow());
  // The slot is kept even when no dialog or graphic area is there to repaint.
  if (row != nullptr && !row->graphicAreas.empty()) gxInvalidate(row->graphicAreas.front().index);
}

void imgShowBackupThumb(const Dlg_Graphic_Area& area) {
  paintFile(area.index, imgBackupThumbName(area.id - chooser::kFirstPicture + 1));
}

void imgShowAutoBackupThumb(const Dlg_Graphic_Area& area) {
  const int number = imgAutoBackupNumber(
      chooser::firstShownNumber(), area.id - chooser::kFirstPicture, chooser::automaticSlots());
  paintFile(area.index, imgAutoBackupThumbName(number));
}

void imgShowDialogPicture(const Dlg_Graphic_Area& area) {
  const int slot = yv::picture_areas::slotOfId(area.id);
  // A negative slot means the id belongs to no picture slot; it must not index the table.
  if (slot < 0) return;
  const Picture_Slot& s = Picture_Slot_Table.slots[slot];
  const int mode = yv::picture_areas::fitCode(s.areaWord);
  if (!fileExists(s.fileName.c_str())) {
    trcPrintf("file does not exist:bitmap_file_name[i][0]==%s\n", s.fileName.c_str());
    return;
  }
  const int scale = Image_Settings.jpegScale, reading = Picture_Container.reading;
  Image_Settings.jpegScale = 1;
  Picture_Container.reading = 0;
  int status = 0;
  const Raster_Bitmap picture = imgLoadFile(s.fileName, status);
  // Both settings go back before the result is tested, so the early return below cannot leave them
  // changed.
  Image_Settings.jpegScale = scale;
  Picture_Container.reading = reading;
  if (picture.empty()) {
    trcPrintf("image null display_bitmap_in_dialog:bitmap_file_name[i][0]==%s\n",
              s.fileName.c_str());
    return;
  }
  const Area_Target t(area.index);
  imgShowFilledIn(t.dc, t.width, t.height, picture, mode);
}

void imgShowDrawingThumb(const Dlg_Graphic_Area& area) {
  const std::string file = imgPictureFileName();
  if (file.empty() || !fileExists(file.c_str())) return;
  const int reading = Picture_Container.reading, words = Picture_Reader.shadingWords;
  Picture_Container.reading = 1;
  Picture_Reader.shadingWords = 1;
  const Raster_Bitmap picture = imgLoadPicture(file);
  // Restored before drawing, whether or not the load gave a picture.
  Picture_Container.reading = reading;
  Picture_Reader.shadingWords = words;
  drawFitted(area.index, picture);
}

namespace yv {
void installPicturePainters() {
  picture_areas::setSlotPainter(imgShowDialogPicture);
  picture_areas::setPreviewPainter(imgShowDrawingThumb);
  backup_chooser::setPicturePainter(imgShowBackupThumb);
  backup_chooser::setAutoPicturePainter(imgShowAutoBackupThumb);
}
}  // namespace yv
