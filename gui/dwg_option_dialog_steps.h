#pragma once
// The wait both DXF/DWG option dialogs and their sub-dialogs run on.
#include <functional>

namespace yv::dwg_options {

// The id of the dialog's next event. A check box the user clicked has
// changed its own state: its record takes that state first, so the dialog
// reads what the box shows.
int nextEvent(int row);
// Cancel, and the event wait's own cancel, end a dialog unchanged.
bool isCancel(int id);
// Runs the dialog of the row (nothing when the row is negative) until it is
// cancelled or OK is accepted: every other event goes to onEvent, OK to
// accept, which refuses by returning false (the dialog stays). The dialog is
// destroyed; true when OK was accepted.
bool runUntilAccepted(int row, const std::function<void(int id)>& onEvent,
                      const std::function<bool()>& accept);
// The end of a main dialog: answer 0 on OK, else -1 and the cancel told in
// the message window.
int optionsAnswer(bool accepted);

}  // namespace yv::dwg_options
