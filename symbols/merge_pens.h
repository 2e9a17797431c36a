#pragma once
// The pens of a merged drawing: the pen map that, when the caller asks for
// it, gives every entity read the pen the map names for its own pen, and
// the option that keeps the drawing's pen colours when another drawing is
// inserted.
#include "database/pens.h"

struct Merge_Pens_Record {
  // Entry p: the pen that a merged entity of pen p gets (0..63); an entry
  // outside 0..63 leaves that pen as it is. Identity until changed.
  int map[yv::pens::kPens];
  int keepColours = 0;     // option: inserted drawings keep the drawing's pen colours
  int coloursChanged = 0;  // a merge changed pen colours
};
extern Merge_Pens_Record Merge_Pens;

namespace yv {
void resetMergePenMap();
// A merge at the top level (inside an instance: with the instance's own
// colours), or a drawing read into an empty one, takes the read drawing's
// 64 pen colours: each pen whose colour differs is set and defined on the
// device; the colour-changed mark is set when any did. Gives whether any
// changed.
bool takePenColours(const int* colours);
}  // namespace yv

// The pen part of the style word (bits 0-9) through the merge's pen map. A
// negative word (a free or hidden record) and a pen above 63 stay as they
// are.
void Map_Style_Pen(int& style);
