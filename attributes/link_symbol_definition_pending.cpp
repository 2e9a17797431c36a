#include "attributes/attach_steps.h"
#include "attributes/attribute_display.h"
#include "base/pending.h"
#include "base/pending_calls.h"

namespace yv::attach {

// Pending: the link-symbol definition is not built; the call is noted as
// the attach command's and the text window says that the command is not
// available yet.
void defineLinkSymbol(int& flag) {
  YV_PENDING();
  yv::notePendingCommand("Attach_NGA_Command", {kLinkSymbolMode, flag});
}

}  // namespace yv::attach
