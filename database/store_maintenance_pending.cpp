#include "base/pending.h"
#include "base/pending_calls.h"
#include "database/store_maintenance.h"

// The store maintenance is not built yet: the stores stay as they are.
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
