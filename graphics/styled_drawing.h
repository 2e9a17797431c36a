#pragma once
// Moves and draws of the entity drawers that carry the current line type,
// the polygon fill and the styled view-plane segments.

namespace yv::styled {
// Display-list codes of 3D moves and draws.
inline constexpr int kListMove3D = 1, kListDraw3D = 2;
inline constexpr int kSymbolInThreeDMessage = 3047, kDrawnSolidMessage = 3048;
// A pattern shorter than this many drawing-scale units is drawn solid.
inline constexpr double kFinestPattern = 0.1;
// Printer widths (at the drawing's scale) from which dashes are shortened.
inline constexpr double kWidePrinterPen = 0.5;
}  // namespace yv::styled

// Moves the pen to a model point and starts the line pattern there.
void Move_To_3D(double x, double y, double z);
// Draws to a model point with the current line type.
void Draw_To_3D(double x, double y, double z);
// Styled move and draw in the view plane.
void Move_Styled_2D(double u, double v);
void Draw_Styled_2D(double u, double v);
void Draw_Styled_Segment_2D(double x1, double y1, double x2, double y2);
// Fills the polygon of the shared vertex arrays (the count's sign ignored).
void Fill_Polygon(int n, int style);
