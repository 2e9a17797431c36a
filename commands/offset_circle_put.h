#pragma once
// The last steps of an offset that makes a new circle or arc.

namespace yv::offset {

// Circle's record loaded into Current with the new circle's points, its
// ratio word and its axis point, and its extents cleared to be worked out
// again.
void loadCircleOnNewPoints(int circle, int centre, int start, int end, int ratioWord, int axis);

// The circle record in Current takes the current style word and a layer
// word naming the current layer, is put as circle n (journalled as new) and
// drawn.
void putCircleWithCurrentAttributes(int n);

}  // namespace yv::offset
