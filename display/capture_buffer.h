#pragma once
// The capture buffer of drawn moves and draws (drag echoes of captured
// pictures).

namespace yv::capture {
inline constexpr int kLimit = 230250;  // items the buffer takes
inline constexpr int kMove = 1, kDraw = 2, kMarker = 0;
inline constexpr double kMarkerValue = -99999.0;
inline constexpr int kNone = -99;  // count and result of no capture
inline constexpr int kNoBound = -9999;
}  // namespace yv::capture

struct Capture_Buffer_Record {
  int count;   // items held; negative: accepts nothing
  int result;  // the capture result
  int bounds[2];
  double accumulator[6];
  double scale;
  // The output area the drag image was built for; -99 asks for a rebuild.
  int dragImageArea;
};
extern Capture_Buffer_Record Capture_Buffer;

// Appends an item while the capture flag is on and the count is 0 or more
// and below the limit.
void Capture_Item(int code, double x, double y, double z);
