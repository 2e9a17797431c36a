#pragma once
// Whether the layers are drawn in two passes (a draw-order mark on a layer).

// 1 when some layer's state word divided by 2 is non-zero.
int Any_Layer_Ordered();
