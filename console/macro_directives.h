#pragma once
// The presentation directives of a playing macro file: lines beginning "~~"
// that show messages, mark points with the hand, pause, play sounds, draw in
// the background and zoom.
#include <string>

// Carries out one directive line (columns 3 onward: the command character,
// the mode digit and the text); end and error are set when a wait in it was
// cancelled (the macro then ends).
void Run_Mex_Directive(const std::string& line, int& end, int& error);

namespace yv {
// Whether the lines of the playing macro are passed over up to "~~_NOSKIP"
// (set by a directive while a slide show plays); the reader clears it at
// "~~_NOSKIP" and at each line it is asked for.
bool mexSkipping();
void clearMexSkip();
// The end of a macro run: drawing goes to the screen again.
void endBackgroundDrawing();
}  // namespace yv
