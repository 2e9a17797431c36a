#pragma once
// The frames of images and wipeouts are plain polylines: none of the
// entity's widths, extrusion, rotation or own data goes with them.
namespace yv {
// Clears the entity words a frame polyline must not take over.
void plainFrameWords();
}  // namespace yv
