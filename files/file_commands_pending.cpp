#include "base/pending.h"
#include "files/file_commands.h"

// The file commands are not built yet: nothing is saved.
void File_Command_Group(int /*item*/, int /*mode*/, int& status) {
  YV_PENDING();
  status = 1;
}
