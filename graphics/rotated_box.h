#pragma once
// Outlines of rectangular frames that may be turned and slanted (frames of
// symbols and texts, link markers, the sheet frame of a drawing).

// The frame from (x0, y0) along the direction (cosine, sine) for the width
// and up for the height, its upper edge moved by slant times the height
// along the direction; drawn at z 0.
void Draw_Rotated_Box(double x0, double y0, double width, double height, double sine, double cosine,
                      double slant);
