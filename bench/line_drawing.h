// A drawing of lines for the benchmarks that search one: line n runs from
// point 2n-1 to point 2n, both registered with it as stored drawings have
// them, in the pen-1 style on layer 1.
#pragma once

#include <array>

#include "bench/fresh_drawing.h"
#include "console/drawing_counts.h"
#include "database/entities.h"
#include "database/point_store.h"
#include "database/style_words.h"

namespace benchdrawing {

// ends(n) gives line n's {x1, y1, x2, y2} on z = 0.
template <class Ends>
void fillLines(int count, Ends ends) {
  freshDrawing();
  int style = 0, code = 0;
  Make_Style_Word(style, 1, code);
  Current.attrLayerWord = 1;
  for (int n = 1; n <= count; ++n) {
    const std::array<double, 4> e = ends(n);
    const int p1 = 2 * n - 1, p2 = 2 * n;
    Put_Point_Xyz(p1, e[0], e[1], 0.0);
    Put_Point_Xyz(p2, e[2], e[3], 0.0);
    Put_Chain_Node(p1, 0, 0);
    Put_Chain_Node(p2, 0, 0);
    Put_Line_Points(n, p1, p2);
    Set_Line_Attr(n, style);
    int node = p1;
    Append_Chain_Word(n, node);
    node = p2;
    Append_Chain_Word(n, node);
  }
  Drawing_Counts.highest(yv::kPointClass) = 2 * count;
  Drawing_Counts.highest(yv::kLineClass) = count;
}

}  // namespace benchdrawing
