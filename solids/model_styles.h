#pragma once
// The per-layer model style words that the 3D model output writes with each
// facet.

// Makes the layer's model style the one the next facets are written with.
void Note_Layer_Model_Style(int layer);
