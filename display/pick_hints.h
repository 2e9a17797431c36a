#pragma once
// The hint markers of an entity pick: while the user points at a curve, a
// plane or a dimension, the highlight overlay marks the candidates (the
// curve points but those of the curve worked on, the plane centroids, the
// dimension points). A pick calls the same routine before and after it
// reads the cursor: the first call shows the markers, the second removes
// them. While they show, the overlay follows the pointer into and out of
// the view and is drawn again after a regeneration.

// The points of every curve of the current range but curve (0: every one).
void Show_Curve_Hint(int curve);
// frame 1 shows the plane centroids, 0 removes them.
void Show_Plane_Hints(int frame);
// The points of the dimensions of the current range.
void Show_Dimension_Hints();
