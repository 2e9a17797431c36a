#pragma once
// The display factor: the scale applied when pens and line types are
// chosen (Drawing_Scale_Common.displayFactor).

// Stores the display factor (and records it while the display list records).
void Set_Display_Factor(double value);
