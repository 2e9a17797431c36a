#pragma once
// What the other subsystems release when the display device closes.

namespace yv {
// Their buffers, the drawing window's timers 2 and 4, the plotter port and
// the on-screen panels.
void releaseOtherBuffers();
}  // namespace yv
