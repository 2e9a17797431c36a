#pragma once
// One pass of a macro symbol file: its lines read from the start, each
// handled by its kind, until the file ends, a statement fails or the user
// interrupts. A pass is one undo step.

namespace yv::macro {

enum class Pass_End {
  placed,         // the pass is over (also after a failure or an interrupt)
  cancelledPick,  // the location or a pick was cancelled: back to the file
  finished        // an answer was cancelled: the command ends at once
};

Pass_End runPass();

}  // namespace yv::macro
