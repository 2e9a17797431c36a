#pragma once
// One page of output drawn once on a recording of a printer's page and
// played from there: into the printer's context for each printed page, and
// scaled onto the sheet the print preview shows.
#include <functional>
#include <memory>

#include "platform/gdi/dc.h"
#include "platform/print/page_recording.h"

namespace panelos {

// The page that draw makes on a recording whose reference is printerDc, the
// context's state saved around it as around each page of a print job. Null
// when draw fails or the recording cannot be made.
std::shared_ptr<const pl::print::PageRecording> recordPage(
    pl::Hdc printerDc, const std::function<bool(pl::Hdc)>& draw);

// Plays the page onto the whole sheet of its reference device, in that
// device's pixels (the printer's context itself).
bool playPage(pl::Hdc printerDc, const pl::print::PageRecording& page);

// Plays the page onto a sheet shown at sheet (target's coordinates): the
// reference device's printable area lies at its offsets on the sheet, and
// nothing is drawn outside it.
bool playPageOnSheet(pl::Hdc target, const pl::print::PageRecording& page, const pl::Rect& sheet);

}  // namespace panelos
