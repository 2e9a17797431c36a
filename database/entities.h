#pragma once
// Entity record access through the current-record areas (Current_Records):
// Load copies record n of a kind into its area, Put writes the area back.
#include <cstdint>

#include "database/line_record.h"
#include "database/point_index_hooks.h"
#include "database/point_store.h"
#include "database/records.h"

void Load_Circle(int n);
void Load_Curve(int n);
void Load_Plane(int n);
void Load_Symbol(int n);
void Load_Dimension(int n);
void Put_Circle(int n);
void Put_Curve(int n);
void Put_Plane(int n);
void Put_Symbol(int n);
void Put_Dimension(int n);

void Get_Symbol_Position(int n, double& x, double& y, double& z);

// Inline: loads, saves and numbering read every line's points.
inline void Get_Line_Points(int n, int& p1, int& p2) {
  std::int32_t pair[2];
  Get_Store_Pair(Stores.linePoints, n, pair);
  p1 = pair[yv::line::kFirstPoint];
  p2 = pair[yv::line::kSecondPoint];
}
inline void Put_Line_Points(int n, int p1, int p2) {
  const std::int32_t pair[2] = {p1, p2};
  Put_Store_Pair(Stores.linePoints, n, pair);
  if (yv::point_index::watching) yv::point_index::linePointsWritten(n);
}
// Inline: the drawing loops read every line's ends. Ends of a line that is
// free or marked drawn read as zeros (z left as it is).
inline void Get_Line_Ends(int n, int& p1, int& p2, double& x1, double& y1, double& z1, double& x2,
                          double& y2, double& z2) {
  Get_Line_Points(n, p1, p2);
  if (p1 > 0) {
    Get_Point_Xyz(p1, x1, y1, z1);
    Get_Point_Xyz(p2, x2, y2, z2);
  } else {
    x1 = y1 = x2 = y2 = 0.0;
  }
}
namespace yv {
// The attribute pair of line n (style word, layer word), also left in the
// current attribute words as Get_Line_Attr leaves it. Inline for the
// drawing loops.
inline void readLineAttrs(int n, int& style, int& layerWord) {
  std::int32_t pair[2];
  Get_Store_Pair(Stores.lineAttrs, n, pair);
  Current.attrStyleWord = pair[line::kStyle];
  Current.attrLayerWord = pair[line::kLayer];
  style = pair[line::kStyle];
  layerWord = pair[line::kLayer];
}
}  // namespace yv
void Get_Line_Ends_Abs(int& n, int& p1, int& p2, double& x1, double& y1, double& z1, double& x2,
                       double& y2, double& z2);
void Get_Line_End_Coords(int& n, double& x1, double& y1, double& z1, double& x2, double& y2,
                         double& z2);
// The pair with p1 made positive and both ends as seen in the current view;
// n becomes 0 for a free line.
void Get_Line_Ends_In_View(int& n, int& p1, int& p2, double& x1, double& y1, double& x2,
                           double& y2);
void Flip_Line_Flag(int n);

// 0 when point n exists (its chain head word is not negative), else 1.
int Point_Exists(int n);

void Get_Circle_Points(int n, int& centre, int& start, int& end, int& axisPoint, int& spare,
                       double& ratio);
void Get_Circle_Ends_Xyz(int n, double& ratio, double& cx, double& cy, double& cz, double& sx,
                         double& sy, double& sz, double& radius);
void Get_Circle_Geometry(int n, int& centre, int& start, int& end, int& axisPoint, int& spare,
                         double& ratio, double& cx, double& cy, double& cz, double& sx, double& sy,
                         double& sz, double& radius);
