#pragma once
// The wait both DXF/DWG option dialogs and their sub-dialogs run on.

namespace yv::dwg_options {

// The id of the dialog's next event. A check box the user clicked has
// changed its own state: its record takes that state first, so the dialog
// reads what the box shows.
int nextEvent(int row);
// Cancel, and the event wait's own cancel, end a dialog unchanged.
bool isCancel(int id);

}  // namespace yv::dwg_options
