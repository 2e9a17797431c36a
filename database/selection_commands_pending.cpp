#include "base/pending.h"
#include "base/pending_calls.h"
#include "database/selection_commands.h"

// The delete and compose commands are not built yet: they say that they
// are not available and change nothing.

void Delete_Undisplayed_Entities(int flag, int zero) {
  YV_PENDING();
  yv::notePendingCommand("Delete_Undisplayed_Entities", {flag, zero});
}

void Edit_Delete_Command(int& item) {
  YV_PENDING();
  yv::notePendingCommand("Edit_Delete_Command", {item});
}

void Compose_Drawing_Command() {
  YV_PENDING();
  yv::notePendingCommand("Compose_Drawing_Command");
}
