#pragma once
// The hook of both file dialogs: when the dialog first shows it is placed
// centred over the main window and kept whole on the screen. (Kept apart
// from gui/file_dialogs.h, which the engine includes, because it speaks the
// window system's types.)
#include <cstdint>

#include "platform/dialogs/dialog.h"

pl::LResult guiFileDialogHook(pl::Window dialog, std::uint32_t message, pl::WParam wparam, pl::LParam lparam);
