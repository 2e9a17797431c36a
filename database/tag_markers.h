#pragma once
// Tag markers: a base point carrying a text tag and three axis points, one
// along each local axis, joined to the base point by lines. The attach and
// hit-point entries of Surface > Options place them; flipping an axis point
// through the base reverses that axis.

// Answers the marker commands keep while the program runs.
struct Tag_Marker_Defaults_Record {
  int count = 3;        // markers along a line
  double height = 1.0;  // height of the markers above the line
  int localAxes = 1;    // 1 when local axes are defined before hit points
};
extern Tag_Marker_Defaults_Record Tag_Marker_Defaults;

namespace yv::tag_markers {
// Marker kinds as the option list passes them.
inline constexpr int kAttachKind = 2, kHitPointKind = 7;
// Marker sizes without usable extents, along lines and at single positions.
inline constexpr double kLineSize = 100.0, kSingleSize = 2.0;
inline constexpr double kSizeFactor = 0.2, kSmallestRange = 10.0;
inline constexpr int kFewest = 2, kMost = 30;
inline constexpr int kCountPrompt = 1041, kHeightPrompt = 990, kAxesQuestion = 1801,
                     kAxisThreeQuestion = 1488, kNoLineAtPoint = 130;
inline constexpr double kPointTolerance = 0.01;

// Tag, attribute code, pen and colour code of a kind's markers.
struct Kind_Style {
  const char* tag;
  int code, pen, colourCode;
};
// The style of kind (attach or hit point); nullptr for another kind.
const Kind_Style* styleOfKind(int kind);

// 0.2 times the drawing's largest extent range when that exceeds 10, else
// the given size.
double markerSize(double otherwise);
// Stores point `axis` of a marker whose base is `base` (local-axes
// coordinates): 0 the base, 1 to 3 the axis points at size along local x,
// y and z (z negated when axis3 is negative). Returns its number.
int storeMarkerPoint(const double* base, double size, int axis, int axis3);
// Tags the base point with the kind's tag, numbers the axis points 1 to 3
// and joins them to the base in the kind's pen and colour code.
void finishMarker(const Kind_Style& style, const int* points);
}  // namespace yv::tag_markers
