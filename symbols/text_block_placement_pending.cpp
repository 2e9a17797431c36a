#include "base/pending.h"
#include "base/pending_calls.h"
#include "symbols/text_block_placement.h"

// The placement of a text block with its caption belongs to the text
// commands, which do not have it yet: the call is noted and the user told.
void Place_Text_Block(int kind, int mode, int step, int w1, int w2, int w3, int w4,
                      const std::string&, const std::string&) {
  YV_PENDING();
  yv::notePendingCommand("Place_Text_Block", {kind, mode, step, w1, w2, w3, w4});
}
