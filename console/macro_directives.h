#pragma once
// The presentation directives of a playing macro file: lines beginning "~~"
// that show messages, mark points with the hand, pause, play sounds, draw in
// the background and zoom.
//
// A directive line: "~~", the command character (column 3), the mode digit
// (column 4) and the directive text (columns 5 to 512); "~~_NAME" is a
// named directive.
#include <string>
#include <string_view>

// The state of the directives: the skip flag of "SKIP_IF_SLIDESHOW", the
// mode digit and text of the last directive line.
struct Mex_Directive_State_Record {
  int skip = 0;
  int mode = 0;  // 0, 1, 2, 4 or 9
  std::string text = std::string(512, ' ');
};
extern Mex_Directive_State_Record Mex_Directive_State;

// The hand marker of a "K" directive, shown until the next message
// directive takes it away: where it was drawn and with which marker mode.
struct Mex_Hand_Marker_Record {
  int shown = 0;
  double x = 0, y = 0, z = 0;
  int mode = 0;
};
extern Mex_Hand_Marker_Record Mex_Hand_Marker;

// Carries out one directive line; end and error are set (both 1) when a
// message wait in it was cancelled: the macro then ends.
void Run_Mex_Directive(const std::string& line, int& end, int& error);
// Carries out a named directive, name first ("~~_" taken off).
void Run_Named_Mex_Directive(std::string_view name);

namespace yv {
// While set, the reader passes every line over up to a line "~~_NOSKIP".
bool mexSkipping();
void clearMexSkip();
// The end of a macro run: drawing goes to the screen again.
void endBackgroundDrawing();
// The sound a "SOUND=" directive plays (the text after "SOUND="): true
// only for a name that ends in ".WAV", with the current drawing's folder in
// place of "$$CURDIR$$" and its play options taken out into mode and period.
bool directiveSound(std::string_view text, std::string& name, int& mode, int& period);
}  // namespace yv
