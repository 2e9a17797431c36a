#pragma once
// The start and the end of a slide show (Run_Slide_Show runs the passes in
// between): what the start puts aside, the end gives back.
#include <string>

namespace yv::slideshow {
// What the start kept for the end.
struct Show_Start {
  int hotLinkWord = 0;
  int gestureLock = 0;
  bool folderMode = false;
};
// Clears the drawing, goes full screen (unless NO_UPDATESCREEN) and sets
// the running words; false when the user kept a changed drawing (nothing
// else has changed then).
bool startShow(Show_Start& kept);
// The drawing, the screen layout, the link history and hot-link mode back
// as they were before the show (or the drawing the history names at the
// end, with STOP_ON_SUB).
void endShow(const Show_Start& kept);
}  // namespace yv::slideshow
