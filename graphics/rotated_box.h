#pragma once
// Outlines of rectangular frames that may be turned and slanted (frames of
// symbols and texts, link markers, the sheet frame of a drawing).

// The frame from (x0, y0) along the direction (cosine, sine) for the width
// and up for the height, its upper edge moved by slant times the height
// along the direction; drawn at z 0.
void Draw_Rotated_Box(double x0, double y0, double width, double height, double sine, double cosine,
                      double slant);

// The last text box that Text_Box_Corners computed: the origin and corners
// P1, P2, P3 (in view coordinates while the pick flag is set), and the flag
// the symbol picker sets to have the corners computed instead of drawn.
struct Text_Frame_Corners_Record {
  double x[4] = {}, y[4] = {};
  int pickFlag = 0;
};
extern Text_Frame_Corners_Record Text_Frame_Corners;

// The box of a text from its start (x0, y0, z) over width w and height h
// along the direction (cosine, sine), its upper edge moved by slant x h;
// justification mod 3 of 1 or 2 runs it backwards. Drawn through the text
// plane transform, or, with the pick flag set, left in Text_Frame_Corners.
void Text_Box_Corners(double x0, double y0, double z, double w, double h, double sine,
                      double cosine, double slant, int justification);
