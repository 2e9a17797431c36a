#pragma once
// Tooltips of the toolbox buttons (the bars' docked toolboxes, floating
// toolboxes and fly-outs): one tooltip window serves them all. A button is a
// tool of it from its creation to its destruction; its text is asked of the
// button's window when the tip is about to show.
#include "platform/window/window.h"

namespace yv {
void addButtonTip(pl::Window button);
void removeButtonTip(pl::Window button);
// Hands a button's mouse message to the tooltip, which shows the tip once
// the pointer rests on the button and hides it on a press.
void relayButtonTip(pl::Window button, std::uint32_t message, pl::WParam wp, pl::LParam lp);
// The tooltip window (kNoWindow until a button was made).
pl::Window buttonTipWindow();
}  // namespace yv
