#pragma once
// The coordinate-axes icon of the viewports: 99 draws it in every viewport
// that is on; other modes clear and frame every viewport and, when positive,
// draw it.
void Draw_Axes_Icon(int& mode);
