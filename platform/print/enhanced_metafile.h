#pragma once
// Enhanced metafiles (EMF): a page recording written as an EMF file, from
// the format's public description: the header (frame in 0.01 mm, reference
// device in pixels and millimetres), the pens, brushes and fonts as
// objects, 16-bit polylines and polygons, text, stretched pictures, clip
// regions and the end record.
#include <string>

#include "platform/print/page_recording.h"

namespace pl::print {

// Writes the recording into path (created or emptied); false with the
// reason in error when the file cannot be written or the recording has no
// reference device. The header's bounds are those of what is drawn, in the
// reference device's pixels (converters such as emf2svg size their picture
// to them); the frame is the recording's. Calls clipped to nothing are left
// out.
bool writeEnhancedMetafile(const PageRecording& recording, const std::string& path,
                           std::string& error);

}  // namespace pl::print
