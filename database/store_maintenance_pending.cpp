#include "base/pending.h"
#include "base/pending_calls.h"
#include "database/store_maintenance.h"

// The store maintenance and the text-file viewer are not built yet: the
// stores and the screen stay as they are.
void Delete_Store_Entry(int directory) {
  YV_PENDING();
  yv::notePendingCall("Delete_Store_Entry", {directory});
}

void Swap_Store_Entries(int directory) {
  YV_PENDING();
  yv::notePendingCall("Swap_Store_Entries", {directory});
}

void Clean_Store_File() {
  YV_PENDING();
  yv::notePendingCall("Clean_Store_File");
}

void List_Store_Directory() {
  YV_PENDING();
  yv::notePendingCall("List_Store_Directory");
}

void Show_Text_File(int mode, const std::string&, int kind, int& status) {
  YV_PENDING();
  yv::notePendingCall("Show_Text_File", {mode, kind});
  status = 1;
}
