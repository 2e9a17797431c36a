#pragma once
// The pen output of the text drawing: moves and draws of text points carried
// through the text's plane transform (transformation 8), each offered as a
// snap point while snap points are collected; one straight stroke piece,
// clipped to the window or to a clip outline; and the state that the text
// drawing and the stroke interpreter share between characters.

namespace yv::text_draw {
inline constexpr double kUnknownPen = -9999.0;
inline constexpr int kNeverInterrupt = -99;
}  // namespace yv::text_draw

// What the text drawing keeps while one text is drawn, and the switches its
// callers set around it.
struct Text_Drawing_State_Record {
  int trueTypeText = 0;     // the current text is drawn in a TrueType face
  int directTrueType = 0;   // the last text went to a TrueType face directly
  int suppressed = 0;       // while set no text is drawn
  int smallTextSwitch = 0;  // small texts: half the limit, nothing drawn instead of a box
  int lineTypeText = 0;     // set while a line type draws its symbol or texts
  double textScale = 1.0;   // text scale factor (other than 1 inside scaled instances)
  // The style value the symbol drawer sets for the symbol being drawn; 1 or
  // more draws TrueType text upright-slanted (slant 1.0).
  int symbolStyleValue = 0;
  // Shadow of the coming text: grey level (0-1) and offsets in text heights.
  int shadowOn = 0;
  double shade = 0.0, shadowX = 0.0, shadowY = 0.0;
  int spareShadowPen = 63;  // the spare pen the shadow takes next (63 and 62 in turn)
  // Clip outline: rows 1 .. clipRows of the shared plane point list.
  int clipRows = 0;
  double splitSize = 0.0, splitSmall = 0.0;
};
extern Text_Drawing_State_Record Text_Drawing_State;

// The pen-output family: (x, y, z) a point of the text's plane.
void Text_Move_To(double x, double y, double z);
void Text_Draw_To(double x, double y, double z);
void Text_Draw_To_Flat(double x, double y, double z);
void Text_Move_To_XYZ(double x, double y, double z);
// Only offers the point (carried through the plane transform); not while
// only the ends of strokes are collected.
void Text_Snap_Point(double x, double y, double z);
// Offers the end of a stroke, as Text_Snap_Point, whatever is collected.
void Text_Stroke_End(double x, double y, double z);
// Offers a model point as a snap point while snap points are collected.
void Offer_Snap_Point(double x, double y, double z);
// True while snap points are collected (nothing is drawn then).
bool Text_Snap_Collecting();

// One straight stroke piece from (x1, y1, z1) to (x2, y2, z2); penUp 1 when
// the pen is lifted (a move comes first), left 0 once drawn.
void Draw_Text_Segment(double x1, double y1, double z1, double x2, double y2, double z2, int clip,
                       int& penUp);
// With a row count, stroke pieces are clipped to the outline held in rows
// 1 .. count of the shared plane point list; 0 switches clipping off.
void Set_Text_Clip_Outline(int count);
// Clips stroke pieces to the outline of plane p (0: off).
void Set_Text_Clip_Plane(int p);
