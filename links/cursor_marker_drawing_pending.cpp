// Pending: the marker pictures are not drawn yet; their calls are noted.
#include "base/pending.h"
#include "base/pending_calls.h"
#include "links/cursor_marker.h"

void Draw_Playback_Marker(int x, int y, int pen, int kind) {
  YV_PENDING();
  // The pen is noted as passed: a negative one stays negative in the note and is not turned into
  // the current pen.
  yv::notePendingCall("Draw_Playback_Marker", {x, y, pen, kind});
}

void Draw_Link_Cursor_Marker(int x, int y) {
  YV_PENDING();
  yv::notePendingCall("Draw_Link_Cursor_Marker", {x, y});
}

void Draw_Temporary_Symbol(const std::string& /*name*/, double, double, double, double, double,
                           double, double, const double*) {
  YV_PENDING();
  // Noted without arguments, so two calls with different symbol names, places or sizes leave the
  // same note.
  yv::notePendingCall("Draw_Temporary_Symbol");
}

void Draw_Mouse_Pictogram(int x, int y, int kind) {
  YV_PENDING();
  yv::notePendingCall("Draw_Mouse_Pictogram", {x, y, kind});
}

void Mark_View_Point(int point) {
  YV_PENDING();
  yv::notePendingCall("Mark_View_Point", {point});
}
