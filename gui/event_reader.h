#pragma once
// Message pumps and the event reader of the command loop, and the toolkit's
// small question boxes.
#include <string>

#include "gui/window_table.h"

// Sets the code to G_NONE, waits for one message, offers it to the main
// accelerator table, else translates and dispatches it; returns the four
// fields of gxEventState. The system's quit request is dispatched to nobody
// and reported as G_QUIT.
void gxPumpMessage(GxHandle& window, int& code, int& x, int& y);
// The same without the accelerator table (the dialog wait).
void gxPumpDialogMessage(GxHandle& window, int& code, int& x, int& y);
// One event: the index of the window whose procedure ran (G_NO_WINDOW as the
// code when it is not in the table), the code and the two values; runs the
// entry's expose callback on G_EXPOSE. The first events are those kept
// before the loop read for the first time.
void gxReadEvent(int& index, int& code, int& x, int& y);
// Handles every message already queued; returns 0.
int gxFlushMessages();
// Returns at once (nothing waits for a release).
void gxWaitButtonRelease();
// Handles one queued message (if any), then an OK/Cancel information box;
// 1 for OK.
int gxNoticeBox(const std::string& text);
// OK/Cancel box; true for OK.
bool gxConfirmBox(const std::string& text, const std::string& caption);
// Yes/No question box; true for Yes.
bool gxAskYesNo(const std::string& text);
// A box with OK alone, owned by the main window, that tells the user of an
// error.
void gxErrorBox(const std::string& text, const std::string& caption);

namespace yv {
// True once the system's quit request has been taken by a pump.
bool quitRequested();
// True once the program is asked to end: the request was taken, or it is
// the next message waiting.
bool quitPending();
void clearQuitRequested();
// Menu commands, toolbox buttons and typed keys that came before the command
// loop first read (the reader gives them first, oldest first).
int keptEventCount();
// Forgets the quit request, the kept events and that the loop has read.
void resetEventReader();
}  // namespace yv
