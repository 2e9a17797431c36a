#pragma once
// What the cursor markers keep between calls: the start corner of the
// rubber rectangle and line, and the markers shown lately.
#include <array>
#include <vector>

struct Shown_Cursor_Marker {
  double x = 0, y = 0, z = 0;
  int pen = 0, kind = 0;
};

struct Cursor_Marker_State_Record {
  // Device point of the last start-corner (anchor) marker.
  int anchorX = 0, anchorY = 0;
  // The newest shown markers (world point, pen and kind), oldest first
  // from `first`; shownCount counts all of them since the reset.
  std::array<Shown_Cursor_Marker, 16> recent{};
  int shownCount = 0;
};
extern Cursor_Marker_State_Record Cursor_Marker_State;

namespace yv {
// The markers shown lately (at most the last 16), oldest first.
std::vector<Shown_Cursor_Marker> recentCursorMarkers();
}  // namespace yv
