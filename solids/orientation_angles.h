#pragma once
// Edit > Change Orientation Angles: three orientation values set on every
// selected curve, circle, symbol, plane and dimension.
void Set_Orientation_Of_Selection();
