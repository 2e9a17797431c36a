#pragma once
// The modelling transformation as an import or export begins: the local
// axes at the origin with no rotation, set in the given mode of
// Set_Local_Axes (-99 reset and off, -100 reset and on).
void Reset_Model_Transform(int mode);
