#pragma once
// The last step of an offset that makes a new circle or arc.

namespace yv::offset {

// The circle record in Current takes the current style word and a layer
// word naming the current layer, is put as circle n (journalled as new) and
// drawn.
void putCircleWithCurrentAttributes(int n);

}  // namespace yv::offset
