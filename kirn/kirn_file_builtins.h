#pragma once
// KIRN built-ins for drawing files, DXF and DWG, units, the scale and the
// view window: parameterised fronts to the file, exchange and view commands.

// kind below 0: unit := the current unit index; otherwise the drawing unit
// becomes unit, shown in the form kind * 10 + subUnit.
void Kirn_Drawing_Unit(int& unit, int& kind, int& subUnit);
// The drawing scale := scale (below 1e-6: 1); held drawings are released.
void Kirn_Set_Scale(double& scale);
// setFlag 0 reads the world rectangle under the drawing window; otherwise
// the rectangle becomes the displayed window.
void View_Window_Rect(double& x1, double& y1, double& x2, double& y2, int& setFlag);
