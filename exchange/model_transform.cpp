/*
 * Passes six zeros, a null pointer and the caller's mode to Set_Local_Axes.
 */
#include "exchange/model_transform.h"

#include "geometry/local_axes.h"

void Reset_Model_Transform(int mode) { Set_Local_Axes(0, 0, 0, 0, 0, 0, nullptr, mode); }
