#pragma once
// Wide straight segments of a polyline as faces of three or four corners,
// mitred with their straight neighbours. The face handed out goes to
// Rdwg_Outputs.corners / cornerCount (read through rdwg_face_corner).
#include "exchange/import_item_state.h"

// A face of a segment: its corners (z 0) with the edge flags 1, 2, 4 and
// 8 (0 for a missing fourth), the corner count, and which end narrows to
// one corner (-1 none, 0 the start, 1 the end).
struct Rdwg_Quad {
  Rdwg_Face_Corner corners[4]{};
  int count = 0;
  int apex = -1;
};

// The corners of the segment from vertex `from` to vertex `to`: half the
// default width at both ends (constant), else half the start and half the
// end width of vertex `from`. Returns the corner count, 3 or 4.
int rdwg_segment_quad(Rdwg_Quad& face, int from, int to, int constant);
// Joins face a's end to face b's start: on each side whose edge lines
// cross at a corner angle strictly between 35 and 325 degrees both
// corners move to the crossing.
void rdwg_mitre_quads(Rdwg_Quad& a, int corners_a, Rdwg_Quad& b, int corners_b);
// The face of the segment at the segment position, mitred with its
// straight wide neighbours, into the face output area; the position
// advances.
void rdwg_wide_segment_quad(int constant);

namespace yv {
// Half the widths at the start and the end of the segment starting at
// vertex `from` (constant: half the default width at both).
void rdwgHalfWidths(int from, int constant, double& start, double& end);
// The segment starting at vertex `from` is drawn as a face or an outline.
bool rdwgSegmentIsWide(int from);
// The bulge of vertex `from` is above BulgeMinVal in magnitude.
bool rdwgSegmentIsBulged(int from);
// The face into Rdwg_Outputs.corners, cornerCount and faceFlags.
void rdwgHandOutFace(const Rdwg_Quad& face);
}  // namespace yv
