#pragma once
// The keyframe rows and trails of an animated symbol, kept as its
// non-graphic attributes: marker 91 "Anirfs", row count 103, rows 104-113
// "(i10,i3,i2,i2,i3,3f10.3,3f8.3)", trail count 92, trails 93-102
// "(5i3,3a12)". Read into and written from one table, the symbol's.

// One keyframe row: a positive reference is the path curve, a negative one
// the row's length in units without a path (above 1000 in size: hidden).
struct Keyframe_Row {
  int reference = 0;
  int units = 0;     // path kind 1: the row's length in units (0: the path's points)
  int mode = 0;      // 0 stepped, 1 held; 2 and 3 also turn along the path
  int pathKind = 0;  // 0 the curve's drawn points, 1 sampled
  double angles[3] = {0.0, 0.0, 0.0};
  double scales[3] = {1.0, 1.0, 1.0};
};

// One trail: pen, colour code + 1, weight code, and the trail point's offset
// from the symbol's insertion point.
struct Trail_Row {
  int pen = 0;
  int colour = 0;
  int weight = 0;
  double offset[3] = {0.0, 0.0, 0.0};
};

inline constexpr int kMaxKeyframeRows = 10, kMaxTrails = 10;

// The rows and trails of the symbol being read, edited or written.
struct Animation_Keyframes {
  int rowCount = 0;
  Keyframe_Row rows[kMaxKeyframeRows];
  int trailCount = 0;
  Trail_Row trails[kMaxTrails];
};
extern Animation_Keyframes Keyframe_Table;

void Write_Keyframes(int symbol);
void Read_Keyframes(int symbol);
void Clear_Keyframes(int symbol);
void Write_Trails(int symbol);
void Read_Trails(int symbol);
void Clear_Trails(int symbol);
