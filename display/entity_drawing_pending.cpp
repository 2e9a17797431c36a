#include <cmath>
#include <cstdlib>

#include "base/pending.h"
#include "database/chains.h"
#include "database/work_arrays.h"
#include "display/entity_drawing.h"
#include "graphics/model_drawing.h"

// The entity display is not built yet: nothing is drawn.
void Draw_Plane_Entity(int /*n*/, int /*colour*/) { YV_PENDING(); }
void Redraw_Dimension(int /*n*/, int /*colour*/) { YV_PENDING(); }

// The outline words are those of the plane's chain up to its first 0 word.
void Get_Plane_Points(int n, int& count) {
  YV_PENDING();
  count = 0;
  int word = 0, next = 0;
  Get_Chain_Node(std::abs(n) + Chains.planeOffset, word, next);
  while (word != 0) {
    Set_Work_Int_1(++count, word);
    if (next == 0) break;
    Get_Chain_Node(next, word, next);
  }
}

bool Is_Point_Word(int word) { return std::abs(word) < yv::kPointWordLimit; }
