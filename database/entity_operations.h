#pragma once
// The per-kind entity operations: one routine per kind takes an entity
// number and an operation mode and deletes, erases, highlights, flashes or
// marks the entity; the same modes applied to every entity of a point; and
// the journalled change of a symbol's placement.
//
// Modes: 2 delete with the before image in the journal (symbols also 3:
// journal the image only), 3 to 90 delete, 91 and above only take the entity
// out of its points' chains; 1 draw in colour 1 and mark, 0 draw in the
// entity's own colour and clear the mark, -1 draw in colour 1, -2 colour 1
// then colour 2 and mark, -22 the same without the mark, -99 mark only,
// other negative values draw in colour |mode|.

namespace yv::entity_mode {
inline constexpr int kDeleteJournalled = 2;
inline constexpr int kSymbolImageOnly = 3;
inline constexpr int kDeleteLast = 90;
inline constexpr int kChainsOnly = 91;
inline constexpr int kMark = 1, kShow = 0, kErase = -1, kFlash = -2, kFlashNoMark = -22,
                     kMarkOnly = -99;
inline constexpr int kRedrawNoMarker = -3;
inline constexpr int kCurveMarkedZero = -9998;  // a style word 0 marked
}  // namespace yv::entity_mode

// State kept by the entity operations between calls.
struct Entity_Operation_State {
  int drawOff;  // set by the selection around its own redraws: marks change, nothing drawn
  double lastX, lastY, lastZ;  // the point Point_Entities_Operation handled last
};
extern Entity_Operation_State Entity_Operations;

void Line_Operation(int n, int mode);
void Curve_Operation(int n, int mode);
void Circle_Operation(int n, int mode);
void Symbol_Operation(int n, int mode);
void Plane_Operation(int n, int mode);
void Dimension_Operation(int n, int mode);
// Applies the mode to every entity in point p's chain, then to the point.
void Point_Entities_Operation(int p, int mode);
// When the point's chain is empty: modes 1 and 2 (quiet: 2 only).
void Delete_Free_Point(int p);
void Delete_Free_Point_Quiet(int p);
// Moves symbol |s| (s negative: by x, y, z) with direction word v, frame
// flag f and three plane angles (the first at or below -1e18 keeps them),
// journalled as 503.
void Set_Symbol_Placement(int s, double x, double y, double z, int v, int f, double a1, double a2,
                          double a3);
// Loads symbol n and copies its placement into the pending journal words.
void Journal_Old_Placement(int n);

namespace yv {
// Point_Entities_Operation with the position the point had before a move:
// texts attached to the point move by the difference.
void pointEntitiesOperationFrom(int p, int mode, double oldX, double oldY, double oldZ);
// Kind operation of a class (2..7).
void entityOperation(int cls, int n, int mode);
}  // namespace yv
