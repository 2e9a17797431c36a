#pragma once
// Page recordings (the enhanced metafiles of a platform): a device context
// that keeps the drawing calls made on it — lines, polylines, polygons,
// rectangles, ellipses, filled rectangles, text and the images stretched
// onto it (print::stretchDibBits); arcs as polylines, frames, filled
// regions and set pixels as filled rectangles — each with the pen, brush,
// font, colours and clip region it was drawn with, instead of drawing
// them, and plays
// them later into a rectangle of any other context, scaled. The recording
// takes the device caps of its reference device (a printer's context, or
// the display), so that a page callback lays the page out for the printer.
#include <memory>

#include "platform/gdi/caps.h"
#include "platform/gdi/dc.h"

namespace pl::detail {
struct RecordedPage;
}

namespace pl::print {

class PageRecording {
 public:
  PageRecording(DeviceGeometry device, Rect frame,
                std::shared_ptr<const detail::RecordedPage> page);
  // The reference device as the recording context reported it.
  const DeviceGeometry& device() const { return device_; }
  // The picture frame in 0.01 mm on the reference device's sheet.
  const Rect& frame() const { return frame_; }
  std::size_t callCount() const;
  const detail::RecordedPage& page() const { return *page_; }

 private:
  DeviceGeometry device_;
  Rect frame_;
  std::shared_ptr<const detail::RecordedPage> page_;
};

// The physical page of a context in 0.01 mm (width x 2540 / pixels per inch).
Rect physicalFrame(Hdc reference);

// A recording context. reference 0 is the display; frame null takes the
// reference's physical page.
Hdc createRecordingDc(Hdc reference, const Rect* frame);
// Ends the recording and deletes its context; null for a context that is
// not a recording one.
std::shared_ptr<const PageRecording> closeRecordingDc(Hdc dc);

// Plays the recording so that its frame fills dest (target's coordinates).
// Each call is drawn with its own state; the target's state is left as it
// was. False for a bad target or an empty frame.
bool playRecording(Hdc target, const PageRecording& recording, const Rect& dest);

}  // namespace pl::print
