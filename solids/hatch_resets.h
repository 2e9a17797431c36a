#pragma once
// The hatch state a new drawing starts from.
void Reset_Hatch_State();
