// Taking a way on: its words go into the outline collected (an arc piece
// as solids/arc_piece_words.h writes it).
#include <cstdlib>

#include "database/entities.h"
#include "solids/arc_piece_words.h"
#include "solids/trace_boundary_state.h"
#include "solids/trace_boundary_walk.h"

namespace yv::trace_boundary {

void takeWay(Trace_Walk& walk, int index) {
  const std::vector<int>& c = Trace_State.candidates;
  const int w = c[static_cast<std::size_t>(index)];
  const int from = walk.current;
  walk.current = std::abs(w);
  if (w > 0) {
    Append_Trace_Word(w);
    return;
  }
  const int entity = c[static_cast<std::size_t>(index + 1)];
  if (entity < 0) {  // along a curve
    Append_Trace_Word(w);
    Append_Trace_Word(entity);
    return;
  }
  int centre = 0, start = 0, end = 0, axis = 0, spare = 0;
  double ratio = 0;
  Get_Circle_Points(entity, centre, start, end, axis, spare, ratio);
  // Round a full circle the walk ends where it began.
  if (start == end) {
    walk.previous = from;
    walk.pieceStart = from;
  }
  for (int word : yv::arcPieceWords(from, walk.current, entity)) Append_Trace_Word(word);
}

}  // namespace yv::trace_boundary
