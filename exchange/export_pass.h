#pragma once
// The DXF/DWG export's own drawing pass.

// 1 while the exchange draws the drawing for export.
int Export_Drawing_Active();
// Draws the entities of the current ranges into the export.
void Export_Drawing_Pass();
