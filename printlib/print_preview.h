#pragma once
// The print preview: the page the program is about to print, recorded once
// on the printer's page and shown scaled in a frame window of its own.
#include "platform/gdi/types.h"
#include "printlib/yvdll_exports.h"

namespace yvdll {

// Where the page goes in the preview area: the area shrunk by 10 pixels on
// every side (never below zero), and in it the largest rectangle with the
// device's proportions, centred along the other axis.
pl::Rect previewPageRect(const pl::Rect& client, int deviceWidth, int deviceHeight);

// Builds the preview frame, runs its message loop until the frame is
// destroyed, and releases the page recording.
void run_print_preview(void* printer, void* deviceMode, DrawPageCallback callback);

}  // namespace yvdll
