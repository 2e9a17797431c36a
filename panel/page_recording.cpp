/*
 * A page is captured once through a callback and replayed later without calling it again. Both
 * ways of replaying take their scale from the reference device's geometry, which the recording
 * carries with it.
 */
#include "panel/page_recording.h"

#include "platform/gdi/caps.h"
#include "platform/gdi/objects.h"

namespace panelos {

std::shared_ptr<const pl::print::PageRecording> recordPage(
    pl::Hdc printerDc, const std::function<bool(pl::Hdc)>& draw) {
  if (printerDc == 0) return nullptr;
  const pl::Rect frame = pl::print::physicalFrame(printerDc);
  const pl::Hdc dc = pl::print::createRecordingDc(printerDc, &frame);
  if (dc == 0) return nullptr;
  const int saved = pl::saveDc(dc);
  const bool drawn = draw(dc);
  pl::restoreDc(dc, saved);
  // The recording is closed after a failed draw too, so that its context does not stay open; the
  // unfinished page is then dropped.
  auto page = pl::print::closeRecordingDc(dc);
  return drawn ? page : nullptr;
}

bool playPage(pl::Hdc printerDc, const pl::print::PageRecording& page) {
  const pl::DeviceGeometry& g = page.device();
  return pl::print::playRecording(printerDc, page, {0, 0, g.physicalWidth, g.physicalHeight});
}

bool playPageOnSheet(pl::Hdc target, const pl::print::PageRecording& page, const pl::Rect& sheet) {
  const pl::DeviceGeometry& g = page.device();
  if (sheet.empty() || g.physicalWidth <= 0 || g.physicalHeight <= 0) return false;
  // The recording's origin is the printable area's corner, which lies at
  // the device's offsets from the sheet's corner.
  const int dx =
      static_cast<int>(static_cast<long long>(g.offsetX) * sheet.width() / g.physicalWidth);
  // An offset of 100 on a sheet 5000 device pixels high, shown 500 high, gives a dy of 10.
  const int dy =
      static_cast<int>(static_cast<long long>(g.offsetY) * sheet.height() / g.physicalHeight);
  // The shifted sheet sticks out by dx and dy at the right and bottom, and this clip cuts that
  // off. It is selected after saveDc, so restoreDc takes it out of the target before the region is
  // deleted.
  const pl::Hrgn clip = pl::createRectRgn(sheet.left, sheet.top, sheet.right, sheet.bottom);
  const int saved = pl::saveDc(target);
  pl::selectObject(target, clip);
  const bool played = pl::print::playRecording(target, page, sheet.offset(dx, dy));
  pl::restoreDc(target, saved);
  pl::deleteObject(clip);
  return played;
}

}  // namespace panelos
