#pragma once
// The capture buffer: the moves and draws of what a command drags, kept as
// single-precision items {code, x, y, z} so that the point-input loops can
// draw it at the cursor as a drag image.

namespace yv::capture {
inline constexpr int kLimit = 230250;  // reals the buffer holds
inline constexpr int kItemReals = 4;   // code, x, y, z
inline constexpr int kMove = 1, kDraw = 2, kMarker = 0;
inline constexpr double kMarkerValue = -99999.0;
inline constexpr int kNone = -99;     // count and result of no capture
inline constexpr int kRebuild = -99;  // drag-image area: the device list must be built again
inline constexpr int kNoBound = -9999;
inline constexpr double kStep = 0.1;        // points closer than this to the last are dropped
inline constexpr int kSmallCapture = 4000;  // below this many reals repeated segments go
inline constexpr int kDragColour = 2;
}  // namespace yv::capture

struct Capture_Buffer_Record {
  int count;   // reals held; negative: no capture
  int result;  // the capture result
  int bounds[2];
  double accumulator[6];
  double scale;
  // The output area the drag image was built for; -99 asks for a rebuild.
  int dragImageArea;
  int deviceWords = 0;  // words of the device list (three a triple)
  // The last captured point and its code (a code 0 call sets it alone).
  double last[3] = {yv::capture::kMarkerValue, yv::capture::kMarkerValue,
                    yv::capture::kMarkerValue};
  int lastCode = 0;
  // The drag transform (angle, two further angles, scale) the device list
  // was built with.
  double builtTransform[4] = {0.0, 0.0, 0.0, 1.0};
};
extern Capture_Buffer_Record Capture_Buffer;

// The captured reals, count of them in use.
struct Capture_Reals_Record {
  float value[yv::capture::kLimit];
};
extern Capture_Reals_Record Capture_Reals;

// Filters a point into the buffer (code 1 move, 2 draw); code 0 only sets
// the last point.
void Capture_Point(int code, double x, double y, double z);
// Appends one real while 0 <= count < the limit.
void Capture_Put_Real(double value);
// Ends the capture of the dragged picture; its items stay for the drag.
void End_Capture();
// Moves every captured item by the offsets.
void Shift_Captured(double dx, double dy, double dz);
// Draws the captured picture at a device position (x below 1: at the
// cursor), turned and scaled by the drag transform.
void Draw_Drag_Image(int x, int y);

namespace yv {
// The device list of the drag image: {code, x, y} triples.
const int* dragImageTriples();
// Draw_Drag_Image at a device position taken as it is (also x below 1).
void drawDragImageAt(int x, int y);
}  // namespace yv
