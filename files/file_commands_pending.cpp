#include "base/engine_reset.h"
#include "base/pending.h"
#include "files/file_commands.h"

// The file commands are not built yet: nothing is saved.
void File_Command_Group(int /*item*/, int /*mode*/, int& status) {
  YV_PENDING();
  status = 1;
}

namespace yv {
FileCommandCall& lastFileCommand() {
  static FileCommandCall call;
  return call;
}
YV_ENGINE_RESET_HOOK([] { lastFileCommand() = FileCommandCall{}; });
}  // namespace yv

// Not built yet: the request is kept, no file is opened.
void File_Command_Group(int& group, int& item, int& subItem) {
  YV_PENDING();
  auto& call = yv::lastFileCommand();
  call.group = group;
  call.item = item;
  call.subItem = subItem;
  ++call.calls;
}
