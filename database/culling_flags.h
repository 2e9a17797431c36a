#pragma once
// The whole-drawing culling switches of Draw_Switches, from where the model
// extents lie in the current view.

void Set_Culling_Flags();
