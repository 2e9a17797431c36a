#pragma once
// The status lines of a slide: the key help, the picture counter, the extra
// status line and the step counter, drawn from the bottom of the drawing
// area up.
#include <string>

namespace yv::slideshow {
inline constexpr const char* kKeyHelp = "SPACE=PAUSE;ESC=STOP";
inline constexpr const char* kPausedLine = "PAUSED; SPACE=RESUME";
inline constexpr int kStatusX = 5, kLowestStatusY = 20, kStatusLineStep = 15;
inline constexpr int kCounterChars = 16;

// The counter of entry |current| of |count| (picks of the random count with
// one); "~" and the pass number from the second pass on, unless the step
// counter is on.
std::string pictureCounterText(int current, int count, int picks);
// Draws the lines that are on for the entry just shown.
void drawSlideStatusLines(int current, int count, int picks);
// The pause line over the lowest line, the extra status line above it.
void drawPausedLines();
// The key help line again after a pause.
void drawKeyHelpLine();
}  // namespace yv::slideshow
