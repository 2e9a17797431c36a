// The start of a transcript replay: the transcript from its beginning and
// the drawing empty, so that the recorded work is done again from nothing.
#include <string>

#include "bridge/bridge.h"
#include "console/macro_state.h"
#include "console/window_macro_services.h"
#include "database/clear_drawing.h"

namespace {
constexpr int kHeaderChars = 80;
constexpr int kLookAheadWord = yv::kMacroLookAhead;
}  // namespace

void Start_Transcript_Replay() {
  Rewind_Trace_File();
  // The header line " **wwwwhhhh" is passed over: the recorded drawing area
  // it gives was applied when the transcript was opened for the replay.
  std::string header(kHeaderChars, ' ');
  int status = 0, end = 0;
  Read_Trace_File_Line(header, status, end);
  yv::macroWord(kLookAheadWord) = 0;
  Clear_Drawing(yv::clear::kFull);
}
