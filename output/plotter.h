#pragma once
// The plot primitives: what the drawing primitives and the entity drawers
// hand to the plotter while a plot runs (pens and line codes, segments, arcs
// and circles, filled plane and glyph outlines, strips), written through the
// output language (output/plot_language.h).

// The pen and line code of the drawing changed; code 99 changes nothing.
void Plot_Select_Pen(int& pen, int code);
// Makes `pen` the one to select before the next stroke (pen 0 at once).
void Plot_Set_Pen_Number(int pen);
void Plot_Send_Pen();
// The pens of the line-width classes 1-8, from the pen widths.
void Plot_Assign_Auto_Pens();
// A 2D segment (drawing units), drawn from the end nearer the pen.
void Plot_Line_Nearest(double x1, double y1, double x2, double y2);
// kind 3 move, 2 draw.
void Plot_Vector(double x, double y, int kind);
// An arc, circle or elliptical arc: centre, start point, the two radii, the
// start angle and the signed sweep (radians), and the sine and cosine of the
// axis angle.
void Plot_Arc(double cx, double cy, double sx, double sy, double r1, double r2, double start,
              double sweep, double axisSin, double axisCos);
void Plot_Arc_Path(double cx, double cy, double sx, double sy, double r1, double r2, double start,
                   double sweep, double axisSin, double axisCos);
// Points first + 1 to last of the drawers' shared coordinate buffer as a
// filled polygon (x below -1e18 separates sub-polygons) or a filled glyph
// outline (sub-paths end where a point comes back to a start).
void Plot_Fill_Polygon(int first, int last, int pattern);
void Plot_Fill_Outline(int first, int last, int pattern);
// Strip n (from 1) of a strip plot.
void Plot_Strip(int n);
