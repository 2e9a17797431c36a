#pragma once
// WIPEOUT entities: the boundary as a clip row in drawing units, its frame
// polyline on the layer "WIPEOUT_FRAMES" and a covering plane.
#include <vector>

#include "exchange/raster_entities.h"

// The frame polyline of a clip row: the row's points, closed, on the
// wipeout frames layer (on as the drawing's wipeout frame flag says).
void rdwg_wipeout_frame(const Rdwg_Clip_Row& row);
// The points of the last clip row stored as drawing points: their numbers
// with the first again at the end, their count (points + 1), and the
// pending attribute-record flag (cleared). Count 0 when none is stored.
void rdwg_wipeout_points(std::vector<int>& numbers, int& count, int& pending);
