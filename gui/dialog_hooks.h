#pragma once
// Services of the dialog layer and the application dialogs that the main
// window procedure calls.

// The switch of a moved modal dialog's saved image (dlgSaveUnderMoveOff and
// dlgSaveUnderMoveOn) is the dialog table's.
#include "gui/dlg_table.h"
// The four-slot backup chooser (mode 0 backup, 1 retrieve); returns 1-4,
// 6-9 (view picture) or 1000 + k, and a status (3 or more cancelled).
int Backup_Dialog(int& mode, int& choice, int& status, int& picture);
// The picture name of the next open (the display-mode layer).
void guiSetPictureName(const char* name);
// Puts the drawing cursor back to its mode after a dialog command.
void guiResetCursorMode();

#include <string>
namespace yv {
// The picture name last given to guiSetPictureName.
const std::string& pictureName();
}  // namespace yv
