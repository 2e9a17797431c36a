#pragma once
// A headless drawing window for the targets whose files ask the user to
// point: the display device up on it, the dialog layer beside it, and every
// wait for the pointer answered as a user clicking about would answer it.
namespace yv::fuzz {

// Made once: the window (one pixel per world unit), the device on it and
// the dialog layer. Questions in dialogs stay unanswered, which cancels
// them.
void startPointerDrawingWindow();

// From now on the next `clicks` waits for the pointer each get the left
// button at the next of a few fixed positions, and every wait after them
// the right button (a cancel); a flash of candidates is accepted. The
// input rings start empty.
void answerPointerWaits(int clicks);

}  // namespace yv::fuzz
