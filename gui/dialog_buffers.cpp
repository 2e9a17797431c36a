// Release of the dialog layer's list state and work buffer at close-down.
#include "gui/dialog_buffers.h"

#include "gui/dialog_texts.h"
#include "gui/dlg_engine.h"

void dlgClearListState() {
  Engine_Dialog_Common.listDialogMode = 0;
  Engine_Dialog_Common.buttonRowKind = 0;
}

void dlgFreeWorkBuffer() { yv::freeLastAnswer(); }
