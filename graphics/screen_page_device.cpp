/*
 * Hands page contexts to the print layer's recording calls; deleting a zero handle does nothing.
 */
#include "graphics/screen_page_device.h"

#include "platform/print/page_recording.h"

namespace yv::printer {

std::uint32_t createScreenPageDc() { return pl::print::createRecordingDc(0, nullptr); }

void deleteScreenPageDc(std::uint32_t dc) {
  if (dc != 0) pl::print::closeRecordingDc(dc);
}

}  // namespace yv::printer
